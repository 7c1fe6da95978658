/*
 * Counts down through ticks from the `Updater`, keeping a stack of registrations in which starting
 * pushes one and stopping pops the newest.
 */
#include "core/helpers/timer.h"

Timer::Timer(std::function<float()> timeExpression, bool endless)
    : timeExpression(std::move(timeExpression)), endless(endless), currentTime(Length()) {}

Timer::~Timer() {
    while (!updaters.empty()) Stop();
}

Timer& Timer::SubscribeToFinish(std::function<void()> action) {
    OnFinished.Subscribe(std::move(action));
    return *this;
}

Timer& Timer::SubscribeToUpdate(std::function<void(float)> action) {
    OnUpdated.Subscribe(std::move(action));
    return *this;
}

Timer& Timer::Start() {
    updaters.emplace_back(&Updater::Instance())->AddObj(*this);
    return *this;
}

Timer& Timer::StartWhile(std::function<bool()> predicate) {
    finishValidator = std::move(predicate);
    return Start();
}

void Timer::Pause() {
    isPaused = true;
    Stop();
}

void Timer::Resume() {
    isPaused = false;
    Start();
}

void Timer::Stop() {
    if (updaters.empty()) return;
    if (updaters.back()) updaters.back()->RemoveObj(*this);
    // The entry goes even if its updater is gone, or the destructor's loop would never end.
    updaters.pop_back();
}

void Timer::UpdateState(float time) {
    // Subscribers may destroy the timer, so after each signal this reference is checked before any
    // member is touched.
    const Ref<Timer> alive = this;
    currentTime -= time * Acceleration;
    OnUpdated(currentTime);
    if (!alive || !(currentTime <= 0)) return;
    OnFinished();
    if (!alive) return;
    if (endless || (finishValidator && finishValidator())) {
        // Overshoot is lost: a length of 1 that ended at -0.2 starts again from 1.
        Restart();
    } else {
        Stop();
    }
}

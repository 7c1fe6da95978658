#pragma once

#include <functional>

#include "core/helpers/dispatcher.h"
#include "engine/scene/signal.h"

/// A countdown in seconds of game time, which the `Updater` ticks once for every `Start` or `Resume` that no `Stop` or
/// `Pause` has undone. It may be destroyed at any time, also by its own subscribers.
class Timer final : public Object, public IUpdatable {
public:
    /// The length is asked anew at every restart.
    Timer(std::function<float()> timeExpression, bool endless);
    Timer(float time, bool endless) : constTime(time), endless(endless), currentTime(time) {}
    ~Timer() override;

    Timer& SubscribeToFinish(std::function<void()> action);
    Timer& SubscribeToUpdate(std::function<void(float)> action);

    /// Goes on from the time that is left.
    Timer& Start();
    /// Also starts over after every finish at which `predicate` holds.
    Timer& StartWhile(std::function<bool()> predicate);
    void Pause();
    void Resume();
    /// Winds it up again, without starting or stopping it.
    void Restart() { currentTime = Length(); }
    void Stop();
    /// A timer holds nothing that needs releasing, and keeps running.
    void Dispose() {}

    /// The time left; 0 or less after the last finish.
    float CurrentTime() const { return currentTime; }
    /// The elapsed fraction, not clamped.
    float CurrentTimePerc() const { return 1 - currentTime / Length(); }
    bool IsPaused() const { return isPaused; }

    void UpdateState(float time) override;

    /// After every tick, with the time left.
    Signal<float> OnUpdated;
    Signal<> OnFinished;
    float Acceleration = 1;

private:
    float Length() const { return timeExpression ? timeExpression() : constTime; }

    const std::function<float()> timeExpression;
    const float constTime = 0;
    const bool endless;
    std::function<bool()> finishValidator;
    float currentTime;
    bool isPaused = false;
    /// One entry per registration.
    std::vector<Ref<Updater>> updaters;
};

#include "core/helpers/dispatcher.h"

#include <algorithm>

#include "core/helpers/scene_extensions.h"

namespace {

constexpr auto& InvokeDelay = ExecuteAfterTime;

Routine DoUntil(Dispatcher::Action action, std::function<bool()> predicate, float frequencyValidation) {
    do {
        if (frequencyValidation > 0) co_await WaitForSeconds(frequencyValidation);
        co_await NextFrame();
    } while (predicate());
    if (action) action();
}

}  // namespace

void Dispatcher::Invoke(Action action) {
    const std::lock_guard lock(mutex);
    pending.push_back(std::move(action));
}

void Dispatcher::InvokeWithDelay(Action action, float delay) {
    StartRoutine(InvokeDelay(std::move(action), delay));
}

void Dispatcher::DoUntilRoutine(Action action, std::function<bool()> predicate, float frequencyValidation) {
    StartRoutine(DoUntil(std::move(action), std::move(predicate), frequencyValidation));
}

// Each action leaves the list before it runs, and runs outside the lock: it may queue others, and if it throws it is
// not run again while those behind it still are.
void Dispatcher::InvokePending() {
    std::unique_lock lock(mutex);
    for (std::size_t due = pending.size(); due > 0; --due) {
        const Action action = std::move(pending.front());
        pending.erase(pending.begin());
        lock.unlock();
        if (action) action();
        lock.lock();
    }
}

void Updater::RemoveObj(IUpdatable& updatable) {
    if (const auto entry = std::ranges::find(updatables, &updatable); entry != updatables.end())
        updatables.erase(entry);
}

void Updater::Update() {
    for (std::size_t index = updatables.size(); index-- > 0;) {
        if (index < updatables.size()) updatables[index]->UpdateState(GetEngine().time.deltaTime);
    }
}

#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "core/helpers/singletons.h"

/// Runs actions later, and hosts routines that must outlive the object that starts them.
class Dispatcher final : public SceneSingleton<Dispatcher> {
    BEHAVIOUR(Dispatcher, SceneSingleton<Dispatcher>);

    using Action = std::function<void()>;

    /// Runs the action on the main thread in the next frame. Safe on any thread.
    void Invoke(Action action);
    /// Runs the action after that many seconds of game time.
    void InvokeWithDelay(Action action, float delay);
    /// Runs the action when `predicate` first says false. It is asked every `frequencyValidation` seconds plus a frame.
    void DoUntilRoutine(Action action, std::function<bool()> predicate, float frequencyValidation);

    /// Before every world's pass, so that an action queued in one frame never runs in that same frame.
    static constexpr int executionOrder = -100;
    void Update() override { InvokePending(); }

private:
    void InvokePending();

    std::mutex mutex;
    std::vector<Action> pending;
};

class IUpdatable {
public:
    virtual void UpdateState(float time) = 0;

protected:
    ~IUpdatable() = default;
};

/// Ticks plain objects once a frame, the last registered first. An object must remove itself before it ends.
class Updater final : public SceneSingleton<Updater> {
    BEHAVIOUR(Updater, SceneSingleton<Updater>);

    void AddObj(IUpdatable& updatable) { updatables.push_back(&updatable); }
    /// Removes its first registration, if it has one.
    void RemoveObj(IUpdatable& updatable);

    void Update() override;

private:
    std::vector<IUpdatable*> updatables;
};

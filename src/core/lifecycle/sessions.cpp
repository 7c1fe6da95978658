// Turns the platform's notices into events, and measures sessions and the time between them.

#include <cmath>

#include "core/catalog.h"
#include "core/lifecycle/components.h"
#include "engine/base/integers.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/time/clock.h"
#include "entities/operations.h"

namespace {

class ApplicationStateListener final : public Behaviour {
    BEHAVIOUR(ApplicationStateListener, Behaviour);

    /// Before the world controllers, whose extra pass for the same notice then handles the event.
    static constexpr int executionOrder = -1;

    void SetEntity(EntityHandle listenerEntity) { entity = listenerEntity; }

    // Notices that come before this are ignored by `OnApplicationPause`, which also needs a handle
    // to a living entity.
    void Awake() override { isRunning = true; }

    void OnApplicationPause(bool paused) override {
        if (!isRunning || !entity.IsValid()) return;
        PauseStatus = paused;
        if (PauseStatus) {
            entity.Set<ApplicationPauseStartEvent>();
        } else {
            entity.Set<ApplicationPauseEndEvent>();
        }
    }

    void OnApplicationQuit() override {
        if (entity.IsValid()) entity.Set<ApplicationQuitEvent>();
    }

private:
    /// Stale once the region world has been torn down, which the listener outlives.
    EntityHandle entity;
    bool isRunning = false;
    bool PauseStatus = false;
};

class ApplicationStateListenerInitSystem final : public IInitSystem {
public:
    void Init() override {
        const EntityHandle entity = World().CreateEntity();
        entity.Set<ApplicationStateListenerComponent>();
        // Saves leave this entity out, because each launch makes its own.
        entity.Set<UnSavableEntityComponent>();
        SceneObject& object = engine->scene.CreateObject("Application_State_Listener");
        object.AddBehaviour<ApplicationStateListener>().SetEntity(entity);
    }

private:
    Injected<Engine> engine{this};
};

class ApplicationQualityInitSystem final : public IInitSystem {
public:
    void Init() override {
        time->vSyncCount = 0;
        time->targetFrameRate = 200;
    }

private:
    Injected<FrameTime> time{this};
};

/// Being of both kinds it is registered twice, in the init list, and so runs first in every pass.
class ApplicationSessionStartSystem final : public IInitSystem, public IRunSystem {
public:
    // The event made here waits for the first pass, where `ApplicationOfflineHandlerSystem`
    // measures the time since the previous run.
    void Init() override { StartSession(); }

    void Run() override {
        // A return from the background starts a session in the same way as a launch.
        if (pauseEndEvent.Any()) StartSession();
    }

private:
    void StartSession() {
        Log::Info("Application Start");
        NewEventEntity(World()).Set<ApplicationSessionStartEvent>();
    }

    EntityFilter<ApplicationPauseEndEvent> pauseEndEvent{this};
};

// Advances both counters by the frame's time. They part at a session start: `clearTime` goes back
// to zero whenever the time away is measured, `time` only when that time is long enough to be
// reported.
class ApplicationSessionRunSystem final : public IRunSystem {
public:
    void Run() override {
        for (auto [entity, played] : sessions) {
            played.time += time->deltaTime;
            played.clearTime += time->deltaTime;
        }
    }

private:
    // An entity without the offline component is not counted. `ApplicationOfflineHandlerSystem`
    // adds a missing one when it measures a session start.
    EntityFilter<
        ApplicationSessionTimeComponent,
        With<ApplicationSessionStartTimeComponent, ApplicationSessionEndTimeComponent, ApplicationOfflineTimeComponent>>
        sessions{this};
    Injected<FrameTime> time{this};
};

/// Measures the time away when a session starts, and reports it when it is long enough to count.
class ApplicationOfflineHandlerSystem final : public IRunSystem {
public:
    void Run() override {
        if (startEvents.Empty()) return;
        // A marked return uses up the marker and leaves the start time and `clearTime` alone, so
        // the old session goes on. The marker entity itself lasts until `DestroyEntityHandler`
        // runs at the end of the pass.
        if (skipMarkers.Any()) {
            for (const EntityHandle marker : skipMarkers) marker.Set<DestroyEntityEvent>();
            return;
        }
        const DateTime now = clock->Now();
        for (auto [entity, start, end, played] : sessions) {
            auto& offline = entity.GetOrAdd<ApplicationOfflineTimeComponent>();
            // The old session ended at its start plus the whole seconds played. With a start at
            // 10:00:00 and 90.7 seconds played, it ended at 10:01:30, and a return at 10:05:00
            // gives 3 minutes 30 seconds away. This has to come before `clearTime` and
            // `start.time` are overwritten below.
            end.time = start.time + TimeSpan::FromSeconds(std::trunc(played.clearTime));
            const TimeSpan away = now - end.time;
            played.clearTime = 0;
            start.time = now;
            // An absence of exactly the minimum counts. A shorter one still begins a new session
            // but raises no event, so `time` runs on across the gap. A device clock that was set
            // back gives a negative span, which falls short of any minimum of zero or more.
            if (away < offline.minOfflineTime) continue;
            offline.timeSpan = away;
            end.time = now;
            entity.Set<ApplicationResetSessionTimeEvent>();
            entity.Set<ApplicationOfflineProcessedEvent>();
        }
    }

private:
    EntityFilter<ApplicationSessionStartEvent> startEvents{this};
    EntityFilter<ApplicationSessionStartTimeComponent, ApplicationSessionEndTimeComponent,
                 ApplicationSessionTimeComponent>
        sessions{this};
    EntityFilter<ApplicationSkipPauseState> skipMarkers{this};
    Injected<IClock> clock{this};
};

class ApplicationSessionChangeHandler final : public IRunSystem {
public:
    void Run() override {
        if (startEvents.Empty() || offlineReports.Empty()) return;
        // Each counter goes up by one in a pass, however many start events there are, and stops at
        // the largest value instead of overflowing.
        for (auto [entity, sessions] : counters) SaturatingIncrement(sessions.count);
    }

private:
    EntityFilter<ApplicationSessionStartEvent> startEvents{this};
    EntityFilter<ApplicationOfflineProcessedEvent> offlineReports{this};
    EntityFilter<ApplicationSessionCountComponent> counters{this};
};

/// In the last group, so that analytics can still read how long the old session was.
class ApplicationSessionTimeResetHandler final : public IRunSystem {
public:
    void Run() override {
        if (resetEvents.Empty()) return;
        for (auto [entity, played] : sessions) played.time = 0;
    }

private:
    EntityFilter<ApplicationResetSessionTimeEvent> resetEvents{this};
    EntityFilter<ApplicationSessionTimeComponent> sessions{this};
};

class EngineTimeScaleChangeHandler final : public IRunSystem {
public:
    void Run() override {
        // The order matters when requests meet in one pass: a reset overrides the additions, and a
        // pause overrides both. From a scale of 1, two additions of 0.5 give 2; with a reset as
        // well the result is 1, and with a pause it is 0.
        for (auto [entity, change] : changes) time->timeScale += change.value;
        if (resets.Any()) time->timeScale = 1;
        if (pauses.Any()) time->timeScale = 0;
    }

private:
    EntityFilter<EngineChangeTimeScaleEvent> changes{this};
    EntityFilter<EngineResetTimeScaleEvent> resets{this};
    EntityFilter<EngineTimePauseEvent> pauses{this};
    Injected<FrameTime> time{this};
};

}  // namespace

void RegisterSessions(Catalog& catalog) {
    SystemRegistry& systems = catalog.systems;
    systems.Add<ApplicationQualityInitSystem>(EngineSystemGroupType::Default);
    systems.Add<ApplicationSessionStartSystem>(EngineSystemGroupType::Default);
    systems.Add<ApplicationSessionRunSystem>(EngineSystemGroupType::Default);
    // As a handler run it comes after the plain run systems of all groups, so it can read the
    // report that `ApplicationOfflineHandlerSystem` makes in the same pass.
    systems.Add<ApplicationSessionChangeHandler>(EngineSystemGroupType::Default).HandlerRun();
    systems.Add<EngineTimeScaleChangeHandler>(EngineSystemGroupType::Default).Handler();
    systems.Add<ApplicationStateListenerInitSystem>(EngineSystemGroupType::Lifecycle);
    systems.Add<ApplicationOfflineHandlerSystem>(EngineSystemGroupType::Lifecycle);
    systems.Add<ApplicationSessionTimeResetHandler>(LastSystemGroupsType::Default).Handler();
}

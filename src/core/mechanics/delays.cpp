// Countdowns that entities carry. A delay started in one pass is first counted down in the next.

#include "core/catalog.h"
#include "core/components.h"
#include "core/lifecycle/components.h"
#include "engine/time/frame_time.h"

namespace {

/// Runs just before `DelayRunSystem`, which ends in the same pass whatever the time away has used up.
class DelayOfflineProcessingSystem final : public IRunSystem {
public:
    void Run() override {
        for (auto [session, away] : offlineReports) {
            for (auto [entity, state] : delays) state.currentDelay -= away.timeSpan;
        }
    }

private:
    EntityFilter<ApplicationOfflineTimeComponent, ApplicationOfflineProcessedEvent> offlineReports{this};
    EntityFilter<DelayState, DelayOfflineProcessingComponent, With<DelayComponent>> delays{this};
};

class DelayRunSystem final : public IRunSystem {
public:
    void Run() override {
        const TimeSpan step = TimeSpan::FromSeconds(time->deltaTime);
        for (auto [entity, state] : delays) {
            if (state.currentDelay <= step) {
                entity.Set<DelayChangedEvent>();
                entity.Remove<DelayState>();
                continue;
            }
            const TimeSpan left = state.currentDelay - step;
            if (left.Seconds() != state.currentDelay.Seconds()) entity.Set<DelayTimerChangedEvent>();
            state.currentDelay = left;
        }
    }

private:
    EntityFilter<DelayState, Without<PausedState>> delays{this};
    Injected<FrameTime> time{this};
};

class DelayStartHandler final : public IRunSystem {
public:
    void Run() override {
        for (auto [entity, configured] : requests) {
            entity.Set(DelayState{configured.delay});
            entity.Set<DelayChangedEvent>();
        }
    }

private:
    EntityFilter<DelayComponent, DelayStartEvent> requests{this};
};

/// Runs after `DelayStartHandler`, so a start and an extension in one pass add up.
class DelayAddHandler final : public IRunSystem {
public:
    void Run() override {
        for (auto [entity, state, added] : requests) {
            state.currentDelay += added.time;
            entity.Set<DelayChangedEvent>();
        }
    }

private:
    EntityFilter<DelayState, DelayAddEvent> requests{this};
};

}  // namespace

void RegisterDelays(Catalog& catalog) {
    SystemRegistry& systems = catalog.systems;
    systems.Add<DelayOfflineProcessingSystem>(SystemsGroupsType::Default);
    systems.Add<DelayRunSystem>(SystemsGroupsType::Default);
    systems.Add<DelayStartHandler>(SystemsGroupsType::Default).HandlerRun();
    systems.Add<DelayAddHandler>(SystemsGroupsType::Default).Handler();
}

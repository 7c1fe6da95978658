// When the game is saved. One timer paces the snapshots, and another the storing of the newest of them. A pause or a
// quit does both within its own pass, and hands the result to the global world for the remote saves.

#include "core/catalog.h"
#include "core/components.h"
#include "core/handover/local_save.h"
#include "core/lifecycle/components.h"
#include "core/worlds/controllers.h"
#include "engine/base/background_result.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/time/clock.h"
#include "entities/operations.h"
#include "entities/preset.h"
#include "persistence/save/components.h"

namespace {

/// Tells a system whether the player is leaving the game in this pass.
class Leaving {
public:
    explicit Leaving(System* owner) : pauses(owner), quits(owner) {}

    explicit operator bool() const { return pauses.Any() || quits.Any(); }

private:
    EntityFilter<ApplicationPauseStartEvent> pauses;
    EntityFilter<ApplicationQuitEvent> quits;
};

template <class Event>
void RaiseAndRestart(EntityHandle creator) {
    creator.Get<TimerComponent>().currentValue = 0;
    creator.Set<Event>();
}

template <class Event>
void RaiseEveryPeriod(const auto& creators, float seconds) {
    for (auto [creator, timer] : creators) {
        timer.currentValue += seconds;
        if (timer.currentValue >= timer.totalValue) RaiseAndRestart<Event>(creator);
    }
}

class EcsWorldSnapshotRunSystem final : public IRunSystem {
public:
    void Run() override {
        if (leaving) {
            for (const EntityHandle creator : creators.Entities()) RaiseAndRestart<ForceSnapshotEvent>(creator);
        }
        for (const EntityHandle request : requests) {
            for (const EntityHandle creator : creators.Entities()) RaiseAndRestart<SnapshotEventComponent>(creator);
            request.Destroy();
        }
        RaiseEveryPeriod<SnapshotEventComponent>(creators, time->deltaTime);
    }

private:
    Leaving leaving{this};
    EntityFilter<SnapshotCreatorComponent, TimerComponent> creators{this};
    EntityFilter<ForceCreateSnapshotState> requests{this};
    Injected<FrameTime> time{this};
};

class EcsWorldSavingRunSystem final : public IRunSystem {
public:
    void Run() override {
        if (leaving && creators.Any()) return RaiseAndRestart<ForceSaveEvent>(creators.Entity(0));
        RaiseEveryPeriod<SaveEventComponent>(creators, time->deltaTime);
    }

private:
    Leaving leaving{this};
    EntityFilter<SaveCreatorComponent, TimerComponent> creators{this};
    Injected<FrameTime> time{this};
};

/// Runs after the snapshot handler, so a forced save finds the snapshot of its own pass.
class PrepareWorldSaveHandlerSystem final : public IRunSystem {
public:
    void Run() override {
        if ((timedRequests.Empty() && forcedRequests.Empty()) || newest.Empty()) return;
        const EntityHandle entity = newest.Entity(0);
        entity.Set(WorldSavedEventComponent{entity.Get<SnapshotComponent>().ToSaveSnapshot()});
    }

private:
    EntityFilter<SnapshotComponent, NewestSnapshotFlagComponent> newest{this};
    EntityFilter<SaveEventComponent> timedRequests{this};
    EntityFilter<ForceSaveEvent> forcedRequests{this};
};

/// The global world's pass for the same notice comes after this one, and sees the request.
class RemoteSavingSystem final : public IRunSystem {
public:
    void Run() override {
        if (!leaving || newest.Empty()) return;
        const EntityHandle request = NewEventEntity(*global->World());
        request.Set(SaveDataComponent{newest.Entity(0).Get<SnapshotComponent>().ToSaveSnapshot()});
        request.Set<RemoteSaveDataWriteRequestEvent>();
    }

private:
    Leaving leaving{this};
    EntityFilter<SnapshotComponent, NewestSnapshotFlagComponent> newest{this};
    Injected<GlobalController> global{this};
};

class DeviceSavingHandler final : public IRunSystem {
public:
    void Run() override {
        for (auto [entity, event] : saves) {
            if (forcedRequests.Any()) return SaveAtOnce(event.savedData);
            background.Start(
                *runner, [save = event.savedData, offset = clock->UtcOffset()] { return ToSaveText(save, offset); });
        }
        // The disk is left to the worker too: a slow one must not hold up a frame.
        LocalSave& local = LocalSave::Of(*engine);
        if (auto text = background.Take()) local.WriteInBackground(std::move(*text), *runner);
        local.Collect();
    }

private:
    void SaveAtOnce(const SaveSnapshot& save) {
        // A text begun earlier would put an older world over this one.
        background.Abandon();
        if (LocalSave::Of(*engine).Write(ToSaveText(save, clock->UtcOffset()))) Log::Info("[SAVE] Force save complete");
    }

    EntityFilter<ForceSaveEvent> forcedRequests{this};
    EntityFilter<WorldSavedEventComponent> saves{this};
    Injected<BackgroundRunner> runner{this};
    Injected<IClock> clock{this};
    Injected<Engine> engine{this};
    BackgroundResult<std::string> background;
};

template <class Creator>
void CheckTimer(const Assets& /*assets*/, const Scene& scene) {
    const EntitiesPresetsContainer& container = *scene.FindBehaviour<RegionController>()->presetsContainer;
    const PresetList creators = container.GetEntityPresetByComponent<Creator>(container.AutoInitPresets());
    if (creators.empty()) container.FailData(fmt::format("nothing would be saved without a {}", TypeName<Creator>()));
    for (const EntityPreset* creator : creators) {
        if (!(creator->GetComponent<TimerComponent>().totalValue > 0)) creator->FailData("the timer needs a period");
    }
}

}  // namespace

void RegisterSaving(Catalog& catalog) {
    catalog.dataChecks.push_back(CheckTimer<SnapshotCreatorComponent>);
    catalog.dataChecks.push_back(CheckTimer<SaveCreatorComponent>);
    SystemRegistry& systems = catalog.systems;
    constexpr auto group = SavingSystemGroupsType::Default;
    systems.Add<EcsWorldSnapshotRunSystem>(group);
    systems.Add<EcsWorldSavingRunSystem>(group).UpdateAfter("EcsWorldSnapshotRunSystem");
    systems.Add<PrepareWorldSaveHandlerSystem>(group).HandlerRun().UpdateAfter("EcsWorldSnapShotHandlerRunSystem");
    systems.Add<RemoteSavingSystem>(RemoteSaveSystemGroupsType::SaveSystem).Handler();
    systems.Add<DeviceSavingHandler>(DeviceSaveSystemGroupsType::SaveSystem).Handler();
}

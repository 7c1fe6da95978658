// The start-up in the global world. Choosing the save, building the region world and initialising it all happen in
// one pass; the loading screen's timer runs beside them.

#include <cmath>

#include "core/catalog.h"
#include "core/components.h"
#include "core/handover/components.h"
#include "core/handover/local_save.h"
#include "core/worlds/controllers.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/time/clock.h"
#include "engine/time/frame_time.h"
#include "persistence/save/components.h"

namespace {

// Waits until no save is loading, picks one, makes sure that the store holds it, and marks it for
// the hand-over.
class SelectSaveDataSystem final : public IRunSystem {
public:
    void Run() override {
        if (gameLoaded.Any() || stillLoading.Any()) return;
        EntityHandle chosen = Choose();
        if (chosen.IsNull()) {
            // The event needs an entity to sit on. This one has no `SaveDataComponent`, so the
            // region world gets no save.
            chosen = World().CreateEntity();
        } else {
            const std::string why = WhyChosen(chosen);
            Log::Info("[SAVE] The game goes on with {}: {}", NameOf(chosen), why);
            if (!chosen.Has<LocalSaveComponent>()) MakeLocal(chosen, why);
        }
        chosen.Set<SendSaveDataEvent>();
    }

private:
    /// The first authoritative save, else the longest played; of equals, the later.
    EntityHandle Choose() const {
        // With playing times of 120, 300 and 300 s the third save wins. The comparison must accept
        // equality from 0 on, or a lone save with 0 s would be passed over.
        EntityHandle chosen;
        double longest = 0;
        for (auto [entity, save] : saves) {
            if (entity.Has<TargetSaveComponent>()) return entity;
            if (save.data.playingTime >= longest) {
                chosen = entity;
                longest = save.data.playingTime;
            }
        }
        return chosen;
    }

    // The order matters for a save with several marks: one that is also on this device is named as
    // the device's.
    static std::string NameOf(EntityHandle save) {
        if (save.Has<LocalSaveComponent>()) return "the save of this device";
        if (save.Has<CloudSaveComponent>()) return "the cloud's copy";
        if (save.Has<BackendSaveComponent>()) return "the game backend's copy";
        return "another copy";
    }

    // Reads like "it has been played longest, 300 s, against 120 s of the cloud's copy". `chosen`
    // must come from `saves`, since its data is read.
    std::string WhyChosen(EntityHandle chosen) const {
        if (chosen.Has<TargetSaveComponent>()) return "the game backend marks it as the one to play";
        std::string why =
            fmt::format("it has been played longest, {:.0f} s", chosen.Get<SaveDataComponent>().data.playingTime);
        for (auto [other, save] : saves) {
            if (other != chosen) why += fmt::format(", against {:.0f} s of {}", save.data.playingTime, NameOf(other));
        }
        return why;
    }

    /// A handed-over save without `LocalSaveComponent` is one that the store does not hold. The game goes on with it,
    /// but the store's older text must then not be uploaded anywhere, and must not be lost either: it may be a game
    /// that the player would rather have kept.
    void MakeLocal(EntityHandle save, std::string_view why) const {
        const SaveSnapshot& data = save.Get<SaveDataComponent>().data;
        LocalSave& local = LocalSave::Of(*engine);
        std::string text = ToSaveText(data, clock->UtcOffset());
        const std::string stored = local.Read();
        if (!stored.empty() && stored != text) {
            // Must come before `Write`: it reads the text to keep from the store itself, and would
            // otherwise find the new one.
            local.KeepCopyOfReplaced(fmt::format("the game goes on with {}, since {}", NameOf(save), why));
        }
        // When the write fails, the mark stays off and the game goes on with the save all the
        // same.
        if (local.Write(std::move(text))) save.Set<LocalSaveComponent>();
    }

    EntityFilter<SaveLoadingState> stillLoading{this};
    EntityFilter<GameLoadedState> gameLoaded{this};
    EntityFilter<SaveDataComponent> saves{this};
    Injected<Engine> engine{this};
    Injected<IClock> clock{this};
};

class SendSaveDataToRegionControllerHandler final : public IRunSystem {
public:
    void Run() override {
        for (const EntityHandle chosen : readyToSend) {
            // Comes first, because the next line needs the region's world.
            region->StartWorldCreating();
            // The region world gets its own entity with the save data; the chosen one stays in the
            // global world.
            if (const auto* save = chosen.TryGet<SaveDataComponent>()) region->World()->CreateEntity().Set(*save);
            chosen.Set<ActivateRegionControllerEvent>();
            // Stops `SelectSaveDataSystem` from choosing again in the next pass.
            chosen.Set<GameLoadedState>();
        }
    }

private:
    EntityFilter<SendSaveDataEvent> readyToSend{this};
    Injected<RegionController> region{this};
};

class ActivateRegionControllerSystem final : public IRunSystem {
public:
    void Run() override {
        // The request is set after the save has been put into the region world, so the systems
        // find it there when they are initialised.
        if (requests.Any()) region->InitMainSystems();
    }

private:
    EntityFilter<ActivateRegionControllerEvent> requests{this};
    Injected<RegionController> region{this};
};

namespace Loading {

/// Counts unscaled time: a tutorial step may have frozen the game behind the loading screen.
class LoadingRunSystem final : public IRunSystem {
public:
    void Run() override {
        for (auto [entity, tips, shown, timer, frequency] : screens) {
            // A held timer raises no `StateChangedEvent` either. It goes on from the same value
            // once no pause holds it.
            if (IsHeldAt(timer.currentValue)) return;
            const float step = time->unscaledDeltaTime;
            timer.currentValue += step;
            if (timer.currentValue >= timer.totalValue) {
                entity.Set<LoadingScreenHideEvent>();
                // Takes the entity out of `screens`, so the hide event is raised once.
                entity.Remove<TimerComponent>();
                continue;
            }
            const auto count = static_cast<int>(tips.descriptions.size());
            // True in the first frame after each multiple of the frequency. With a frequency of 4
            // and steps of 0.02, a timer at 8.01 leaves 0.01 and draws a tip; at 8.03 it leaves
            // 0.03 and does not. A frequency of 0 gives NaN, which compares false, so the tip
            // stays.
            if (count > 0 && std::abs(std::fmod(timer.currentValue, frequency.value)) <= step) {
                shown.description = tips.descriptions[random->Range(0, count)];
            }
            entity.Set<StateChangedEvent>();
        }
    }

private:
    // With several sources the lowest value decides. A step may carry the timer a little past it,
    // hence the comparison with less or equal.
    bool IsHeldAt(float seconds) const {
        for (auto [source, pause] : pauses) {
            if (pause.value <= seconds) return true;
        }
        return false;
    }

    EntityFilter<LoadingDescriptionsComponent, DescriptionTextComponent, TimerComponent, TimeFrequency> screens{this};
    EntityFilter<GameLoadingPauseState> pauses{this};
    Injected<FrameTime> time{this};
    Injected<Random> random{this};
};

}  // namespace Loading
}  // namespace

void RegisterHandover(Catalog& catalog) {
    SystemRegistry& systems = catalog.systems;
    constexpr auto group = GlobalSystemGroupType::LoadingSystem;
    systems.Add<SelectSaveDataSystem>(group);
    // Running after the choice lets the hand-over happen in the same pass. The system is named by
    // a string, which the compiler does not check when the class is renamed.
    systems.Add<SendSaveDataToRegionControllerHandler>(group).UpdateAfter("SelectSaveDataSystem");
    systems.Add<Loading::LoadingRunSystem>(group);
    systems.Add<ActivateRegionControllerSystem>(group).Handler();
}

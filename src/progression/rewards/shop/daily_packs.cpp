// A reward for each day of play. The manager hands out the running pack as a reward sequence, and goes round the packs.
// These systems run before the reward pipeline, so they see the flags as they were before this pass's collection.

#include <algorithm>

#include "core/catalog.h"
#include "core/components.h"
#include "core/helpers/data_faults.h"
#include "core/lifecycle/components.h"
#include "engine/data/assets.h"
#include "entities/preset.h"
#include "persistence/services/components.h"
#include "progression/rewards/components.h"
#include "progression/rewards/shop/components.h"

namespace {

using Packs = EntityFilter<DailyPackComponent, IndexComponent, RewardsSequenceComponent>;

// Gives a pointer to the pack's own sequence, or null when no pack bears the number. Packs are
// numbered from 1, so the starting index 0 finds nothing, and so does a saved number above the
// last pack. Callers must test for null.
const RewardsSequenceComponent* FindPack(const Packs& packs, int index) {
    for (auto [pack, number, sequence] : packs) {
        if (number.index == index) return &sequence;
    }
    return nullptr;
}

// A new day makes one reward collectable, and moves to another pack only when there is none to go
// on with. With 3 of 7 rewards collected, only the ready flag is set and the fourth comes next.
// The flag is a tag, so days without a collection do not add up to several.
class DailyPackNewDayHandlerRun final : public IRunSystem {
public:
    void Run() override {
        if (newDays.Empty()) return;
        for (auto [manager, running] : managers) {
            manager.Set<DailyPackReadyToCollectState>();
            // `DailyPackCompleteHandlerRun` comes later in the pass and answers the event at once.
            if (running.index == 0 || manager.Has<DailyPackCompleteState>()) manager.Set<DailyPackCompleteEvent>();
        }
    }

private:
    EntityFilter<NewDayEvent> newDays{this};
    EntityFilter<DailyPackIndexComponent> managers{this};
};

/// The daily offer forfeits what is left of the running pack. A manager without flags moves on in the same way.
class DailyPackPurchaseCompleteHandlerRun final : public IRunSystem {
public:
    void Run() override {
        // The second filter matches a manager that has never had a pack, and one whose flags
        // `DailyPacksRewardsSequenceLoadInit` removed. The flags that come with the next pack take
        // it out of that filter again.
        if (purchases.Empty() && withoutFlags.Empty()) return;
        for (const EntityHandle manager : managers) {
            manager.Set<DailyPackReadyToCollectState>();
            manager.Set<DailyPackCompleteEvent>();
        }
    }

private:
    using Manager = With<DailyPacksManagerComponent, DailyPackIndexComponent>;

    EntityFilter<DailyPackPurchaseComponent, PurchaseCompleteEvent> purchases{this};
    EntityFilter<Manager, Without<RewardsSequenceReceivedComponent>> withoutFlags{this};
    EntityFilter<Manager> managers{this};
};

// Decides whether the reward being collected is the pack's last. The pipeline has not marked it
// yet, so the first flag that is still false stands for it.
class DailyPackRewardReceivedHandlerRun final : public IRunSystem {
public:
    void Run() override {
        for (auto [manager, received] : collections) {
            if (!received.receivedRewards) continue;
            const std::vector<bool>& flags = *received.receivedRewards;
            const auto collecting = std::find(flags.begin(), flags.end(), false);
            // A distance of more than 1 means that rewards remain after this one. Of 7 flags with
            // 2 set, the distance is 5, so collecting closes until the next new day. With 6 set it
            // is 1, and the pack is complete. If no flag is false it is 0, which counts as
            // complete too.
            if (flags.end() - collecting > 1) {
                manager.Remove<DailyPackReadyToCollectState>();
            } else {
                manager.Set<DailyPackCompleteState>();
            }
        }
    }

private:
    EntityFilter<DailyPacksManagerComponent, RewardsSequenceReceivedComponent, RewardsSequenceReceiveEvent> collections{
        this};
};

// The one place where the pack changes. The event is a tag, so a new day and a purchase in the
// same pass still move the manager by a single pack.
class DailyPackCompleteHandlerRun final : public IRunSystem {
public:
    void Run() override {
        for (auto [manager, running] : finished) {
            // Relies on numbers that run from 1 to the count without gaps. With 3 packs, 0 becomes
            // 1, 1 becomes 2, 2 becomes 3, and 3 goes back to 1. A saved number beyond the count,
            // such as 9, also becomes 1.
            running.index = running.index > 0 && running.index < packs.EntityCount() ? running.index + 1 : 1;
            if (const auto* pack = FindPack(packs, running.index)) {
                manager.Set(*pack);
                // The event clears the flags only after a purchase's save, which would hold the old pack's.
                manager.Set(RewardsSequenceReceivedComponent{std::vector<bool>(pack->rewards.size())});
            }
            // If this stayed, the next new day would end the pack that has only just begun.
            manager.Remove<DailyPackCompleteState>();
            manager.Set<RewardsSequenceCreateEvent>();
        }
    }

private:
    EntityFilter<DailyPacksManagerComponent, DailyPackIndexComponent, DailyPackCompleteEvent> finished{this};
    Packs packs{this};
};

/// A save holds the running pack's number, but not its rewards.
class DailyPacksRewardsSequenceLoadInit final : public IInitSystem {
public:
    void Init() override {
        for (auto [manager, running] : managers) {
            // In a new game the index is 0, so this is null and the manager falls to the branch
            // that leaves it without flags.
            const auto* pack = FindPack(packs, running.index);
            auto* received = manager.TryGet<RewardsSequenceReceivedComponent>();
            if (pack && received && received->receivedRewards) {
                manager.Set(*pack);
                // Keeps the progress when the pack's length differs from the saved one. Growing
                // from 5 to 7 adds two uncollected rewards at the end, and shrinking drops the
                // last flags.
                received->receivedRewards->resize(pack->rewards.size());
            } else {
                // Only a save that had progress in a vanished pack is worth a report. A manager
                // that never had flags passes silently.
                if (!pack && received && received->receivedRewards) {
                    ReportLeftOut(*engine, fmt::format("the saved daily pack {} is left out: there is no such pack",
                                                       running.index));
                }
                // So the first pass moves on to a pack that exists.
                manager.Remove<RewardsSequenceReceivedComponent>();
            }
        }
    }

private:
    EntityFilter<DailyPacksManagerComponent, DailyPackIndexComponent> managers{this};
    Packs packs{this};
    Injected<Engine> engine{this};
};

// Checks what the handlers take for granted: `FindPack` needs unique numbers, and the step to the
// next pack needs them to end at the pack count.
void CheckDailyPacks(const Assets& assets, const Scene& /*scene*/) {
    const auto indexOf = [](const EntityPreset* preset) { return preset->GetComponent<IndexComponent>().index; };
    const auto lengthOf = [](const EntityPreset* pack) {
        return pack->GetComponent<RewardsSequenceComponent>().rewards.size();
    };
    PresetList presets = assets.All<EntityPreset>();
    std::erase_if(presets, [](const EntityPreset* preset) { return !preset->AutoInit(); });
    // Sorted before the split by component, so that the packs can be compared with a running
    // number below.
    std::ranges::stable_sort(presets, {}, indexOf);
    const PresetList packs = EntitiesPresetsContainer::GetEntityPresetByComponent<DailyPackComponent>(presets);
    const PresetList offers = EntitiesPresetsContainer::GetEntityPresetByComponent<DailyPackPurchaseComponent>(presets);
    int number = 0;
    for (const EntityPreset* pack : packs) {
        // Numbers 1, 3 fail at the second pack, and 1, 2, 2 at the third.
        if (indexOf(pack) != ++number) pack->FailData("daily packs are numbered from 1, without gaps");
        if (lengthOf(pack) == 0 || lengthOf(pack) != lengthOf(packs.front())) {
            pack->FailData("all daily packs must have the same number of rewards, and at least one");
        }
        // Neither a missing offer nor two with the same index will do.
        if (std::ranges::count(offers, number, indexOf) != 1) pack->FailData("it needs one offer with its index");
    }
}

}  // namespace

// The systems that ask for the next pack, or read the old flags, are all placed before
// `DailyPackCompleteHandlerRun`. The order is given by class name in strings, so a renamed class
// needs its string changed as well.
void RegisterDailyPacks(Catalog& catalog) {
    catalog.dataChecks.push_back(CheckDailyPacks);
    SystemRegistry& systems = catalog.systems;
    constexpr auto group = SystemsGroupsType::DailyRewards;
    systems.Add<DailyPackNewDayHandlerRun>(group).HandlerRun();
    systems.Add<DailyPackPurchaseCompleteHandlerRun>(group).HandlerRun().UpdateBefore("DailyPackCompleteHandlerRun");
    // Later than that, it would read the new pack's empty flags in place of those the collection
    // belongs to.
    systems.Add<DailyPackRewardReceivedHandlerRun>(group).HandlerRun().UpdateBefore("DailyPackCompleteHandlerRun");
    systems.Add<DailyPackCompleteHandlerRun>(group).HandlerRun().UpdateAfter("DailyPackNewDayHandlerRun");
    systems.Add<DailyPacksRewardsSequenceLoadInit>(LoadingSystemGroupsType::GameLoading);
}

// Drops: an owner hands out its saved pool in order, and gets a new one when that is used up.

#include "core/catalog.h"
#include "core/components.h"
#include "core/helpers/data_faults.h"
#include "engine/base/integers.h"
#include "engine/base/random.h"
#include "entities/preset.h"
#include "progression/rewards/drop_object.h"
#include "progression/rewards/rewards.h"

namespace {

/// Its group comes before that of the reward pipeline, which values and may release the rewards in the same pass.
class DropHandler final : public IRunSystem {
public:
    void Run() override {
        for (auto [owner, drop, state, source] : requests) {
            const DropObject& data = *drop.dropData;
            // Link makes poolSize a multiple of rewardCount, so a drop that starts on a multiple
            // does not run past the end midway: 6 slots at 3 a drop are used up as 0 to 2 and 3 to
            // 5.
            for (int made = 0; made < data.rewardCount; ++made) {
                const EntityPreset& preset = *data.rewards[RewardIndex(owner, state.currentIndex)].rewardPreset;
                CreateReward(World(), preset, source.rewardsSourceType).Set(PresetNameComponent{preset.name});
                // A saved index can be any int, and saturating keeps the largest one from
                // overflowing.
                state.currentIndex = SaturatingAdd(state.currentIndex, 1);
            }
            // Removing the component also drops its currentIndex and brings the owner into the
            // withoutPool filter of CreateDropPoolHandler, which gives it a new pool. A negative
            // index ends the pool in the same way.
            if (state.currentIndex < 0 || state.currentIndex >= data.poolSize) owner.Remove<DropPoolComponent>();
        }
    }

private:
    /// A saved pool may stem from other data. What it cannot answer gives the first reward.
    int RewardIndex(EntityHandle owner, int slot) const {
        const std::vector<int>& pool = owner.Get<DropPoolComponent>().pool;
        if (slot < 0 || slot >= std::ssize(pool)) {
            Report(owner, "index more than drop pool size");
            owner.Set<DropPoolCreateEvent>();
            // Index 0 exists, since Link requires counts that add up to a positive poolSize.
            return 0;
        }
        // Only this entry is unusable, so no new pool is asked for and the later slots still
        // count. With 3 rewards, an entry of 3 is already out of range.
        if (pool[slot] < 0 || pool[slot] >= std::ssize(owner.Get<DropComponent>().dropData->rewards)) {
            Report(owner, "index more than rewards pool size");
            return 0;
        }
        return pool[slot];
    }

    void Report(EntityHandle owner, std::string_view fault) const {
        const std::string_view source = NameOf(owner.Get<RewardsSourceTypeComponent>().rewardsSourceType);
        ReportDataFault(*engine, fmt::format("[DROP_HANDLER] {}. RewardSourceType: {}", fault, source));
    }

    EntityFilter<DropComponent, DropPoolComponent, RewardsSourceTypeComponent, DropEvent> requests{this};
    Injected<Engine> engine{this};
};

class CreateDropPoolHandler final : public IRunSystem {
public:
    void Run() override {
        for (auto [owner, drop] : withoutPool) Fill(owner, drop);
        for (auto [owner, drop] : requests) Fill(owner, drop);
    }

private:
    void Fill(EntityHandle owner, const DropComponent& drop) const {
        // GetOrAdd keeps the component of an owner that asked for a refill, so currentIndex stays
        // where it was and only the slots are replaced.
        owner.GetOrAdd<DropPoolComponent>().pool = drop.dropData->BuildPool(*random);
    }

    EntityFilter<DropComponent, Without<DropPoolComponent>> withoutPool{this};
    EntityFilter<DropComponent, DropPoolCreateEvent> requests{this};
    Injected<Random> random{this};
};

// DropHandler follows dropData and rewardPreset without testing them, so data in which either is
// missing has to be refused here.
void CheckDrops(const Assets& assets, const Scene& /*scene*/) {
    for (const DropObject* drop : assets.All<DropObject>()) {
        for (const DropReward& reward : drop->rewards) RequireRewardPreset(reward.rewardPreset, *drop);
    }
    for (const EntityPreset* preset : assets.All<EntityPreset>()) {
        if (preset->HasComponent<DropComponent>() && !preset->GetComponent<DropComponent>().dropData) {
            preset->FailData("dropData is not set");
        }
    }
}

}  // namespace

void RegisterDrops(Catalog& catalog) {
    catalog.AddAssetFolder<DropObject>("drops");
    catalog.dataChecks.push_back(CheckDrops);
    catalog.systems.Add<DropHandler>(SystemsGroupsType::Drop).HandlerRun();
    catalog.systems.Add<CreateDropPoolHandler>(SystemsGroupsType::Drop).Handler();
}

// The create stage: what a preset leaves open about a reward is settled here, once, in the pass that makes it.

#include "core/catalog.h"
#include "core/components.h"
#include "core/helpers/array_extensions.h"
#include "core/lifecycle/components.h"
#include "economy/citybuilder/components.h"
#include "economy/trading/components.h"
#include "engine/base/integers.h"
#include "entities/preset.h"
#include "progression/rewards/components.h"

namespace {

// Finishes new rewards that carry RewardCreateEvent: a range becomes one drawn amount, production
// minutes become money, hard currency and building parts get a whole amount, and a building reward
// is tied to an item. The handlers pass values on through the reward's own components, so a later
// one works with what an earlier one set or removed. AmountComponent holds the fractional figure
// and AmountIntComponent the whole one, and crediting picks rewards by which of them they have.
// RewardCreateState goes on last and keeps money from being multiplied twice.
void MakeAmountWhole(EntityHandle reward) {
    const auto* amount = reward.TryGet<AmountComponent>();
    if (!amount) return;
    reward.Set(AmountIntComponent{RoundToInt(amount->value)});
    // With the fractional amount left in place the reward would hold two figures, and crediting
    // that reads AmountComponent could still find it.
    reward.Remove<AmountComponent>();
}

template <class Component>
void CopyIfPresent(EntityHandle from, EntityHandle to) {
    if (const auto* value = from.TryGet<Component>()) to.Set(*value);
}

class RewardCreateAmountRangeHandler final : public IRunSystem {
public:
    void Run() override {
        for (auto [reward, range] : created) reward.Set(AmountComponent{random->Range(range.valueMin, range.valueMax)});
    }

private:
    EntityFilter<RewardComponent, AmountRangeComponent, RewardCreateEvent> created{this};
    Injected<Random> random{this};
};

/// Turns minutes of production into money.
class RewardCreateSoftCurrencyHandler final : public IRunSystem {
public:
    void Run() override {
        for (auto [reward, amount] : created) {
            // With production at 12, an amount of 30 becomes 360. When no entity holds the total,
            // the amount stays as it is.
            if (totals.Any()) amount.value *= totals.Entity(0).Get<ProductionComponent>().production;
        }
    }

private:
    // Without the exclusion of RewardCreateState, a second pass over the same reward would
    // multiply the 360 by 12 again.
    EntityFilter<RewardComponent, SoftCurrencyComponent, AmountComponent, RewardCreateEvent, Without<RewardCreateState>>
        created{this};
    EntityFilter<GlobalComponent, ProductionComponent> totals{this};
};

class RewardCreateHardCurrencyHandler final : public IRunSystem {
public:
    void Run() override {
        for (const EntityHandle reward : created.Entities()) {
            // In a reward of both currencies the fractional amount is the money.
            if (!reward.Has<SoftCurrencyComponent>() || !reward.Has<AmountIntComponent>()) MakeAmountWhole(reward);
        }
    }

private:
    EntityFilter<RewardComponent, HardCurrencyComponent, AmountComponent, RewardCreateEvent> created{this};
};

class RewardCreateBuildingPartsHandler final : public IRunSystem {
public:
    void Run() override {
        for (auto [reward, buildings] : created) {
            // Comes first, because TieToItem looks for AmountIntComponent to tell whether the
            // reward has an amount of its own.
            MakeAmountWhole(reward);
            const EntityPreset* building = RandomElement(buildings.presets, *random);
            if (!building) continue;
            const EntityHandle item = FindItem(building->GetComponent<BuildingTagComponent>().value);
            // Without an item the reward gets no CollectableBuildingComponent here, and parts are
            // credited only to rewards that have one.
            if (!item.IsNull()) TieToItem(reward, item);
        }
    }

private:
    EntityHandle FindItem(const std::string& tag) const {
        for (auto [item, collected] : items) {
            if (collected.value == tag) return item;
        }
        return EntityHandle::Null;
    }

    /// A reward without an amount of its own gives what the item's next level takes.
    static void TieToItem(EntityHandle reward, EntityHandle item) {
        reward.Set(item.Get<CollectableBuildingComponent>());
        if (const auto* building = item.TryGet<EntityRefComponent>(); building && building->entity.IsValid()) {
            reward.Set(BuildingRefEntityComponent{building->entity});
            CopyIfPresent<IconComponent>(building->entity, reward);
            CopyIfPresent<NameComponent>(building->entity, reward);
        }
        const auto* cost = item.TryGet<CostIntComponent>();
        // An amount of 5 stays 5. Without one, an item that costs 40 gives 40, and an item without
        // a cost gives 0.
        if (!reward.Has<AmountIntComponent>()) reward.Set(AmountIntComponent{cost ? cost->value : 0});
    }

    EntityFilter<RewardComponent, RewardBuildingPartsComponent, SpecialBuildingsListComponent, RewardCreateEvent>
        created{this};
    EntityFilter<CollectableItemComponent, CollectableBuildingComponent> items{this};
    Injected<Random> random{this};
};

class RewardCreateHandler final : public IRunSystem {
public:
    void Run() override {
        for (const EntityHandle reward : created) reward.Set<RewardCreateState>();
    }

private:
    EntityFilter<RewardComponent, RewardCreateEvent, Without<RewardCreateState>> created{this};
};

}  // namespace

void RegisterRewardCreation(Catalog& catalog) {
    SystemRegistry& systems = catalog.systems;
    constexpr auto group = SystemsGroupsType::Rewards;
    systems.Add<RewardCreateAmountRangeHandler>(group).HandlerRun();
    // Marking has to wait for the currency step, whose filter leaves out marked rewards: the other
    // way round, 30 minutes would be paid as 30.
    systems.Add<RewardCreateSoftCurrencyHandler>(group).HandlerRun().UpdateBefore("RewardCreateHandler");
    systems.Add<RewardCreateHardCurrencyHandler>(group).HandlerRun().UpdateBefore("RewardCreateHandler");
    systems.Add<RewardCreateBuildingPartsHandler>(group).HandlerRun().UpdateBefore("RewardCreateHandler");
    systems.Add<RewardCreateHandler>(group).HandlerRun().UpdateAfter("RewardCreateAmountRangeHandler");
}

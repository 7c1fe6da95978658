// Collection items turn building parts into levels. The first unlocks the building, and each strengthens its buff.

#include <algorithm>
#include <limits>

#include "core/catalog.h"
#include "economy/citybuilder/components.h"
#include "economy/trading/components.h"
#include "engine/base/integers.h"

namespace {

using Items = EntityFilter<CollectableItemComponent, CollectableBuildingComponent>;

// Gives each item a reference to the building entity with its tag. The first match wins, and an
// item without one gets no reference.
class BuildingCollectableInitSystem final : public IInitSystem {
public:
    void Init() override {
        for (auto [item, collected] : items) {
            for (auto [preset, tag] : presets) {
                if (tag.value != collected.value) continue;
                item.Set(EntityRefComponent{preset});
                break;
            }
        }
    }

private:
    Items items{this};
    EntityFilter<BuildingTagComponent, With<BuildingComponent, BuildingTemplateComponent>> presets{this};
};

class BuildingsCollectableLoadSystem final : public IInitSystem {
public:
    // Restores the links that `CollectableBuildingApplyBuffHandler` sets during play. The buff's
    // link is copied from the building, so it must already be there; a building without one gives
    // the item only the link to itself.
    void Init() override {
        for (auto [building, tag] : placed) {
            for (auto [item, collected] : items) {
                if (collected.value != tag.value) continue;
                item.Set(BuildingRefEntityComponent{building});
                if (const auto* buff = building.TryGet<BuildingBuffRefEntityComponent>()) item.Set(*buff);
            }
        }
    }

private:
    EntityFilter<BuildingTagComponent, BuildedState> placed{this};
    Items items{this};
};

/// A surplus waits for the next parts. At the last level the parts are taken all the same.
class CollectionPartsChangedHandlerRun final : public IRunSystem {
public:
    void Run() override {
        for (auto [item, parts, price] : changed) {
            // One change buys one level at most. With 12 parts and a price of 5, 7 parts stay and
            // a single `UpgradeEvent` is raised, though 7 would pay for another.
            if (parts.value < price.value) continue;
            // The inner clamp keeps the negation in range, because the lowest `int` has no
            // positive counterpart.
            parts.value = SaturatingAdd(parts.value, -std::max(price.value, -std::numeric_limits<int>::max()));
            item.Set<UpgradeEvent>();
        }
    }

private:
    EntityFilter<CollectionPartsChangedEvent, AmountIntComponent, CostIntComponent> changed{this};
};

// Items in `MaxUpgradeState` are filtered out, so their request brings no level and no
// `LevelUpEvent`, and the two systems after this one stay idle for them.
class UpgradeCollectableRunSystem final : public IRunSystem {
public:
    void Run() override {
        for (auto [item, level] : requests) {
            SaturatingIncrement(level.levelIndex);
            item.Set<LevelUpEvent>();
        }
    }

private:
    EntityFilter<CollectableItemComponent, LevelComponent, UpgradeEvent, Without<MaxUpgradeState>> requests{this};
};

/// The buffs' systems have had their turn, so the new value comes in the next pass.
class BuildingBuffLevelUpHandlerRun final : public IRunSystem {
public:
    void Run() override {
        for (auto [item, collected, level] : raised) {
            for (auto [buff, tag, buffLevel] : buffs) {
                if (tag.value != collected.value) continue;
                // The level is copied, not raised by one, so a buff cannot drift from its item.
                // All placed buildings with the tag have their buffs raised together.
                buffLevel.levelIndex = level.levelIndex;
                // A state and not an event, as it has to last until `BuffLevelUpHandler` sees it
                // and removes it.
                buff.Set<LevelUpState>();
            }
        }
    }

private:
    EntityFilter<BuildingTagComponent, LevelComponent, With<BuffTypeComponent>> buffs{this};
    EntityFilter<CollectableItemComponent, CollectableBuildingComponent, LevelComponent, LevelUpEvent> raised{this};
};

class CollectableLevelUpRunSystem final : public IRunSystem {
public:
    void Run() override {
        for (auto [item, level] : raised) {
            // A `maxLevel` of 0 means no limit. With 5, reaching level 5 sets the state, and the
            // next request is passed over.
            if (level.maxLevel != 0 && level.levelIndex >= level.maxLevel) item.Set<MaxUpgradeState>();
            // Tested before the state is set below, so the unlocking is announced at the first
            // level only.
            if (!item.Has<CollectableUnlockedState>()) item.Set<CollectableUnlockedEvent>();
            item.Set<CollectableUnlockedState>();
        }
    }

private:
    EntityFilter<CollectableItemComponent, LevelComponent, LevelUpEvent> raised{this};
};

}  // namespace

void RegisterCollections(Catalog& catalog) {
    constexpr auto group = SystemsGroupsType::Collectables;
    SystemRegistry& systems = catalog.systems;
    // The run systems form a chain by their events: parts paid, level raised, then buffs and
    // unlocking. The order lets one change of parts get through it in a single pass, up to the
    // buff's new value.
    systems.Add<BuildingCollectableInitSystem>(group);
    systems.Add<CollectionPartsChangedHandlerRun>(group).HandlerRun().UpdateBefore("UpgradeCollectableRunSystem");
    systems.Add<UpgradeCollectableRunSystem>(group).HandlerRun().UpdateAfter("CollectionPartsChangedHandlerRun");
    systems.Add<BuildingBuffLevelUpHandlerRun>(group).HandlerRun().UpdateAfter("UpgradeCollectableRunSystem");
    systems.Add<CollectableLevelUpRunSystem>(group).Handler().UpdateAfter("UpgradeCollectableRunSystem");
    systems.Add<BuildingsCollectableLoadSystem>(LoadingSystemGroupsType::Collectables);
}

// Buffs: those that buildings bring and take away, and the steps that turn any buff's level into a modifier.

#include <algorithm>
#include <cmath>

#include "core/catalog.h"
#include "core/helpers/data_faults.h"
#include "economy/citybuilder/components.h"
#include "economy/modifiers/components.h"
#include "economy/trading/components.h"
#include "entities/operations.h"
#include "entities/preset.h"

namespace {

// The buffs of buildings

using NewlyApplied =
    EntityFilter<BuildingTagComponent, With<EntityRefComponent, BuildingApplyEvent>, Without<BuffedState>>;

// The placed building refers to another entity through `EntityRefComponent`, and it is that one
// which carries the buff preset. A reference without `BuildingBuffComponent` counts as no buff.
const EntityPreset* BuffPresetOf(EntityHandle building) {
    const auto* buff = building.Get<EntityRefComponent>().entity.TryGet<BuildingBuffComponent>();
    return buff ? buff->buffPreset : nullptr;
}

/// The null handle for a building that has none to give.
EntityHandle GiveBuff(EntityHandle building) {
    // Nothing is marked when there is no preset, so such a building gets neither `BuffedState` nor
    // a link.
    const EntityPreset* preset = BuffPresetOf(building);
    if (!preset) return EntityHandle::Null;
    const EntityHandle buff = CreateEntity(building.World(), *preset);
    // Makes `BuffLevelUpHandler` work out the first value; without it the buff would exist but
    // change no stat.
    buff.Set<LevelUpEvent>();
    // The tag is what ties the buff to its building after a load, and to its collection item when
    // that gains a level.
    buff.Set(building.Get<BuildingTagComponent>());
    // Takes the building out of `NewlyApplied`, so that it gets one buff and not a second from the
    // other handler.
    building.Set<BuffedState>();
    building.Set(BuildingBuffRefEntityComponent{buff});
    return buff;
}

// Serves buildings that have a collection item. It must run before `BuildingApplyBuffHandler`,
// which would otherwise give the buff first and leave it at its preset's level, with no link from
// the item.
class CollectableBuildingApplyBuffHandler final : public IRunSystem {
public:
    void Run() override {
        for (auto [building, tag] : applied) {
            for (auto [item, collected, level] : items) {
                if (collected.value != tag.value) continue;
                const EntityHandle buff = GiveBuff(building);
                item.Set(BuildingRefEntityComponent{building});
                item.Set(BuildingBuffRefEntityComponent{buff});
                // The buff takes over the item's progress: with the item at level 3, a buff whose
                // preset says 1 starts at 3. This has to happen before `BuffLevelUpHandler` reads
                // the level.
                if (!buff.IsNull()) buff.GetOrAdd<LevelComponent>().levelIndex = level.levelIndex;
                break;
            }
        }
    }

private:
    EntityFilter<CollectableItemComponent, CollectableBuildingComponent, LevelComponent> items{this};
    NewlyApplied applied{this};
};

// Takes what the collection handler left over, which is buildings whose tag matches no item. Their
// buffs keep the level of the preset.
class BuildingApplyBuffHandler final : public IRunSystem {
public:
    void Run() override {
        for (const EntityHandle building : applied.Entities()) GiveBuff(building);
    }

private:
    NewlyApplied applied{this};
};

class BuildingRemoveBuffHandler final : public IRunSystem {
public:
    void Run() override {
        for (auto [building, buff] : removed) {
            // The link can outlast the buff, so the handle is tested before use.
            if (!buff.entity.IsValid()) continue;
            // This event lets the stat's handler destroy the buff and announce the change, so that
            // the stat is worked out without it.
            buff.entity.Set<BuffRemoveEvent>();
            buff.entity.Set<DestroyEntityEvent>();  // For a buff of a type that no system below takes.
        }
    }

private:
    EntityFilter<BuildingBuffRefEntityComponent, With<BuildingTagComponent, BuildingRemoveEvent>> removed{this};
};

/// A save holds neither a building's link to its buff nor the buff's value parameters.
class LoadBuildingsBuffsInitSystem final : public IInitSystem {
public:
    // Pairs saved buffs with restored buildings by tag. Each match is struck off the list, so two
    // buildings with the same tag get two different buffs, and whatever remains at the end belongs
    // to no building.
    void Init() override {
        std::vector<EntityHandle> unclaimed;
        for (const EntityHandle buff : buffs.Entities()) unclaimed.push_back(buff);
        for (auto [building, tag] : buildings) {
            const auto match = std::find_if(unclaimed.rbegin(), unclaimed.rend(), [wanted = &tag](EntityHandle buff) {
                return buff.Get<BuildingTagComponent>().value == wanted->value;
            });
            // A building without a saved buff stays unlinked; no new one is made here.
            if (match == unclaimed.rend()) continue;
            Link(building, *match);
            // The search runs from the back, and `erase` needs a forward iterator. `base()` points
            // one past the element found, so the step by `next` comes first: for a match at index
            // 2, `match.base()` is index 3 and `next(match).base()` is index 2.
            unclaimed.erase(std::next(match).base());
        }
        // Their buildings could not be restored. The first pass works out every stat anew.
        for (const EntityHandle buff : unclaimed) {
            ReportLeftOut(*engine, fmt::format("the saved buff \"{}\" of no building is left out",
                                               buff.Get<BuildingTagComponent>().value));
            buff.Destroy();
        }
    }

private:
    static void Link(EntityHandle building, EntityHandle buff) {
        building.Set(BuildingBuffRefEntityComponent{buff});
        const EntityPreset* preset = BuffPresetOf(building);
        // `BuffLevelUpHandler` passes over a buff without these terms, so a loaded buff could not
        // gain levels if they were not copied back from the preset.
        if (preset && preset->HasComponent<MultiplicativeValueComponent>()) {
            buff.Set(preset->GetComponent<MultiplicativeValueComponent>());
        }
    }

    EntityFilter<BuildingTagComponent, With<BuildedState, EntityRefComponent>> buildings{this};
    EntityFilter<BuildingTagComponent, BuffTypeComponent> buffs{this};
    Injected<Engine> engine{this};
};

// From a level to a modifier

class BuffLevelUpHandler final : public IRunSystem {
public:
    // Works the value out from the level alone, not from the previous value, so running it twice
    // for one level gives the same result. A buff needs all four components of the filter to take
    // part.
    void Run() override {
        if (raised.Empty() && waiting.Empty()) return;
        for (auto [buff, terms, kind, level, amount] : buffs) {
            // `LevelUpEvent` marks a buff raised before this step, `LevelUpState` one raised after
            // it in an earlier pass.
            if (!buff.Has<LevelUpEvent>() && !buff.Has<LevelUpState>()) continue;
            amount.value = MarkAndValue(buff, kind.type, terms, static_cast<float>(level.levelIndex));
            // Raised at each new level, not just the first; the stat handlers below wait for it.
            buff.Set<BuffCreateEvent>();
            // The state stays until it is removed here. Left in place, it would have the buff
            // worked out again in every pass.
            buff.Remove<LevelUpState>();
        }
    }

private:
    // Chooses the stat by the marker it sets and returns the value for the level. Cost factors
    // compound: a `multiplicator` of 0.9 gives 0.81 at level 2, and 1, no change, at level 0.
    // Income grows in equal steps: 0.1 plus 0.05 per level gives 0.25 at level 3.
    static float MarkAndValue(EntityHandle buff, BuffType type, MultiplicativeValueComponent terms, float level) {
        switch (type) {
            case BuffType::DecreaseBuildingCosts:
                buff.Set<DecreaseBuildingCostsBuffComponent>();
                return std::pow(terms.multiplicator, level);
            case BuffType::DecreaseRegionUpgradeCosts:
                buff.Set<DecreaseUpgradeCostsBuffComponent>();
                return std::pow(terms.multiplicator, level);
            case BuffType::IncreaseRegionIncome:
                buff.Set<IncreaseIncomeBuffComponent>();
                return terms.startValue + terms.multiplicator * level;
            // Other kinds get no marker, so the stat handlers in this file do not pick them up by
            // this step.
            default: return 0;
        }
    }

    EntityFilter<With<BuffTypeComponent, LevelUpEvent>> raised{this};
    EntityFilter<With<BuffTypeComponent, LevelUpState>> waiting{this};
    EntityFilter<MultiplicativeValueComponent, BuffTypeComponent, LevelComponent, AmountFloatComponent> buffs{this};
};

/// A removed buff is destroyed at once, so that the stat's handler, later in the pass, no longer finds its modifier.
template <class Marker, class Modifier, class ChangedEvent>
class CostBuffHandler : public IRunSystem {
public:
    void Run() override {
        for (auto [buff, amount] : valued) {
            if (buff.template Has<MultiplicativeTypeComponent>()) {
                // Overwrites the value of the level before, so levels do not pile up in the
                // modifier.
                buff.template GetOrAdd<Modifier>().MultiplicativeValue = amount.value;
            }
            buff.template Set<ChangedEvent>();
        }
        for (const EntityHandle buff : removed) {
            buff.Destroy();
            // The buff is gone by now and cannot carry the event, so a fresh entity does.
            NewEventEntity(World()).template Set<ChangedEvent>();
        }
    }

private:
    EntityFilter<BuffCreateEvent, Marker, AmountFloatComponent> valued{this};
    EntityFilter<With<BuffRemoveEvent, Marker, AmountFloatComponent>> removed{this};
};

// This class and the next share the whole method. Their type arguments pick the marker that
// `BuffLevelUpHandler` set, the modifier to write and the event to raise.
class DecreaseBuildingCostsBuffHandler final
    : public CostBuffHandler<DecreaseBuildingCostsBuffComponent, SimpleBuildingBasicCostModifierComponent,
                             SimpleBuildingBasicCostChangedEvent> {};
class DecreaseUpgradeCostBuffHandlerRun final
    : public CostBuffHandler<DecreaseUpgradeCostsBuffComponent, UpgradeCostModifierComponent, UpgradeCostChangedEvent> {
};

// Income differs from the costs in that a buff may multiply or add; its type tag decides which
// field of the one modifier is written.
class IncomeBuffCreateHandlerRunHandlerRun final : public IRunSystem {
public:
    void Run() override {
        for (auto [buff, amount] : valued) {
            const bool multiplies = buff.Has<MultiplicativeTypeComponent>();
            // Buffs with neither tag leave the lasting price alone. The extra-income buff must be
            // one of them, as its data check forbids both tags.
            if (!multiplies && !buff.Has<AdditiveTypeComponent>()) continue;
            auto& modifier = buff.GetOrAdd<CargoCostModifierComponent>();
            (multiplies ? modifier.MultiplicativeValue : modifier.AdditiveValue) = amount.value;
            buff.Set<CargoCostChangedEvent>();
        }
        for (const EntityHandle buff : removed) {
            buff.Destroy();
            // A removed buff may have changed the temporary factor or the lasting one. The entity
            // is already destroyed, so both are announced.
            NewEventEntity(World()).Set<CargoCostTempChangedEvent>();
            NewEventEntity(World()).Set<CargoCostChangedEvent>();
        }
    }

private:
    EntityFilter<BuffCreateEvent, IncreaseIncomeBuffComponent, AmountFloatComponent> valued{this};
    EntityFilter<With<BuffRemoveEvent, IncreaseIncomeBuffComponent, AmountFloatComponent>> removed{this};
};

}  // namespace

void RegisterBuffs(Catalog& catalog) {
    using enum SystemsGroupsType;
    SystemRegistry& systems = catalog.systems;
    systems.Add<CollectableBuildingApplyBuffHandler>(CityBuilder).UpdateBefore("BuildingApplyBuffHandler");
    systems.Add<BuildingApplyBuffHandler>(CityBuilder).UpdateAfter("BuildingApplyPositionHandler");
    systems.Add<BuildingRemoveBuffHandler>(CityBuilder).UpdateAfter("BuildingRemoveHandler");
    // Has to come before the three stat handlers, which read the amount it fills in and react to
    // the event it raises.
    systems.Add<BuffLevelUpHandler>(Buff);
    systems.Add<DecreaseBuildingCostsBuffHandler>(Buff);
    systems.Add<DecreaseUpgradeCostBuffHandlerRun>(Buff);
    systems.Add<IncomeBuffCreateHandlerRunHandlerRun>(Buff);
    // The buildings must be restored first, or every saved buff would look unclaimed and be
    // destroyed.
    systems.Add<LoadBuildingsBuffsInitSystem>(LoadingSystemGroupsType::CityBuilder)
        .UpdateAfter("LoadBuildingsInitSystem");
}

#pragma once

// What the city builder's systems and screens share.

#include "economy/citybuilder/components.h"
#include "economy/modifiers/components.h"
#include "engine/ecs/system.h"

class Engine;

inline EntityHandle PresetOf(EntityHandle building) {
    return building.Get<EntityRefComponent>().entity;
}

inline CellsFillType FootprintOf(EntityHandle building) {
    return PresetOf(building).Get<BuildingCellsInfoComponent>().cellsFillType;
}

inline bool IsSimple(EntityHandle preset) {
    return preset.Get<BuildingComponent>().buildingCategory == BuildingCategory::Simple;
}

/// What one more building of that preset costs now. Only simple ones cost anything.
inline double PriceOf(EntityHandle preset, const SimpleBuildingBasicCostComponent& cell) {
    return IsSimple(preset) ? cell.CurrentValue * preset.Get<BuildingCellsInfoComponent>().cellsNumber : 0;
}

/// The filter's first entity with that index, or the null handle. The filter must include `IndexComponent`.
template <class... Terms>
EntityHandle FindByIndex(const EntityFilter<Terms...>& filter, int index) {
    for (const EntityHandle entity : filter.Entities()) {
        if (entity.Get<IndexComponent>().index == index) return entity;
    }
    return EntityHandle::Null;
}

using Expansions = EntityFilter<IndexComponent, With<ExpansionComponent, CostComponent>>;

/// Links the progress entity to the expansion for sale or, when all are bought, to the last.
void OfferNext(EntityHandle progress, const Expansions& expansions);
/// Gives the player the expansion for sale, of which there must be one.
void UnlockNext(EntityHandle progress, const Expansions& expansions);

/// From its preset's template. The view stands nowhere yet.
void CreateBuildingView(Engine& engine, EntityHandle building);

/// The expansions that the scene has, as the ground under buildings.
class Grounds {
public:
    explicit Grounds(System* owner) : expansions(owner) {}

    /// The null handle when the building's index names none.
    EntityHandle Under(EntityHandle building) const {
        return FindByIndex(expansions, building.Get<IndexComponent>().index);
    }

    /// These throw in that case.
    ExpansionView& View(EntityHandle building) const { return *Under(building).Get<ExpansionViewComponent>().view; }
    SlotMatrix& Matrix(EntityHandle building) const {
        return Under(building).Get<ExpansionSlotMatrixComponent>().matrix;
    }

    /// Whether the cells under a moving building are free.
    bool Fits(EntityHandle building) const {
        return CanBePlaced(Matrix(building), building.Get<CellPositionComponent>().position, FootprintOf(building));
    }

    void SetCells(EntityHandle building, int value) const {
        SetSlotsValue(Matrix(building), building.Get<CellPositionComponent>().position, FootprintOf(building), value);
    }

private:
    EntityFilter<With<ExpansionViewComponent, ExpansionSlotMatrixComponent, IndexComponent>> expansions;
};

/// Whether a building has been applied or removed in this pass.
class BuildingChanges {
public:
    explicit BuildingChanges(System* owner) : applied(owner), removed(owner) {}

    bool Any() const { return applied.Any() || removed.Any(); }

private:
    EntityFilter<BuildingApplyEvent> applied;
    EntityFilter<BuildingRemoveEvent> removed;
};

template <class State>
void SetState(EntityHandle entity, bool holds) {
    if (holds) {
        entity.Set<State>();
    } else {
        entity.Remove<State>();
    }
}

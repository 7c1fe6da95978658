#pragma once

#include <string>

#include "engine/ecs/entity.h"

class EntityPreset;

// Buffs

TAG(BuffPresetComponent, Marks::SharedDataComponent);
TAG(AdditionalTypeComponent, Marks::None);
TAG(AdditiveTypeComponent, Marks::None);
TAG(BuffIdentifierComponent, Marks::None);
TAG(BuffTypeComponent, Marks::IdentifierComponent);
TAG(DecreaseBuildingCostsBuffComponent, Marks::None);
TAG(DecreaseUpgradeCostsBuffComponent, Marks::None);
TAG(IncreaseIncomeBuffComponent, Marks::None);
TAG(MultiplicativeTypeComponent, Marks::None);
TAG(MultiplicativeValueComponent, Marks::SharedDataComponent);
TAG(BuffCreateEvent, Marks::EventComponent);
TAG(BuffRemoveEvent, Marks::EventComponent);
TAG(BuffedState, Marks::None);

// Buildings, expansions and placement

TAG(AreasComponent, Marks::SharedDataComponent);
TAG(BuilderState, Marks::None);
TAG(BuildingBuffComponent, Marks::SharedDataComponent);
TAG(BuildingBuffRefEntityComponent, Marks::SharedDataComponent);
TAG(BuildingCategoryComponent, Marks::None);
TAG(BuildingCellsInfoComponent, Marks::SharedDataComponent);
TAG(BuildingTemplateComponent, Marks::SharedDataComponent);

/// The building that a collection item or a reward of parts belongs to.
struct BuildingRefEntityComponent {
    EntityHandle entity;
};
COMPONENT(BuildingRefEntityComponent, Marks::SharedDataComponent, entity);

TAG(BuildingViewComponent, Marks::SharedDataComponent);
TAG(CellPositionShapshotComponent, Marks::None);
TAG(SimpleBuildingsListComponent, Marks::SharedDataComponent);

/// Buildings that are unlocked with parts: the catalogue, or those that a reward of parts chooses from.
struct SpecialBuildingsListComponent {
    SharedList<const EntityPreset*> presets;
};
COMPONENT(SpecialBuildingsListComponent, Marks::SharedDataComponent, presets);

TAG(BuildingCellInfoComponent, Marks::None);
TAG(BuildingComponent, Marks::IdentifierMainComponent);
TAG(BuildingDataComponent, Marks::SharedDataComponent);

/// Shared by a building's preset and every building placed from it.
struct BuildingTagComponent {
    std::string value;
};
COMPONENT(BuildingTagComponent, Marks::IdentifierComponent, value);

TAG(BuildingUniqueTypeComponent, Marks::IdentifierComponent);
TAG(CityBuilderComponent, Marks::SharedDataComponent | Marks::IdentifierMainComponent);

/// Only `buildingCosts`, the prices of a cell by grade, is read by the game.
struct CityBuilderDataComponent {
    int startAreaOpen = 0;
    double startCost = 0;
    float multiplier = 0;
    float bonus = 0;
    int gradeTotalCount = 0;
    SharedList<double> buildingCosts;
    std::string buildingJson;
};
COMPONENT(CityBuilderDataComponent, Marks::SharedDataComponent, startAreaOpen, startCost, multiplier, bonus,
          gradeTotalCount, buildingCosts, buildingJson);

TAG(ApplyBuildingMoveEvent, Marks::EventComponent);
TAG(BuilderStateChangedEvent, Marks::EventComponent);
TAG(BuildingApplyEvent, Marks::EventComponent | Marks::SharedDataComponent | Marks::AutoInitFilter);
TAG(BuildingCancelEvent, Marks::EventComponent);
TAG(BuildingCellChangedEvent, Marks::EventComponent | Marks::SharedDataComponent);
TAG(BuildingCostChangedEvent, Marks::EventComponent);
TAG(BuildingRemoveEvent, Marks::EventComponent);
TAG(BuildingSelectedEvent, Marks::EventComponent);
TAG(BuildingStateChangedEvent, Marks::EventComponent);
TAG(CellSelectedEvent, Marks::EventComponent);
TAG(CityBuilderChangedEvent, Marks::EventComponent);
TAG(CreateBuildingEvent, Marks::EventComponent);
TAG(EnableBuilderEvent, Marks::EventComponent | Marks::SharedDataComponent);
TAG(EnableBuildingMoveEvent, Marks::EventComponent);
TAG(OpenAreaEvent, Marks::EventComponent);
TAG(StartBuildEvent, Marks::EventComponent | Marks::SharedDataComponent);
TAG(StartBuildingMovementEvent, Marks::EventComponent);
TAG(CellPositionComponent, Marks::None);
TAG(ExpansionComponent, Marks::IdentifierMainComponent);
TAG(ExpansionSlotMatrixComponent, Marks::SharedDataComponent);
TAG(ExpansionSlotsAmountComponent, Marks::SharedDataComponent);
TAG(SlotsAmountComponent, Marks::SharedDataComponent);
TAG(BuildedState, Marks::None);
TAG(BuildingMoveState, Marks::None);
TAG(CanBeDroppedState, Marks::None);
TAG(CanBePlacedState, Marks::None);
TAG(CellSelectedState, Marks::None);
TAG(NewestBuildingState, Marks::None);
TAG(SelectedBuildingState, Marks::None);
TAG(UnlockedState, Marks::None);
TAG(CanBuyState, Marks::None);
TAG(BuildingConfirmViewComponent, Marks::SharedDataComponent);
TAG(ExpansionViewComponent, Marks::SharedDataComponent | Marks::UnSavableComponent);

// Collections

/// The tag of the building whose parts these are.
struct CollectableBuildingComponent {
    std::string value;
};
COMPONENT(CollectableBuildingComponent, Marks::IdentifierComponent, value);

TAG(CollectableItemComponent, Marks::IdentifierMainComponent);
TAG(CollectableUnlockedEvent, Marks::EventComponent);
TAG(CollectableUpgradedEvent, Marks::EventComponent);
TAG(CollectionPartsChangedEvent, Marks::EventComponent);
TAG(CollectableUnlockedState, Marks::None);

#pragma once

#include "engine/ecs/component.h"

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
TAG(BuildingRefEntityComponent, Marks::SharedDataComponent);
TAG(BuildingViewComponent, Marks::SharedDataComponent);
TAG(CellPositionShapshotComponent, Marks::None);
TAG(SimpleBuildingsListComponent, Marks::SharedDataComponent);
TAG(SpecialBuildingsListComponent, Marks::SharedDataComponent);
TAG(BuildingCellInfoComponent, Marks::None);
TAG(BuildingComponent, Marks::IdentifierMainComponent);
TAG(BuildingDataComponent, Marks::SharedDataComponent);
TAG(BuildingTagComponent, Marks::IdentifierComponent);
TAG(BuildingUniqueTypeComponent, Marks::IdentifierComponent);
TAG(CityBuilderComponent, Marks::SharedDataComponent | Marks::IdentifierMainComponent);
TAG(CityBuilderDataComponent, Marks::SharedDataComponent);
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

TAG(CollectableBuildingComponent, Marks::IdentifierComponent);
TAG(CollectableItemComponent, Marks::IdentifierMainComponent);
TAG(CollectableUnlockedEvent, Marks::EventComponent);
TAG(CollectableUpgradedEvent, Marks::EventComponent);
TAG(CollectionPartsChangedEvent, Marks::EventComponent);
TAG(CollectableUnlockedState, Marks::None);

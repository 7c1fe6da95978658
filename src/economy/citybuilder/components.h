#pragma once

// The home town. The catalogue has one entity per kind of building, its "preset"; a placed building is another entity
// with the same tag, which links to that one. Each placed building has a buff entity, and each building that is
// unlocked with parts has a collection item.

#include <string>

#include "core/components.h"
#include "economy/citybuilder/slots.h"
#include "engine/base/containers.h"

class AreasView;
class BuildingConfirmView;
class BuildingObject;
class BuildingView;
class CellView;
class ExpansionView;
class SceneTemplate;

// Buffs. A buff entity has a type, a level, value parameters and `AmountFloatComponent`. `LevelUpEvent` or
// `LevelUpState` on it works out its value and writes its modifier; `BuffRemoveEvent` destroys it.

enum class BuffType {
    None,
    IncreaseRegionIncome,
    DecreaseRegionUpgradeCosts,
    /// Has no effect.
    DecreaseResearchUpgradeCosts,
    DecreaseBuildingCosts,
};
ENUM(BuffType, None, IncreaseRegionIncome, DecreaseRegionUpgradeCosts, DecreaseResearchUpgradeCosts,
     DecreaseBuildingCosts);

struct BuffTypeComponent {
    BuffType type = BuffType::None;
};
COMPONENT(BuffTypeComponent, Marks::IdentifierComponent, type);

/// An income buff is worth startValue + multiplicator * level, and a cost buff multiplicator ^ level.
struct MultiplicativeValueComponent {
    float startValue = 0;
    float multiplicator = 0;
};
COMPONENT(MultiplicativeValueComponent, Marks::SharedDataComponent, startValue, multiplicator);

// Which part of the modifier takes the value
TAG(AdditionalTypeComponent, Marks::None);
TAG(AdditiveTypeComponent, Marks::None);
TAG(MultiplicativeTypeComponent, Marks::None);

// Follow from the type, once the value has been worked out
TAG(DecreaseBuildingCostsBuffComponent, Marks::None);
TAG(DecreaseUpgradeCostsBuffComponent, Marks::None);
TAG(IncreaseIncomeBuffComponent, Marks::None);

/// The buff that the entity gives.
struct BuffPresetComponent {
    const EntityPreset* preset = nullptr;
};
COMPONENT(BuffPresetComponent, Marks::SharedDataComponent, preset);

TAG(BuffIdentifierComponent, Marks::None);
/// The buff's value is new.
TAG(BuffCreateEvent, Marks::EventComponent);
TAG(BuffRemoveEvent, Marks::EventComponent);

// The catalogue

enum class BuildingCategory { None, Simple, Special, Unique };
ENUM(BuildingCategory, None, Simple, Special, Unique);

/// The landmarks, which are also where business trips go.
enum class BuildingUniqueType { None, SanFrancisco, London, Paris, NY };
ENUM(BuildingUniqueType, None, SanFrancisco, London, Paris, NY);

/// Only a preset has it, not the buildings placed from it.
struct BuildingComponent {
    std::string buildingDataName;
    BuildingCategory buildingCategory = BuildingCategory::None;
};
COMPONENT(BuildingComponent, Marks::IdentifierMainComponent, buildingDataName, buildingCategory);

/// Shared by a building's preset, every building placed from it, and their buffs.
struct BuildingTagComponent {
    std::string value;
};
COMPONENT(BuildingTagComponent, Marks::IdentifierComponent, value);

struct BuildingUniqueTypeComponent {
    BuildingUniqueType buildingUniqueType = BuildingUniqueType::None;
};
COMPONENT(BuildingUniqueTypeComponent, Marks::IdentifierComponent, buildingUniqueType);

struct BuildingCellsInfoComponent {
    /// The cells that it counts as and pays for.
    int cellsNumber = 0;
    CellsFillType cellsFillType = CellsFillType::One;
};
COMPONENT(BuildingCellsInfoComponent, Marks::SharedDataComponent, cellsNumber, cellsFillType);

/// The template has a `BuildingView`.
struct BuildingTemplateComponent {
    const SceneTemplate* viewTemplate = nullptr;
};
COMPONENT(BuildingTemplateComponent, Marks::SharedDataComponent, viewTemplate);

struct BuildingDataComponent {
    const BuildingObject* buildingData = nullptr;
};
COMPONENT(BuildingDataComponent, Marks::SharedDataComponent, buildingData);

struct BuildingBuffComponent {
    const EntityPreset* buffPreset = nullptr;
};
COMPONENT(BuildingBuffComponent, Marks::SharedDataComponent, buffPreset);

TAG(BuildingCategoryComponent, Marks::None);
/// Some bought expansion has room for it.
TAG(CanBePlacedState, Marks::None);
/// The player can pay for it.
TAG(CanBuyState, Marks::None);
TAG(BuildingStateChangedEvent, Marks::EventComponent);
/// On a preset: starts placing a new building.
TAG(CreateBuildingEvent, Marks::EventComponent);

// The city-builder entity

struct CityBuilderComponent {
    /// The price of a cell, by the number of cells that simple buildings cover.
    SharedList<double> costGrades;
};
COMPONENT(CityBuilderComponent, Marks::SharedDataComponent | Marks::IdentifierMainComponent, costGrades);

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

/// The tags of the buildings that money buys, in the catalogue's order.
struct SimpleBuildingsListComponent {
    SharedList<std::string> values;
};
COMPONENT(SimpleBuildingsListComponent, Marks::SharedDataComponent, values);

/// Buildings that are unlocked with parts: the catalogue, or those that a reward of parts chooses from.
struct SpecialBuildingsListComponent {
    SharedList<const EntityPreset*> presets;
};
COMPONENT(SpecialBuildingsListComponent, Marks::SharedDataComponent, presets);

// Placed buildings. `IndexComponent` is the expansion, and `EntityRefComponent` the preset.

/// The pivot cell.
struct CellPositionComponent {
    IntVector2 position;
};
COMPONENT(CellPositionComponent, Marks::None, position);

/// Where the building stood when its move began.
struct CellPositionShapshotComponent {
    int expansionIndex = 0;
    IntVector2 position;
};
COMPONENT(CellPositionShapshotComponent, Marks::None, expansionIndex, position);

struct BuildingViewComponent {
    Ref<BuildingView> view;
};
COMPONENT(BuildingViewComponent, Marks::SharedDataComponent, view);

/// On a placed building and on its collection item: the buff.
struct BuildingBuffRefEntityComponent {
    EntityHandle entity;
};
COMPONENT(BuildingBuffRefEntityComponent, Marks::SharedDataComponent, entity);

/// Applied at least once.
TAG(BuildedState, Marks::None);
TAG(BuffedState, Marks::None);
/// It follows the cells that the player chooses, and covers none.
TAG(BuildingMoveState, Marks::None);
/// New, and not applied yet.
TAG(SelectedBuildingState, Marks::None);
/// Created in this pass.
TAG(NewestBuildingState, Marks::None);

/// Ends the move where the building is. Whoever adds it has made sure that the building fits there.
struct BuildingApplyEvent {
    Ref<CellView> cellView;
};
COMPONENT(BuildingApplyEvent, Marks::EventComponent | Marks::SharedDataComponent | Marks::AutoInitFilter, cellView);

/// Ends the move: a new building goes, and a placed one returns to its place.
TAG(BuildingCancelEvent, Marks::EventComponent);
TAG(BuildingRemoveEvent, Marks::EventComponent);
/// The player has tapped it.
TAG(BuildingSelectedEvent, Marks::EventComponent);
TAG(StartBuildingMovementEvent, Marks::EventComponent);

struct BuildingConfirmViewComponent {
    Ref<BuildingConfirmView> view;

    void Copy(const BuildingConfirmViewComponent& other) { view = other.view; }
};
COMPONENT(BuildingConfirmViewComponent, Marks::SharedDataComponent, view);

// Expansions, which are bought in the order of their `IndexComponent`. One more entity, without an index, holds the
// progress: its level is the index of the last one bought, and its `EntityRefComponent` the next for sale.

TAG(ExpansionComponent, Marks::IdentifierMainComponent);
/// Bought.
TAG(UnlockedState, Marks::None);

/// Rebuilt at every start from the view and the placed buildings.
struct ExpansionSlotMatrixComponent {
    SlotMatrix matrix;
};
COMPONENT(ExpansionSlotMatrixComponent, Marks::SharedDataComponent, matrix);

struct ExpansionSlotsAmountComponent {
    int amount = 0;
};
COMPONENT(ExpansionSlotsAmountComponent, Marks::SharedDataComponent, amount);

struct ExpansionViewComponent {
    Ref<ExpansionView> view;

    void Copy(const ExpansionViewComponent& other) { view = other.view; }
};
COMPONENT(ExpansionViewComponent, Marks::SharedDataComponent | Marks::UnSavableComponent, view);

/// On the progress entity: the cells of all bought expansions.
struct SlotsAmountComponent {
    int freeAmount = 0;
    int totalAmount = 0;
};
COMPONENT(SlotsAmountComponent, Marks::SharedDataComponent, freeAmount, totalAmount);

/// On an expansion: the player has touched one of its cells.
struct CellSelectedEvent {
    CellPositionComponent cellPosition;
};
COMPONENT(CellSelectedEvent, Marks::EventComponent, cellPosition);

// Collections. An item's level is 0 until it is unlocked and ends at `maxLevel` itself, or never if that is 0.
// `AmountIntComponent` holds its parts, `CostIntComponent` the price of a level and `EntityRefComponent` its preset.

TAG(CollectableItemComponent, Marks::IdentifierMainComponent);

/// The tag of the building whose parts these are.
struct CollectableBuildingComponent {
    std::string value;
};
COMPONENT(CollectableBuildingComponent, Marks::IdentifierComponent, value);

/// On a collection item, the placed building; on a reward of parts, the preset.
struct BuildingRefEntityComponent {
    EntityHandle entity;
};
COMPONENT(BuildingRefEntityComponent, Marks::SharedDataComponent, entity);

TAG(CollectableUnlockedState, Marks::None);
/// Raised once in an item's life.
TAG(CollectableUnlockedEvent, Marks::EventComponent);
TAG(CollectableUpgradedEvent, Marks::EventComponent);
/// Parts have arrived. It buys at most one level.
TAG(CollectionPartsChangedEvent, Marks::EventComponent);

// The area grid, which expansions have replaced. No system of the city builder uses these.

struct AreasComponent {
    Ref<AreasView> areasView;

    void Copy(const AreasComponent& other) { areasView = other.areasView; }
};
COMPONENT(AreasComponent, Marks::SharedDataComponent, areasView);

struct BuildingCellInfoComponent {
    int areaId = 0;
    int cellX = 0;
    int cellZ = 0;
    IntVector2 position;
};
COMPONENT(BuildingCellInfoComponent, Marks::None, areaId, cellX, cellZ, position);

TAG(BuilderState, Marks::None);
TAG(CanBeDroppedState, Marks::None);
TAG(CellSelectedState, Marks::None);
TAG(ApplyBuildingMoveEvent, Marks::EventComponent);
TAG(BuilderStateChangedEvent, Marks::EventComponent);
TAG(BuildingCellChangedEvent, Marks::EventComponent | Marks::SharedDataComponent);
TAG(BuildingCostChangedEvent, Marks::EventComponent);
TAG(CityBuilderChangedEvent, Marks::EventComponent);
TAG(EnableBuilderEvent, Marks::EventComponent | Marks::SharedDataComponent);
TAG(EnableBuildingMoveEvent, Marks::EventComponent);
TAG(OpenAreaEvent, Marks::EventComponent);
TAG(StartBuildEvent, Marks::EventComponent | Marks::SharedDataComponent);

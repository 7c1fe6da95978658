#pragma once

// A trading city is a family of entities that share one `TradingCityTypeIdentifierComponent`: the trading city itself,
// its factory, its city, its transport lines with their vehicles, and the delivery part that sums the lines.
// The factory, the city and each line are upgradable parts; the weakest of factory, city and delivery sets the pace.

#include <string>

#include "core/components.h"
#include "engine/base/containers.h"
#include "engine/base/integers.h"

class SceneTemplate;
class TrainView;

// Identity and links

/// One bit each. A later city has the greater value.
enum class TradingCityType {
    None = 0,
    City1 = 1,
    City2 = 2,
    City3 = 4,
    City4 = 8,
    City5 = 16,
    City6 = 32,
    City7 = 64,
    City8 = 128,
    City9 = 256,
    City10 = 512,
};
ENUM(TradingCityType, None, City1, City2, City3, City4, City5, City6, City7, City8, City9, City10);
inline constexpr int tradingCityCount = 10;

enum class TransportType { None, Car, Train, Ship };
ENUM(TransportType, None, Car, Train, Ship);

enum class VehicleType { None, One, Two };
ENUM(VehicleType, None, One, Two);

enum class VehicleDirectionType { ToWarehouse, ToCity };
ENUM(VehicleDirectionType, ToWarehouse, ToCity);

/// On every entity of a family, and on modifiers that aim at one city.
struct TradingCityTypeIdentifierComponent {
    TradingCityType type = TradingCityType::None;

    bool operator==(const TradingCityTypeIdentifierComponent&) const = default;
};
COMPONENT(TradingCityTypeIdentifierComponent, Marks::IdentifierComponent | Marks::IdentifierStatComponent, type);

/// Names a city without making the entity one of its family.
struct TradingCityTypeComponent {
    TradingCityType type = TradingCityType::None;
};
COMPONENT(TradingCityTypeComponent, Marks::None, type);

/// Put at start on every entity of a family but the trading city itself.
struct TradingCityRefComponent {
    EntityHandle tradingCityEntity;
};
COMPONENT(TradingCityRefComponent, Marks::SharedDataComponent, tradingCityEntity);

/// On a transport line and on each of its vehicles.
struct TransportTypeComponent {
    TransportType transportType = TransportType::None;

    bool operator==(const TransportTypeComponent&) const = default;
};
COMPONENT(TransportTypeComponent, Marks::IdentifierComponent, transportType);

/// Which vehicle of its line. On a modifier, `None` means any.
struct VehicleTypeComponent {
    VehicleType vehicleType = VehicleType::None;
};
COMPONENT(VehicleTypeComponent, Marks::IdentifierComponent | Marks::IdentifierStatComponent, vehicleType);

TAG(FactoryComponent, Marks::IdentifierMainComponent | Marks::AutoInitFilter);
TAG(CityComponent, Marks::IdentifierMainComponent | Marks::AutoInitFilter);
TAG(TransportComponent, Marks::IdentifierMainComponent);
TAG(VehicleComponent, Marks::IdentifierMainComponent | Marks::AutoInitFilter);
TAG(DeliveryComponent, Marks::IdentifierMainComponent);
TAG(CityTypeComponent, Marks::IdentifierComponent);
TAG(FactoryTypeComponent, Marks::IdentifierComponent);

// The trading city as a whole

/// No system reads the starting cost, the multiplier, the growth rate or the formula: prices come from the tables.
struct TradingCityComponent {
    double startingCost = 0;
    double multiplierCost = 0;
    double costGrowthRate = 0;
    /// The price of opening the city.
    double factoryCost = 0;
    std::string costFormula;
    /// The lengths, in levels, of the quality steps of each part. They sum to more than any part's `maxLevel`.
    SharedList<int> qualityLevelFrequencies;
};
COMPONENT(TradingCityComponent, Marks::SharedDataComponent | Marks::IdentifierMainComponent | Marks::AutoInitFilter,
          startingCost, multiplierCost, costGrowthRate, factoryCost, costFormula, qualityLevelFrequencies);

/// For designers; no system reads it.
struct TradingCityParamsComponent {
    SharedList<double> totalProductivityLevels;
};
COMPONENT(TradingCityParamsComponent, Marks::SharedDataComponent | Marks::UnSavableComponent, totalProductivityLevels);

struct CargoIconComponent {
    const Sprite* icon = nullptr;
};
COMPONENT(CargoIconComponent, Marks::SharedDataComponent, icon);

/// Money per minute: of one trading city or, on the global entity, of all that are bought.
struct ProductionComponent {
    double production = 0;
};
COMPONENT(ProductionComponent, Marks::Amount, NOT_NEGATIVE(production));
TAG(ProductionChangedEvent, Marks::EventComponent);

/// Asks to open the trading city that carries it. Ignored when the money is short.
TAG(BuyFactoryEvent, Marks::EventComponent | Marks::AutoInitFilter);
TAG(FactoryBoughtState, Marks::None);

/// Its entity gets `ProgressionUnlockedState`, for good, once this city or a later one is bought.
struct CityProgression {
    TradingCityType type = TradingCityType::None;
};
COMPONENT(CityProgression, Marks::None, type);
TAG(ProgressionUnlockedState, Marks::None);

// Upgradable parts

/// `levelIndex` runs from -1, not bought, to `maxLevel` - 1. The player sees it counted from 1. Other features count
/// their own way, but none beyond `maxLevel`; one that holds 0 there sets no end.
struct LevelComponent {
    int levelIndex = 0;
    int implementationLevelIndex = 0;
    int maxLevel = 0;

    /// The level as the player sees it; also the index of the next one.
    int Number() const { return SaturatingAdd(levelIndex, 1); }
    bool IsLast() const { return levelIndex >= maxLevel - 1; }
};
COMPONENT(LevelComponent, Marks::None, LEVEL_UP_TO(levelIndex, -1, maxLevel), implementationLevelIndex,
          NOT_NEGATIVE(maxLevel));

/// By level index: the base price of reaching it.
struct CostLevelsComponent {
    SharedList<double> costLevels;
};
COMPONENT(CostLevelsComponent, Marks::SharedDataComponent, costLevels);

struct ProductivityLevelsComponent {
    /// A transport line: it reaches the bottleneck only through the delivery part.
    bool isDelivery = false;
    /// By level index.
    SharedList<double> productivityLevels;
};
COMPONENT(ProductivityLevelsComponent, Marks::SharedDataComponent, isDelivery, productivityLevels);

/// Cargo per second. On a trading city, that of its bottleneck.
struct ProductivityComponent {
    double productivity = 0;
};
COMPONENT(ProductivityComponent, Marks::None, NOT_NEGATIVE(productivity));
TAG(ProductivityChangedEvent, Marks::EventComponent);

/// The part's quality step, and the length of that step in levels.
struct QualityLevelComponent {
    int frequency = 0;
    int qualityLevelIndex = 0;
};
COMPONENT(QualityLevelComponent, Marks::None, NOT_NEGATIVE(frequency), NOT_NEGATIVE(qualityLevelIndex));

/// The quality step that holds a level, counted as the player sees it, given the trading city's step lengths. The
/// last step has no end. Every reader of the steps asks here, so that the parts, their rewards and their chime agree.
QualityLevelComponent QualityStepAt(const SharedList<int>& stepLengths, int level);

/// Granted for leaving that step.
struct QualityLevelReward {
    int qualityLevelIndex = 0;
    const EntityPreset* reward = nullptr;
};
RECORD(QualityLevelReward, qualityLevelIndex, reward);

struct QualityRewardsComponent {
    SharedList<QualityLevelReward> rewards;
};
COMPONENT(QualityRewardsComponent, Marks::SharedDataComponent | Marks::UnSavableComponent, rewards);

/// Asks for the next level. Ignored when the money is short.
TAG(UpgradeEvent, Marks::EventComponent);
/// The level has changed, or what follows from it is to be worked out again, as at every start.
TAG(LevelUpEvent, Marks::EventComponent | Marks::AutoInitFilter);
TAG(MaxUpgradeState, Marks::None);
TAG(TradingCityPartMaxUpgradedEvent, Marks::EventComponent);
/// Buying the factory leaves this part locked; buying its first level unlocks it.
TAG(NeedBuyComponent, Marks::RemoveInLoading);
TAG(ImplementationLevel, Marks::None);

// Cargo and income

/// A cargo stock: a warehouse, a city's store or a vehicle's load. Only the cargo events change `amount`.
struct CapacityComponent {
    double maxCapacity = 0;
    double amount = 0;
};
COMPONENT(CapacityComponent, Marks::Amount, NOT_NEGATIVE(maxCapacity), NOT_NEGATIVE(amount));
TAG(CapacityChangedEvent, Marks::EventComponent);

/// The stock grows to hold this many of the largest vehicle load of its city. It never shrinks.
struct CapacityLimitFromVehicleComponent {
    float coefficientVehicleCapacity = 0;
};
COMPONENT(CapacityLimitFromVehicleComponent, Marks::None, NOT_NEGATIVE(coefficientVehicleCapacity));

struct CargoAddedEvent {
    double value = 0;
};
COMPONENT(CargoAddedEvent, Marks::EventComponent | Marks::AutoInitFilter, value);

struct CargoRemovedEvent {
    double value = 0;
};
COMPONENT(CargoRemovedEvent, Marks::EventComponent, value);

/// Money that waits at a city. Present only while there is some.
struct CollectComponent {
    double amount = 0;
};
COMPONENT(CollectComponent, Marks::Currency, amount);
/// Asks to move the city's waiting money into the wallet.
TAG(CollectEvent, Marks::EventComponent | Marks::AutoInitFilter);
TAG(CollectChangedEvent, Marks::EventComponent);

// Vehicles

/// The two stops as fractions of the path. The warehouse comes first.
struct VehicleStopPointsComponents {
    Dictionary<VehicleDirectionType, float> points;
};
COMPONENT(VehicleStopPointsComponents, Marks::SharedDataComponent, points);

/// The stop that the vehicle makes for next.
struct VehicleDirectionComponent {
    VehicleDirectionType vehicleDirectionType = VehicleDirectionType::ToWarehouse;
};
COMPONENT(VehicleDirectionComponent, Marks::None, vehicleDirectionType);

/// The vehicle is in service from this level index of its line.
struct TransportLevelLockComponent {
    int levelIndex = 0;
};
COMPONENT(TransportLevelLockComponent, Marks::None, levelIndex);
/// Out of service: its line's level is too low.
TAG(TransportLevelLockState, Marks::RemoveInLoading);

// A vehicle that is not moving is in one of these. The factory or city that serves it shares `LoadingState` or
// `UnloadingState`, which keeps other vehicles waiting.
TAG(WaitLoadingState, Marks::UnSavableComponent);
TAG(LoadingState, Marks::UnSavableComponent);
TAG(WaitUnloadingState, Marks::UnSavableComponent);
TAG(UnloadingState, Marks::UnSavableComponent);
TAG(LoadingChangedEvent, Marks::EventComponent);
TAG(UnloadingChangedEvent, Marks::EventComponent);

// Looks that change with the level. A `level` here is counted as the player sees it.

struct CityProgressionLevel {
    int level = 0;
    Ref<SceneObject> view;
};
RECORD(CityProgressionLevel, level, view);

struct CityViewProgressionListComponent {
    SharedList<CityProgressionLevel> progression;

    void Copy(const CityViewProgressionListComponent& other) { progression = other.progression; }
};
COMPONENT(CityViewProgressionListComponent, Marks::SharedDataComponent | Marks::UnSavableComponent, progression);

struct VehicleProgressionLevel {
    int level = 0;
    const SceneTemplate* viewTemplate = nullptr;
    const Sprite* icon = nullptr;
};
RECORD(VehicleProgressionLevel, level, viewTemplate, icon);

/// The looks of one transport type in every city, by rising level from 0.
struct VehicleViewProgressionListComponent {
    SharedList<VehicleProgressionLevel> progression;
};
COMPONENT(VehicleViewProgressionListComponent, Marks::SharedDataComponent, progression);

/// On a transport line: the present look of its vehicles.
struct VehicleViewTemplateComponent {
    const SceneTemplate* viewTemplate = nullptr;
};
COMPONENT(VehicleViewTemplateComponent, Marks::SharedDataComponent, viewTemplate);

struct TrainViewComponent {
    Ref<TrainView> trainView;

    void Copy(const TrainViewComponent& other) { trainView = other.trainView; }
};
COMPONENT(TrainViewComponent, Marks::SharedDataComponent | Marks::UnSavableComponent, trainView);

/// Asks to choose a city's model, or to show a line's template.
TAG(ViewProgressionChangeEvent, Marks::EventComponent);

// The wallet, on the global entity. Whoever changes a balance adds its change event there.

struct MoneyComponent {
    double money = 0;
};
COMPONENT(MoneyComponent, Marks::Currency, money);
TAG(MoneyChangedEvent, Marks::EventComponent | Marks::AutoInitFilter);

struct DiamondsComponent {
    int diamonds = 0;
};
COMPONENT(DiamondsComponent, Marks::Currency, diamonds);
TAG(DiamondsChangedEvent, Marks::EventComponent);

struct ResearchPointComponent {
    double researchPoint = 0;
};
COMPONENT(ResearchPointComponent, Marks::Currency, researchPoint);
TAG(ResearchPointChangedEvent, Marks::EventComponent);

/// The currency of the special project, which quests pay.
struct SPCurrencyComponent {
    int amount = 0;
};
COMPONENT(SPCurrencyComponent, Marks::Currency, amount);
TAG(SPCurrencyChangedEvent, Marks::EventComponent);

/// The sum of the wallet's decreases since the game was launched, counted net per pass.
struct MoneySpentComponent {
    double lastMoney = 0;
    double moneySpent = 0;
};
COMPONENT(MoneySpentComponent, Marks::UnSavableComponent, lastMoney, moneySpent);

// On any entity, these two pay into the wallet

struct AddMoneyEvent {
    double value = 0;
};
COMPONENT(AddMoneyEvent, Marks::EventComponent, value);

struct AddDiamondsEvent {
    int value = 0;
};
COMPONENT(AddDiamondsEvent, Marks::EventComponent, value);

// Offline income

TAG(OfflineComponent, Marks::IdentifierMainComponent);

/// Money earned while away, until it is collected.
struct OfflineIncomeState {
    double offlineIncome = 0;
};
COMPONENT(OfflineIncomeState, Marks::Currency, offlineIncome);

/// On the global entity: the last offline income that was collected.
struct LastOfflineIncomeComponent {
    double offlineIncome = 0;
};
COMPONENT(LastOfflineIncomeComponent, Marks::Currency, offlineIncome);

/// Income waits: show it to the player.
TAG(OfflineIncomeEvent, Marks::EventComponent);
/// On any entity: asks to collect it.
TAG(OfflineIncomeCollectEvent, Marks::EventComponent);
/// The player has chosen to double it with a video.
TAG(OfflineIncomeDoubleState, Marks::None);

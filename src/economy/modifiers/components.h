#pragma once

// A stat is a number that bonuses can change. A bonus is an entity of its own with that stat's modifier record and,
// to narrow it to a city or a vehicle, stat identifiers. Whoever changes a modifier adds the stat's change event.

#include <optional>

#include "engine/ecs/component.h"

/// Every stat counts something that is never below zero: a price, a rate, a speed, minutes.
struct IStatComponent {
    /// Without bonuses.
    double Value = 0;
    /// With them. Only the stat's modifier handler writes it.
    double CurrentValue = 0;
};

/// CurrentValue = sum of additional + (1 + sum of additive) * product of multiplicative * Value, and never below zero.
/// A factor is never below zero either; a sum may be.
struct IModifierComponent {
    std::optional<double> MultiplicativeValue;
    std::optional<double> AdditiveValue;
    std::optional<double> AdditionalValue;
};

#define STAT(Type, marks)            \
    struct Type : IStatComponent {}; \
    COMPONENT(Type, (marks) | Marks::Amount, NOT_NEGATIVE(Value), NOT_NEGATIVE(CurrentValue))

#define MODIFIER(Type)                   \
    struct Type : IModifierComponent {}; \
    COMPONENT(Type, Marks::Amount, NOT_NEGATIVE(MultiplicativeValue), AdditiveValue, AdditionalValue)

/// Scene units per second along a path.
STAT(SpeedComponent, Marks::None);
MODIFIER(SpeedModifierComponent);
TAG(SpeedChangedEvent, Marks::EventComponent);

/// The price of a part's next level.
STAT(UpgradeCostComponent, Marks::PreSaveRoundComponentValue(3));
MODIFIER(UpgradeCostModifierComponent);
TAG(UpgradeCostChangedEvent, Marks::EventComponent);

/// Cargo that a factory makes per cycle.
STAT(CargoGeneratorComponent, Marks::None);
MODIFIER(CargoGeneratorModifierComponent);
TAG(CargoGeneratorChangedEvent, Marks::EventComponent);

/// Cargo that a city uses per cycle.
STAT(CargoConsumerComponent, Marks::None);
MODIFIER(CargoConsumerModifierComponent);
TAG(CargoConsumerChangedEvent, Marks::EventComponent);

/// Money per unit of cargo.
STAT(CargoCostComponent, Marks::None);
MODIFIER(CargoCostModifierComponent);
TAG(CargoCostChangedEvent, Marks::EventComponent);

/// A second factor on the price of cargo, for passing bonuses. It does not count towards production.
STAT(CargoCostTempComponent, Marks::None);
MODIFIER(CargoCostTempModifierComponent);
TAG(CargoCostTempChangedEvent, Marks::EventComponent);

/// How fast research points accrue.
STAT(ResearchPointGeneratorSpeedComponent, Marks::None);
MODIFIER(ResearchPointGeneratorSpeedModifierComponent);
TAG(ResearchPointGeneratorSpeedChangedEvent, Marks::EventComponent);

/// The most minutes away that earn income.
STAT(OfflineIncomeComponent, Marks::None);
MODIFIER(OfflineIncomeModifierComponent);
TAG(OfflineIncomeChangedEvent, Marks::EventComponent);

/// The price of one cell of a simple building.
STAT(SimpleBuildingBasicCostComponent, Marks::None);
MODIFIER(SimpleBuildingBasicCostModifierComponent);
TAG(SimpleBuildingBasicCostChangedEvent, Marks::EventComponent);

#undef STAT
#undef MODIFIER

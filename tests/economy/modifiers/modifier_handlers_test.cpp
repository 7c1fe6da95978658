/*
 * Checks how modifier entities change the current value of a stat, with speed as the example. One
 * test fixes the arithmetic, the other which stats a modifier reaches through the identifier
 * components beside it. A stat is worked out when it is new or when a change event is raised, so
 * adding a modifier alone does nothing to existing ones.
 */
#include "economy/trading/trading_fixture.h"

namespace {

using Modifiers = TradingTest;

TEST_F(Modifiers, CombineIntoTheCurrentValue) {
    // Additive values are summed onto 1 and multiplicative ones multiplied: 100 * (1 + 0.5 + 0.5)
    // * 2 * 3 = 1200. The additional value is added after the additive factor, 100 * 0.5 + 20 =
    // 70. A sum of exactly -1 leaves the value at 100, while -3 ends at 0.
    const struct {
        std::vector<IModifierComponent> modifiers;
        double expected;
    } cases[] = {
        {{}, 100},
        {{{}}, 100},
        {{{.AdditiveValue = 0.5}, {.MultiplicativeValue = 2}}, 300},
        {{{.AdditiveValue = 0.5}, {.AdditiveValue = 0.5}, {.MultiplicativeValue = 2}, {.MultiplicativeValue = 3}},
         1200},
        {{{.AdditiveValue = -0.5}, {.AdditionalValue = 20}}, 70},
        {{{.AdditiveValue = -1}}, 100},
        {{{.MultiplicativeValue = 0}}, 0},
        // No stat counts anything below zero.
        {{{.AdditionalValue = -150}}, 0},
        {{{.AdditiveValue = -3}}, 0},
        // Nor anything beyond the largest number, which no save could hold.
        {{{.MultiplicativeValue = 1e200}, {.MultiplicativeValue = 1e200}}, std::numeric_limits<double>::max()},
    };
    for (const auto& [modifiers, expected] : cases) {
        std::vector<EntityHandle> bonuses;
        for (const IModifierComponent& modifier : modifiers) bonuses.push_back(Spawn(SpeedModifierComponent{modifier}));
        // A new stat needs no event.
        const EntityHandle mover = Spawn(SpeedComponent{{.Value = 100}});
        Pass();
        EXPECT_EQ(mover.Get<SpeedComponent>().CurrentValue, expected);
        // A bonus left behind would also act on the mover of the next case.
        for (const EntityHandle bonus : bonuses) bonus.Destroy();
    }
}

TEST_F(Modifiers, ReachOnlyTheStatsThatTheirIdentifiersName) {
    using CityId = TradingCityTypeIdentifierComponent;
    const auto times = [](double factor) { return SpeedModifierComponent{{.MultiplicativeValue = factor}}; };
    const auto factorOn = [](EntityHandle entity) {
        return entity.Get<SpeedComponent>().CurrentValue / entity.Get<SpeedComponent>().Value;
    };
    const EntityHandle visitor = Spawn(SpeedComponent{{.Value = 1}});
    Pass();

    // The factors are distinct primes, so a product tells exactly which modifiers took part. An
    // identifier of None matches any value of its kind, but the stat must carry that kind: the
    // visitor has no city and gets only the 2.
    Spawn(times(2));
    Spawn(times(3), CityId{TradingCityType::None});
    Spawn(times(5), CityId{TradingCityType::City1}, VehicleTypeComponent{VehicleType::None});
    const EntityHandle last = Spawn(times(7), CityId{TradingCityType::City1}, VehicleTypeComponent{VehicleType::Two});
    Pass();
    EXPECT_EQ(factorOn(visitor), 1) << "nothing has announced a change yet";

    // One event on a single modifier brings in all four, for every speed.
    Raise<SpeedChangedEvent>(last);
    EXPECT_DOUBLE_EQ(factorOn(visitor), 2);
    EXPECT_DOUBLE_EQ(factorOn(Vehicle(2, "Car", "Two")), 2 * 3);
    EXPECT_DOUBLE_EQ(factorOn(Vehicle(1, "Car", "One")), 2 * 3 * 5);
    EXPECT_DOUBLE_EQ(factorOn(Vehicle(1, "Car", "Two")), 2 * 3 * 5 * 7);
}

}  // namespace

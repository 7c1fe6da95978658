/*
 * Checks what a purchase does to the numbers: price, lock, level, productivity, batch, production
 * and reward. Most tests open a city with a fortune and jump to the level of interest, while those
 * about prices set the wallet to the exact sum so that a refusal can be told from a sale. Raising
 * an event also runs a pass, so results can be read right after it. Level indices start at 0 for
 * level 1, and -1 means that no level has been bought.
 */
#include "economy/trading/trading_fixture.h"

namespace {

using Upgrades = TradingTest;

double ProductivityOf(EntityHandle entity) {
    return entity.Get<ProductivityComponent>().productivity;
}

TEST_F(Upgrades, AFactoryTakesItsFullPriceAndOpensAllButTheOptionalLines) {
    const double price = TradingCity(2).Get<TradingCityComponent>().factoryCost;
    // One short of the price must change neither the wallet nor the lock; the exact price must
    // then be enough and leave nothing.
    Money() = price - 1;
    Raise<BuyFactoryEvent>(TradingCity(2));
    EXPECT_EQ(Money(), price - 1);
    EXPECT_TRUE(TradingCity(2).Has<LockComponent>());

    Money() = price;
    Raise<BuyFactoryEvent>(TradingCity(2));
    EXPECT_EQ(Money(), 0);
    for (const EntityHandle open : {TradingCity(2), Factory(2), Town(2), Line(2, "Car"), Vehicle(2, "Car", "One")}) {
        EXPECT_FALSE(open.Has<LockComponent>());
    }
    for (const EntityHandle shut : {Line(2, "Train"), Vehicle(2, "Train", "One"), Vehicle(2, "Car", "Two"), Town(1)}) {
        EXPECT_TRUE(shut.Has<LockComponent>());
    }
    const double production = TradingCity(2).Get<ProductionComponent>().production;
    EXPECT_GT(production, 0);
    // With a single city open, the total has to equal that city's own production.
    EXPECT_EQ(Global().Get<ProductionComponent>().production, production);
}

TEST_F(Upgrades, ALevelCostsItsDiscountedPriceAndSetsTheNextPriceAndTheBatch) {
    Open(1);
    const EntityHandle factory = Factory(1);
    const auto& costs = factory.Get<CostLevelsComponent>().costLevels;
    // The modifier is an entity of its own, and the event on it makes the prices be worked out
    // again.
    Raise<UpgradeCostChangedEvent>(Spawn(UpgradeCostModifierComponent{{.MultiplicativeValue = 0.5}}));

    // The factory stands at index 0, so the next level costs costs[1]. If that were 40, the halved
    // price would be 20: 19.999 is refused, 20 is taken whole, and the price of the level after it
    // is halved as well.
    Money() = costs[1] / 2 - 0.001;
    Raise<UpgradeEvent>(factory);
    EXPECT_EQ(factory.Get<LevelComponent>().levelIndex, 0);

    Money() = costs[1] / 2;
    Raise<UpgradeEvent>(factory);
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(factory.Get<UpgradeCostComponent>().CurrentValue, costs[2] / 2);
    EXPECT_EQ(ProductivityOf(factory), factory.Get<ProductivityLevelsComponent>().productivityLevels[1]);
    // A batch is what the factory makes in one processing time: at 5 a second and 2 s, 10 pieces.
    EXPECT_EQ(factory.Get<CargoGeneratorComponent>().CurrentValue,
              ProductivityOf(factory) * factory.Get<ProcessingComponent>().processingTime);
}

TEST_F(Upgrades, TheWeakestOfFactoryTownAndAllLinesTogetherSetsTheProduction) {
    Open(2);
    // Production follows the smallest of three figures: factory, town and the sum of the lines.
    // With 9, 8 and 2 + 3 it would be 5. The levels are raised in turn so that each of the three
    // becomes the smallest once.
    UpgradeTo(Factory(2), 100);
    UpgradeTo(Town(2), 90);
    UpgradeTo(Line(2, "Train"), 1);
    EXPECT_EQ(ProductivityOf(TradingCity(2)), ProductivityOf(Line(2, "Car")) + ProductivityOf(Line(2, "Train")));
    UpgradeTo(Line(2, "Train"), 200);
    EXPECT_EQ(ProductivityOf(TradingCity(2)), ProductivityOf(Town(2)));
    UpgradeTo(Town(2), 200);
    EXPECT_EQ(ProductivityOf(TradingCity(2)), ProductivityOf(Factory(2)));

    Raise<CargoCostChangedEvent>(Spawn(CargoCostModifierComponent{{.MultiplicativeValue = 2}}));
    // Productivity is per second and production per minute, hence the 60. A productivity of 3 at a
    // doubled price of 5 would show 3 * 2 * 5 * 60 = 1,800.
    EXPECT_DOUBLE_EQ(Global().Get<ProductionComponent>().production,
                     ProductivityOf(Factory(2)) * 2 * TradingCity(2).Get<CargoCostComponent>().Value * 60);
}

TEST_F(Upgrades, LeavingAQualityStepPaysItsRewardOnce) {
    Open(1);
    const auto diamonds = [this] { return Global().Get<DiamondsComponent>().diamonds; };
    const int before = diamonds();
    // Level 9 is the last of the first quality step and pays nothing yet; reaching level 10 moves
    // to the next step and pays.
    UpgradeTo(Factory(1), 9);
    EXPECT_EQ(Factory(1).Get<QualityLevelComponent>().qualityLevelIndex, 0);
    EXPECT_EQ(diamonds(), before);

    UpgradeTo(Factory(1), 10);
    EXPECT_EQ(Factory(1).Get<QualityLevelComponent>().qualityLevelIndex, 1);
    const int paid = diamonds();
    EXPECT_GT(paid, before);

    Restart();
    // Loading a level that lies past the step must not pay the reward again, nor must the next
    // purchase.
    UpgradeTo(Factory(1), 11);
    EXPECT_EQ(diamonds(), paid);
}

TEST_F(Upgrades, EndAtTheLastLevel) {
    Open(1);
    const int last = Town(1).Get<LevelComponent>().maxLevel;
    UpgradeTo(Town(1), last - 1);
    EXPECT_FALSE(Town(1).Has<MaxUpgradeState>());
    Raise<UpgradeEvent>(Town(1));
    EXPECT_TRUE(Town(1).Has<MaxUpgradeState>());
    // One upgrade more than there are levels has to leave the level where it is.
    Raise<UpgradeEvent>(Town(1));
    EXPECT_EQ(Town(1).Get<LevelComponent>().Number(), last);
}

TEST_F(Upgrades, ASavedLevelBeyondTheTablesIsClamped) {
    Open(1);
    const int last = Line(1, "Car").Get<LevelComponent>().maxLevel;
    // Both numbers are out of range: one more step from the largest int would overflow, and the
    // saved maximum is too high as well, so the limit has to come from the tables and not from the
    // save.
    Line(1, "Car").Set(LevelComponent{.levelIndex = std::numeric_limits<int>::max(), .maxLevel = last + 50});
    Town(1).Get<LevelComponent>().levelIndex = -9;
    Restart();
    Raise<UpgradeEvent>(Line(1, "Car"));
    EXPECT_EQ(Line(1, "Car").Get<LevelComponent>().Number(), last);
    EXPECT_TRUE(Line(1, "Car").Has<MaxUpgradeState>());
    // Anything below -1 comes back as -1, the index of a part without a level.
    EXPECT_EQ(Town(1).Get<LevelComponent>().levelIndex, -1);
}

}  // namespace

/*
 * Checks how money and diamonds move: additions and charges, income that gathers while the game is
 * closed, and the limits of both. Changes are asked for by putting event components on entities,
 * and a pass then settles them, so what lies in the same pass is summed. The later tests feed in
 * extreme, negative and invalid values and expect a balance that is finite and not below zero.
 */
#include "economy/research/components.h"
#include "economy/trading/trading_fixture.h"
#include "persistence/services/components.h"

namespace {

class Wallet : public TradingTest {
protected:
    EntityHandle Offline() { return Find("OfflineComponent"); }
    // Gives 0 both when no income is booked and when the state is absent, so a test need not tell
    // the two apart.
    double Waiting() {
        const auto* state = Offline().TryGet<OfflineIncomeState>();
        return state ? state->offlineIncome : 0;
    }
};

TEST_F(Wallet, AdditionsArePaidAndSpendingIsCountedNetPerPass) {
    const double money = Money();
    const int diamonds = Global().Get<DiamondsComponent>().diamonds;
    Spawn(AddMoneyEvent{-30}, AddDiamondsEvent{4});
    Spawn(AddMoneyEvent{20});
    // This pass nets -30 and 20 to -10, so 10 counts as spent, not 30. The 500 must come in a pass
    // of its own: in the same one the net would be +490 and nothing would count as spent.
    Pass();
    Raise(Spawn(), AddMoneyEvent{500});
    EXPECT_EQ(Money(), money + 490);
    EXPECT_EQ(Global().Get<DiamondsComponent>().diamonds, diamonds + 4);
    EXPECT_EQ(Global().Get<MoneySpentComponent>().moneySpent, 10);
}

TEST_F(Wallet, TimeWithTheGameClosedEarnsTheSavedProductionUntilItIsCollected) {
    driver.Away(600);
    EXPECT_EQ(Waiting(), 0) << "no city is open yet";

    Open(1);
    const double perMinute = Global().Get<ProductionComponent>().production;
    // 150 s with the game closed are 2.5 minutes of the production that was saved.
    Script("quit\nclock 150\nstart");
    const double booked = Waiting();
    EXPECT_NEAR(booked / perMinute, 2.5, 0.1);

    Restart();
    // A restart without a gap neither loses the booked income nor books it a second time.
    EXPECT_EQ(Waiting(), booked);
    Money() = 0;
    // The second event finds nothing left to collect, so the wallet holds the income once.
    Raise<OfflineIncomeCollectEvent>(Offline());
    Raise<OfflineIncomeCollectEvent>(Offline());
    EXPECT_EQ(Money(), booked);
    EXPECT_EQ(Global().Get<LastOfflineIncomeComponent>().offlineIncome, booked);
    Restart();
    EXPECT_EQ(Waiting(), 0);
}

TEST_F(Wallet, OnlyAVideoThatWasChosenForItDoublesOfflineIncome) {
    Offline().Set(OfflineIncomeState{500});
    // A finished video alone changes nothing, and neither does the choice alone; only a video that
    // ends after the choice doubles the 500.
    Raise<RewardedVideoCompleteEvent>(Offline());
    Raise<OfflineIncomeDoubleState>(Offline());
    EXPECT_EQ(Waiting(), 500);
    Raise<RewardedVideoCompleteEvent>(Offline());
    EXPECT_EQ(Waiting(), 1000);
}

// A late game's money comes near the largest double, and a price from a damaged save may be that large: the sum that
// would be infinite, or no number at all, must leave a balance that can still be spent and saved.
TEST_F(Wallet, SumsStopAtTheLargestFiniteNumber) {
    constexpr double largest = std::numeric_limits<double>::max();
    constexpr double infinity = std::numeric_limits<double>::infinity();
    // The sum of two largest values would be infinite and stops at the largest. A NaN compares
    // false with everything, so a check for too large a sum would miss it; that addition is
    // dropped and the 5 stays.
    const struct {
        double held;
        double added;
        double sum;
    } additions[] = {{largest, largest, largest}, {1, infinity, largest}, {5, std::nan(""), 5}};
    for (const auto& [held, added, sum] : additions) {
        Money() = held;
        Spawn(AddMoneyEvent{added});
        Pass();
        EXPECT_EQ(Money(), sum) << held << " + " << added;
    }

    Offline().Set(OfflineIncomeState{largest});
    Raise<OfflineIncomeDoubleState>(Offline());
    Raise<RewardedVideoCompleteEvent>(Offline());
    EXPECT_EQ(Waiting(), largest);

    // A town built from bare components that sells 50 pieces per second at 1e308 each. The product
    // lies beyond the largest double, about 1.8e308, so the very first sale reaches the limit. Two
    // seconds leave time for a sale to finish.
    const EntityHandle prices = Spawn(CargoCostComponent{{.Value = 1e308}}, CargoCostTempComponent{{.Value = 1}});
    const EntityHandle town = Spawn(CargoConsumerComponent{{.Value = 50}}, CapacityComponent{100, 100},
                                    ProcessingComponent{.processingTime = 1}, TradingCityRefComponent{prices});
    driver.Run(2, 0.25);
    EXPECT_EQ(town.Get<CollectComponent>().amount, largest);
    Money() = largest;
    Raise<CollectEvent>(town);
    EXPECT_EQ(Money(), largest);
}

// A price below zero, from a damaged save, made every sale a charge: 360 money became -42,922 in 60 s. Whatever a price
// or a stat holds, an income or a delivery never takes anything away, and a charge takes only what is there.
TEST_F(Wallet, NoIncomeTakesABalanceBelowZero) {
    Money() = 360;
    const EntityHandle prices = Spawn(CargoCostComponent{{.Value = -1}}, CargoCostTempComponent{{.Value = 1}});
    const EntityHandle town = Spawn(CargoConsumerComponent{{.Value = 50}}, CapacityComponent{100, 100},
                                    ProcessingComponent{.processingTime = 1}, TradingCityRefComponent{prices});
    driver.Run(2, 0.25);
    // A town whose sales bring nothing may have no pile at all, which is as good as one that is
    // not negative.
    const auto* waiting = town.TryGet<CollectComponent>();
    EXPECT_GE(waiting ? waiting->amount : 0, 0);
    if (waiting) Raise<CollectEvent>(town);
    EXPECT_EQ(Money(), 360);

    Offline().Set(OfflineIncomeState{-500});
    Raise<OfflineIncomeCollectEvent>(Offline());
    EXPECT_EQ(Money(), 360);
    // 360 does not cover 1,000, so the charge is left out as a whole: the balance stays at 360 and
    // does not drop to 0.
    Spawn(AddMoneyEvent{-1000});
    Pass();
    EXPECT_EQ(Money(), 360) << "a charge that the money does not cover";

    // 10 pieces in a store for 100. A negative delivery must not take any away, and a negative
    // removal must not add any.
    const EntityHandle stock = Spawn(CapacityComponent{100, 10});
    Raise(stock, CargoAddedEvent{-5});
    EXPECT_EQ(stock.Get<CapacityComponent>().amount, 10);
    Raise(stock, CargoRemovedEvent{-5});
    EXPECT_EQ(stock.Get<CapacityComponent>().amount, 10);

    const EntityHandle research = Find("ResearchComponent");
    research.Set(ResearchPointGeneratorSpeedComponent{{.Value = -3, .CurrentValue = -3}});
    driver.Run(30, 0.25);
    EXPECT_GE(research.Get<ResearchPointBankComponent>().researchPoint, 0);
}

}  // namespace

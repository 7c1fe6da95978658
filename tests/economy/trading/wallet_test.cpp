#include "economy/trading/trading_fixture.h"
#include "persistence/services/components.h"

namespace {

class Wallet : public TradingTest {
protected:
    EntityHandle Offline() { return Find("OfflineComponent"); }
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
    Script("quit\nclock 150\nstart");
    const double booked = Waiting();
    EXPECT_NEAR(booked / perMinute, 2.5, 0.1);

    Restart();
    EXPECT_EQ(Waiting(), booked);
    Money() = 0;
    Raise<OfflineIncomeCollectEvent>(Offline());
    Raise<OfflineIncomeCollectEvent>(Offline());
    EXPECT_EQ(Money(), booked);
    EXPECT_EQ(Global().Get<LastOfflineIncomeComponent>().offlineIncome, booked);
    Restart();
    EXPECT_EQ(Waiting(), 0);
}

TEST_F(Wallet, OnlyAVideoThatWasChosenForItDoublesOfflineIncome) {
    Offline().Set(OfflineIncomeState{500});
    Raise<RewardedVideoCompleteEvent>(Offline());
    Raise<OfflineIncomeDoubleState>(Offline());
    EXPECT_EQ(Waiting(), 500);
    Raise<RewardedVideoCompleteEvent>(Offline());
    EXPECT_EQ(Waiting(), 1000);
}

}  // namespace

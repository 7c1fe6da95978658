#include "rewards_fixture.h"

namespace {

using ProgressionRewards = RewardsTest;

TEST_F(ProgressionRewards, ACityPaysOnceOrAtTheStartIfItWasMissed) {
    const std::string second = R"(+TradingCityTypeIdentifierComponent{"type":"City2"})";
    driver.Start();
    EXPECT_EQ(DiamondsFor<BuyFactoryEvent>(Find("TradingCityComponent" + second)), 0) << "it cannot be paid yet";
    Wallet<MoneyComponent>().money = 1e12;
    EXPECT_EQ(DiamondsFor<BuyFactoryEvent>(Find("TradingCityComponent" + second)), 10);
    Script("quit\nstart");
    EXPECT_EQ(Wallet<DiamondsComponent>().diamonds, 10);

    Find("ProgressionRewardComponent" + second).Remove<RewardedState>();
    Script("quit\nstart");
    EXPECT_EQ(Wallet<DiamondsComponent>().diamonds, 20);
}

}  // namespace

#include "economy/managers/components.h"
#include "economy/modifiers/components.h"
#include "economy/research/components.h"
#include "support/test_support.h"
#include "ui/screens/manager_views.h"

namespace {

class StaffTest : public GameTest {
protected:
    StaffTest() {
        Script("start\nset GlobalComponent MoneyComponent {\"money\":1e5}");
        InCity("TradingCityComponent").Set<BuyFactoryEvent>();
        Script("run 0.05");
    }

    EntityHandle InCity(const std::string& kind) {
        return Find(kind + R"(+TradingCityTypeIdentifierComponent{"type":"City1"})");
    }
    double PriceFactor() {
        const auto& price = InCity("TradingCityComponent").Get<CargoCostComponent>();
        return price.CurrentValue / price.Value;
    }

    EntityHandle Employ(ManagerBonusInCityType type, double value) {
        Find("ManagersComponent").Set(ManagerGenerateEvent{TradingCityType::City1});
        Script("run 0.05");
        const EntityHandle manager = Find("ManagerNewState");
        manager.Get<ManagerComponent>().bonusInCityType = type;
        manager.Get<ManagerComponent>().bonusInCityValue = value;
        manager.Set<ManagerAssignInCityEvent>();
        Script("run 0.05");
        return manager;
    }
};

TEST_F(StaffTest, AManagerCollectsAndItsBonusLeavesWithIt) {
    Employ(ManagerBonusInCityType::Income, 0.2);
    EXPECT_DOUBLE_EQ(PriceFactor(), 1.2);
    const double money = Find("GlobalComponent").Get<MoneyComponent>().money;
    Script("run 40 0.25");
    EXPECT_GT(Find("GlobalComponent").Get<MoneyComponent>().money, money);

    Employ(ManagerBonusInCityType::CostUpgrade, 0.25);
    EXPECT_DOUBLE_EQ(PriceFactor(), 1);
    const auto& upgrade = InCity("FactoryComponent").Get<UpgradeCostComponent>();
    EXPECT_DOUBLE_EQ(upgrade.CurrentValue, upgrade.Value * 0.75);
}

TEST_F(StaffTest, BonusesStackAndSurviveARestartButAReplacedManagerDoesNot) {
    Employ(ManagerBonusInCityType::SpeedTransport, 0.5);
    const std::string face = Employ(ManagerBonusInCityType::Income, 0.2).Get<ManagerComponent>().icon.visualPartName;
    Find("GlobalComponent").Set(ResearchPointComponent{1000});
    const EntityHandle cargo = InCity("ResearchCargoComponent");
    for (int step = 0; step < cargo.Get<ResearchCargoComponent>().subLevelsCount; ++step) {
        cargo.Set<UpgradeResearchCargoEvent>();
        Script("run 0.05");
    }
    const double expected = 1.2 * cargo.Get<ResearchBoostLevelsComponent>().boostLevels[1];
    EXPECT_DOUBLE_EQ(PriceFactor(), expected);

    Script("quit\nstart");
    EXPECT_DOUBLE_EQ(PriceFactor(), expected);
    EXPECT_EQ(Find("ManagerComponent").Get<ManagerComponent>().icon.visualPart->name, face);
}

TEST_F(StaffTest, AManagerOnResearchSpeedsUpTheGeneratorUntilReplaced) {
    const EntityHandle manager = Employ(ManagerBonusInCityType::SpeedTransport, 0.5);
    manager.Get<ManagerComponent>().bonusResearchValue = 0.5;
    manager.Set<ManagerAssignResearchEvent>();
    Script("run 0.05");
    const auto& speed = Find("ResearchComponent").Get<ResearchPointGeneratorSpeedComponent>();
    EXPECT_DOUBLE_EQ(speed.CurrentValue, speed.Value * 1.5);

    Employ(ManagerBonusInCityType::Income, 0.2);
    EXPECT_DOUBLE_EQ(speed.CurrentValue, speed.Value);
}

TEST_F(StaffTest, TheBankGrowsInWholeCyclesUntilItsWindowEnds) {
    const EntityHandle generator = Find("ResearchComponent");
    generator.Set(ResearchComponent{.generateTime = TimeSpan::FromSeconds(5)});
    generator.Set(ProcessingComponent{.processingTime = 2});
    generator.Get<ResearchPointGeneratorSpeedComponent>().CurrentValue = 3;
    Script("run 10 0.25");
    EXPECT_EQ(generator.Get<ResearchPointBankComponent>().researchPoint, 12);

    generator.Set<CollectResearchPointEvent>();
    Script("run 1.5 0.25");
    EXPECT_EQ(Find("GlobalComponent").Get<ResearchPointComponent>().researchPoint, 12);
    EXPECT_EQ(generator.Get<ResearchPointBankComponent>().researchPoint, 6);
}

TEST(BonusPercentTest, RoundsDownButNotForTheErrorOfAFloat) {
    EXPECT_EQ(BonusPercent(0.35f), 35);
    EXPECT_EQ(BonusPercent(0.255f), 25);
}

}  // namespace

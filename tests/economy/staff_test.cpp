/*
 * Runs the whole game through scripts to test managers and research: their bonuses on city prices
 * and generator speed, the research point bank, and the rules checked when the data is loaded. The
 * staff fixture starts the game, buys the first city and hires managers with a fixed bonus, and
 * the tests then compare current values with base values. An event set on an entity takes effect
 * in the script run that follows, so each step ends with a short run. The data tests start from an
 * unstarted game, because they change its tables first.
 */
#include "economy/managers/components.h"
#include "economy/modifiers/components.h"
#include "economy/research/components.h"
#include "engine/base/files.h"
#include "support/test_support.h"
#include "ui/screens/manager_views.h"

namespace {

class StaffTest : public GameTest {
protected:
    StaffTest() {
        // The money has to be there before the purchase of the city is handled.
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
        // Hiring takes two runs: the first creates a manager in the new state, the second assigns
        // it. The bonus is overwritten in between, so the test does not depend on what was
        // generated, and it must be set before the assignment.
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
    // Nothing here raises a collect event, so a rise in money is the manager's work.
    Script("run 40 0.25");
    EXPECT_GT(Find("GlobalComponent").Get<MoneyComponent>().money, money);

    // The second manager takes the place of the first in the same city. The income bonus goes with
    // it, 1.2 back to 1, and 0.25 now lowers the upgrade cost to 0.75 of its base.
    Employ(ManagerBonusInCityType::CostUpgrade, 0.25);
    EXPECT_DOUBLE_EQ(PriceFactor(), 1);
    const auto& upgrade = InCity("FactoryComponent").Get<UpgradeCostComponent>();
    EXPECT_DOUBLE_EQ(upgrade.CurrentValue, upgrade.Value * 0.75);
}

TEST_F(StaffTest, BonusesStackAndSurviveARestartButAReplacedManagerDoesNot) {
    Employ(ManagerBonusInCityType::SpeedTransport, 0.5);
    // This manager replaces the one hired above. Its face is kept by name, because the entity is
    // looked up again after the restart.
    const std::string face = Employ(ManagerBonusInCityType::Income, 0.2).Get<ManagerComponent>().icon.visualPartName;
    Find("GlobalComponent").Set(ResearchPointComponent{1000});
    const EntityHandle cargo = InCity("ResearchCargoComponent");
    // Completes every sublevel of the first level, which brings the boost to entry 1 of
    // boostLevels.
    for (int step = 0; step < cargo.Get<ResearchCargoComponent>().subLevelsCount; ++step) {
        cargo.Set<UpgradeResearchCargoEvent>();
        Script("run 0.05");
    }
    // The manager's 1 + 0.2 and the research boost multiply rather than add.
    const double expected = 1.2 * cargo.Get<ResearchBoostLevelsComponent>().boostLevels[1];
    EXPECT_DOUBLE_EQ(PriceFactor(), expected);

    Script("quit\nstart");
    EXPECT_DOUBLE_EQ(PriceFactor(), expected);
    // Finds the manager that was loaded. Comparing the part itself shows that its name was
    // resolved again and that the replaced manager did not return.
    EXPECT_EQ(Find("ManagerComponent").Get<ManagerComponent>().icon.visualPart->name, face);
}

TEST_F(StaffTest, AManagerOnResearchSpeedsUpTheGeneratorUntilReplaced) {
    const EntityHandle manager = Employ(ManagerBonusInCityType::SpeedTransport, 0.5);
    manager.Get<ManagerComponent>().bonusResearchValue = 0.5;
    // Moves the manager from the city to research, where bonusResearchValue counts: 1 + 0.5 = 1.5.
    manager.Set<ManagerAssignResearchEvent>();
    Script("run 0.05");
    const auto& speed = Find("ResearchComponent").Get<ResearchPointGeneratorSpeedComponent>();
    EXPECT_DOUBLE_EQ(speed.CurrentValue, speed.Value * 1.5);

    // The new manager is assigned to the city, yet the research bonus ends too, so the old one is
    // replaced wherever it works.
    Employ(ManagerBonusInCityType::Income, 0.2);
    EXPECT_DOUBLE_EQ(speed.CurrentValue, speed.Value);
}

TEST_F(StaffTest, TheBankGrowsInWholeCyclesUntilItsWindowEnds) {
    const EntityHandle generator = Find("ResearchComponent");
    // Two whole cycles of 2 seconds fit into the window of 5. Each yields 3 * 2 = 6 points, so the
    // bank stops at 12 although the run lasts 10 seconds.
    generator.Set(ResearchComponent{.generateTime = TimeSpan::FromSeconds(5)});
    generator.Set(ProcessingComponent{.processingTime = 2});
    generator.Get<ResearchPointGeneratorSpeedComponent>().CurrentValue = 3;
    Script("run 10 0.25");
    EXPECT_EQ(generator.Get<ResearchPointBankComponent>().researchPoint, 12);

    generator.Set<CollectResearchPointEvent>();
    // Shorter than a cycle, yet one more cycle completes, so the part that had passed when the
    // window ended is kept.
    Script("run 1.5 0.25");
    EXPECT_EQ(Find("GlobalComponent").Get<ResearchPointComponent>().researchPoint, 12);
    EXPECT_EQ(generator.Get<ResearchPointBankComponent>().researchPoint, 6);
}

// Stays on GameTest, since the constructor of StaffTest would already have started the game.
class StaffDataTest : public GameTest {};

// Each case breaks one rule in the shipped tables of managers, research, trips or boosts.
TEST_F(StaffDataTest, TablesThatBreakARuleOfTheirFeatureAreRefusedAtLoad) {
    const std::string managers = "presets/region/30-managers.json";
    const std::string research = "presets/region/31-research.json";
    const std::string trips = "presets/region/32-trips.json";
    const std::string boosts = "presets/region/32-boosts.json";
    struct Case {
        std::string file, shipped, broken, message;
    };
    // Each row swaps one piece of shipped text for a broken one and names part of the expected
    // message. Several values sit right on a limit to show that it is excluded: 1.00:00:00 is
    // exactly a day, and 01:00:00 and 3600 seconds are exactly an hour.
    const std::vector<Case> cases = {
        {managers, R"("Simple": 0.5,)", R"("Simple": 0.4,)", "gradeChances must sum to 1"},
        {managers, R"("None": "#8fc9a8", )", "", "iconColors needs an entry for None"},
        {managers, R"("managers/faces/man2")", R"("managers/faces/man1")", "needs a number that no other face has"},
        {managers, R"("type": "AdditionalReward")", R"("type": "ResearchPoint")", "ResearchPoint would do nothing"},
        {managers, R"("type": "AdditionalReward")", R"("type": "BluePrints")", "BluePrints would do nothing"},
        {research, R"("first": 1, "step": 0.1, "count": 11)", R"("first": 1, "step": 0.1, "count": 10)",
         "boostLevels must be as long as costLevels and start at 1"},
        {research, R"("first": 1, "step": 0.1,)", R"("first": 1.1, "step": 0.1,)", "start at 1"},
        {research, R"("generateTime": "00:30:00")", R"("generateTime": "1.00:00:00")", "must be under a day"},
        {trips, R"("rareTime": "03:00:00")", R"("rareTime": "1.03:00:00")", "trips must last under a day"},
        {trips, R"("tripCount": 4)", R"("tripCount": 5)", "tripCount must be 1 to 4"},
        {trips, R"({ "rewardType": "LootBox", "preset": "prize.briefcase.1" },)", "",
         "basicSimpleRewards needs at least 4 types"},
        {boosts, R"("maxTime": "00:40:00")", R"("maxTime": "01:00:00")", "maxTime must be under an hour"},
        {"config/boosts.json", R"("duration": 300)", R"("duration": 3600)", "under an hour"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.broken);
        const std::string text = ReadFile(driver.options.data / each.file);
        const std::size_t at = text.find(each.shipped);
        // Stops when the shipped text is no longer in the table, as the case would then break
        // nothing. Only the first match is replaced.
        ASSERT_NE(at, std::string::npos) << each.shipped;
        WriteData(each.file, std::string(text).replace(at, each.shipped.size(), each.broken));
        EXPECT_FAILS_WITH(driver.Start(), each.message);
        // If the game started after all, it has to go before the next case can start its own.
        if (driver.IsRunning()) driver.Kill();
        // Puts the table back, so that the next case fails for its own rule alone.
        WriteData(each.file, text);
    }
}

TEST(BonusPercentTest, RoundsDownButNotForTheErrorOfAFloat) {
    // The nearest float to 0.35 lies slightly below it, so plainly cutting off its exact
    // hundredfold would give 34.
    EXPECT_EQ(BonusPercent(0.35f), 35);
    // A real fraction is cut off: 25.5 becomes 25 and is not rounded to 26.
    EXPECT_EQ(BonusPercent(0.255f), 25);
}

}  // namespace

// The ten cities as a whole: what they earn, how fast they open, and what a restart leaves of them.

#include "economy/trading/trading_fixture.h"

namespace {

// The base class starts the game in its constructor, so a test here begins with it running. One
// helper opens all the cities, the other measures them, and the cities must be open before they
// are measured.
class Economy : public TradingTest {
protected:
    void OpenEveryCity() {
        // Open refills the wallet before it buys, so the price of one city never holds up the
        // next.
        for (int city = 1; city <= 10; ++city) Open(city);
    }

    // Compares the money that piles up in each town with the production shown for its city.
    // Production is per minute and the measured run lasts 600 s, hence the factor 10: a city that
    // shows 100 should gather 1,000, and anything from 850 to 1,150 passes.
    void ExpectEarningsAsShown(double step) {
        driver.Run(60, step);
        // Starts each town's pile afresh after a minute of warming up, so that the first trips do
        // not count in the share.
        for (int city = 1; city <= 10; ++city) Town(city).Set<CollectComponent>();
        driver.Run(600, step);
        for (int city = 1; city <= 10; ++city) {
            const double shown = 10 * TradingCity(city).Get<ProductionComponent>().production;
            const double share = Town(city).Get<CollectComponent>().amount / shown;
            EXPECT_NEAR(share, 1, 0.15) << "city " << city;
            RecordProperty(fmt::format("city{}", city), fmt::format("{:.3f}", share));
        }
    }
};

TEST_F(Economy, NewCitiesEarnWhatTheyShow) {
    OpenEveryCity();
    ExpectEarningsAsShown(Driver::defaultStep);
}

// The hardest case: with factory, town and delivery level, no part can make up for time lost in a queue.
TEST_F(Economy, BalancedCitiesWithEveryLineEarnWhatTheyShow) {
    OpenEveryCity();
    // Lets the game be played for 120 s in steps of 0.25 s, which buys the lines and levels that
    // Open leaves out.
    Script("play 120 0.25");
    Script("set ManagerAssignedInCityState ManagerUnassignInCityEvent {}");  // They would collect what is measured.
    // A vehicle that was still locked would mean a line that takes no part, and the measurement
    // would no longer cover every line.
    ASSERT_EQ(Script("count VehicleComponent+LockComponent"), "0");
    // Thirty frames a second instead of the quarter-second steps above: 660 s make 19,800 frames.
    ExpectEarningsAsShown(1.0 / 30);
}

TEST_F(Economy, TheFirstIncomeAndTheNextTwoCitiesComeInTime) {
    Open(1);
    driver.Run(30, 0.25);
    EXPECT_TRUE(Town(1).Has<CollectComponent>());

    // Open left a fortune behind, with which the second city could be bought at once.
    Money() = 0;
    // The count of minutes lives in the lambda and runs on from call to call, so both results are
    // measured from the moment the wallet was emptied. If city 2 opens after 8 minutes and city 3
    // another 30 later, the calls return 8 and 38. City 2 must therefore be asked for first. The
    // count stops at 100, which fails either upper bound.
    auto minutesUntilOpen = [this, minutes = 0](int city) mutable {
        for (; minutes < 100 && !TradingCity(city).Has<FactoryBoughtState>(); ++minutes) Script("play 60 0.25");
        return minutes;
    };
    EXPECT_THAT(minutesUntilOpen(2), testing::AllOf(testing::Gt(5), testing::Le(12)));
    EXPECT_THAT(minutesUntilOpen(3), testing::AllOf(testing::Gt(30), testing::Le(60)));
}

// Three ten-minute visits a day, as scripts/pacing measures them for the whole game.
TEST_F(Economy, TheFifthCityComesOnTheSecondToFourthDayOfShortVisits) {
    const std::string paced = Script("pace days 4");
    // The line break in the pattern holds the day to a single digit, so a longer number that
    // merely begins with 2 does not match.
    EXPECT_THAT(paced, testing::ContainsRegex("city5-day [234]\n"));
    EXPECT_THAT(paced, testing::HasSubstr("days-nothing-to-buy none\n"));
}

TEST_F(Economy, FiveRestartsChangeNoLevelAndNoEntityCount) {
    for (const int city : {1, 2, 7}) Open(city);
    Script("set BoostsComponent PausedState {}");  // Time alone brings the offer of a boost, an entity of its own.
    UpgradeTo(Factory(2), 45);
    UpgradeTo(Line(2, "Train"), 25);
    UpgradeTo(Line(7, "Ship"), 1);
    const std::string state = R"(
        get ProductivityLevelsComponent LevelComponent
        get ProductivityLevelsComponent QualityLevelComponent
        get GlobalComponent ProductionComponent
        get GlobalComponent DiamondsComponent
        count TradingCityTypeIdentifierComponent+LockComponent
        count TransportLevelLockState
        count *)";
    // Snapshots are entities too: from the first restart on there are as many as are kept.
    const std::string levels = Script("get ProductivityLevelsComponent LevelComponent");
    Restart();
    // The same 47 s follow every restart, so that the counts are compared at the same age of the
    // game.
    driver.Run(47, 0.25);
    const std::string before = Script(state);
    EXPECT_THAT(before, testing::StartsWith(levels));
    for (int restart = 0; restart < 5; ++restart) {
        Restart();
        // Without this, a pile restored from the save would satisfy the check below even if no
        // vehicle moved.
        Town(2).Remove<CollectComponent>();
        driver.Run(47, 0.25);
        EXPECT_EQ(Script(state), before);
        EXPECT_TRUE(Town(2).Has<CollectComponent>()) << "the vehicles run again";
    }
}

TEST_F(Economy, DataThatWouldStallOrBreakACityIsRefused) {
    // Doubled braces come out of the format as single ones; the components are passed in as an
    // argument, so their braces are written once.
    const auto preset = [](std::string_view archetype, std::string_view city, std::string_view components) {
        return fmt::format(R"({{ "faulty": {{ "archetype": "{}", "components": {{
            "TradingCityTypeIdentifierComponent": {{ "type": "{}" }}, {} }} }} }})",
                           archetype, city, components);
    };
    const auto costs = [](std::string_view series) {
        return fmt::format(R"("CostLevelsComponent": {{ "costLevels": {{ "first": 1, {} }} }})", series);
    };
    const struct {
        std::string file, text, message;
    } faults[] = {
        {"presets/faulty.json", preset("trading.town", "City1", costs(R"("count": 7)")), "must have maxLevel entries"},
        {"presets/faulty.json", preset("trading.town", "City1", costs(R"("count": 300, "growth": 2)")),
         "must lie between"},
        {"presets/faulty.json", preset("trading.town", "None", costs(R"("count": 300)")), "has no trading city"},
        {"presets/a.json",
         preset("trading.city", "City1", R"("TradingCityComponent": { "qualityLevelFrequencies": [100, 200] })"),
         "must sum to more than"},
        {"presets/faulty.json",
         R"({ "faulty": { "components": { "VehicleViewProgressionListComponent": { "progression": [{ "level": 1 }] }}}})",
         "must start at level 0"},
        {"scene/faulty.json", R"([{ "template": "trading.path", "Spline": { "points": [[0,0,0], [3,0,0], [3,0,3]] },
            "children": [{ "name": "One", "HybridEntity": { "entityPreset": "spareCar" } }] }])",
         "could leap over a stop"},
        {"scene/faulty.json", R"([{ "name": "Lost", "SplineComponentWrapper": { "value": { "spline": null } } }])",
         "a path wrapper needs a spline"},
    };
    // The fixture has started the game already; it has to be down before Start can read the
    // changed data.
    driver.Kill();
    // The scene fault below names this preset. It stays in place for all cases, since it is not
    // the fault itself.
    WriteData("presets/spare.json", R"({ "spareCar": { "archetype": "trading.carOne" } })");
    for (const auto& [file, text, message] : faults) {
        WriteData(file, text);
        EXPECT_FAILS_WITH(driver.Start(), message);
        // A fault left behind could stop the next start with the wrong message.
        std::filesystem::remove(driver.options.data / file);
    }
}

}  // namespace

#include "economy/trading/components.h"
#include "progression/visitors/components.h"
#include "support/test_support.h"

namespace {

// Each visitor's drop here holds one reward in diamonds, which nothing else in these games pays, so that a payment
// can be counted exactly.
constexpr const char* drops = R"({
    "drop.collectors": { "rewardCount": 1, "poolSize": 1, "rewards": [{ "rewardPreset": "reward.diamonds.1", "count": 1 }] },
    "drop.gyro": { "rewardCount": 1, "poolSize": 1, "rewards": [{ "rewardPreset": "reward.diamonds.5", "count": 1 }] },
    "drop.barge": { "rewardCount": 1, "poolSize": 1, "rewards": [{ "rewardPreset": "reward.diamonds.10", "count": 1 }] }
})";

class Visits : public GameTest {
protected:
    Visits() {
        WriteData("drops/visitors.json", drops);
        Script(R"(start
set GlobalComponent MoneyComponent {"money": 1000}
set TradingCityComponent+TradingCityTypeIdentifierComponent{"type":1} BuyFactoryEvent {})");
    }

    int Diamonds() { return Find("GlobalComponent").Get<DiamondsComponent>().diamonds; }
    GyroState Gyro() { return Find("GyroComponent").Get<GyroComponent>().gyroState; }
};

// A launch begins the gyrocopter's cooldown: it comes 90 s later, flies in for about 17 s, hovers for 25 s and flies
// off for about 11 s.
TEST_F(Visits, TheGyrocopterRestartedAtAnyPointOfItsVisitComesAgainAndPaysOnce) {
    const struct {
        const char* point;
        const char* lines;
    } cases[] = {
        {"before it comes", "run 60 0.25"},
        {"flying in", "run 95 0.25"},
        {"hovering", "run 115 0.25"},
        {"flying off", "run 137 0.25"},
        {"tapped", "run 115 0.25\ntap Visitors/Gyro/View\nrun 1"},
    };
    for (const auto& [point, lines] : cases) {
        Script(std::string(lines) + "\nquit\nstart\nrun 115 0.25");
        ASSERT_EQ(Gyro(), GyroState::Wait) << point;
        const int before = Diamonds();
        Script("tap Visitors/Gyro/View\nrun 1");
        EXPECT_EQ(Diamonds(), before + 5) << point;
        EXPECT_EQ(Script("state Visitors/Gyro/View"), "disabled") << point;
        Script("run 30 0.25");
        EXPECT_EQ(Script("count GyroComponent+LockComponent"), "1") << point;
    }
}

TEST_F(Visits, AParkedCarPaysOnce) {
    Script("run 320 0.25");
    ASSERT_EQ(Script("count CollectorParkingState"), "4");
    const int before = Diamonds();
    Script("tap Visitors/Collectors/visitor.collector/View\nrun 0.5");
    EXPECT_EQ(Diamonds(), before + 1);
    EXPECT_EQ(Script("state Visitors/Collectors/visitor.collector/View"), "disabled");
    Script("quit\nstart\nrun 200 0.25");
    EXPECT_EQ(Diamonds(), before + 1);
}

// The barge comes 240 s after a launch and sails to its stop, where its reward waits for a video.
TEST_F(Visits, TheBargeRestartedAtAnyPointOfItsVisitPaysOnce) {
    const struct {
        const char* point;
        const char* lines;
    } cases[] = {
        {"before it comes", "run 100 0.25"},
        {"sailing in", "run 245 0.25"},
        {"at its stop", "run 300 0.25"},
        {"with its dialog open", "run 300 0.25\ntap Visitors/Barge/View"},
    };
    for (const auto& [point, lines] : cases) {
        Script(std::string(lines) + "\nquit\nstart\nrun 300 0.25");
        ASSERT_EQ(Script("count BargaComponent+MovementState"), "0") << point << ": not waiting at its stop";
        const int before = Diamonds();
        Script(R"(tap Visitors/Barge/View
tap VipShipModal/activateButton
run 6 0.25)");
        EXPECT_EQ(Diamonds(), before + 10) << point;
        Script("run 60 0.25");
        EXPECT_EQ(Script("count BargaComponent+LockComponent"), "1") << point << ": it did not leave";
        EXPECT_EQ(Diamonds(), before + 10) << point;
    }
}

// The driver's clock starts in the morning; an hour later the ship is at its berth, and stays two hours. Its second
// reward is five research points, which nothing else pays in these games.
TEST_F(Visits, TheCruiseShipRestartedInMidCallPaysEachRewardOnce) {
    const auto collect = R"(tap Visitors/CruiseShip/View
tap CruiseShipModal/collectButton
run 6 0.25
tap SingleRewardModal/collectButton)";
    Script("away 3600\nrun 1\ntap OfflineModal/collectButton\nrun 1");
    Script(collect);
    const std::string received = "get CruiseShipComponent RewardsSequenceReceivedComponent";
    ASSERT_EQ(Script(received), R"({"receivedRewards":[true,false,false,false,false]})");
    Script("quit\nstart\nrun 1");
    EXPECT_EQ(Script(received), R"({"receivedRewards":[true,false,false,false,false]})");
    Script(collect);
    EXPECT_EQ(Script(received), R"({"receivedRewards":[true,true,false,false,false]})");
    EXPECT_EQ(Find("GlobalComponent").Get<ResearchPointComponent>().researchPoint, 5);
}

}  // namespace

/*
 * Plays the real game through driver lines and checks how visitors come, leave and are used again.
 * The fixture starts a game and buys a factory, and the tests then let game time pass and count
 * entities or scene objects. A gyrocopter with LockComponent is hidden, and one without it is on
 * its visit. The last test needs no further play, since it measures the ships' paths against the
 * terrain.
 */
#include "engine/paths/spline.h"
#include "engine/terrain/survey.h"
#include "progression/visitors/components.h"
#include "support/test_support.h"

namespace {

class VisitorsTest : public GameTest {
protected:
    VisitorsTest() {
        Script(R"(start
set GlobalComponent MoneyComponent {"money": 1000}
set TradingCityComponent+TradingCityTypeIdentifierComponent{"type":1} BuyFactoryEvent {})");
    }
};

TEST_F(VisitorsTest, TheGyrocopterSavedInMidVisitHidesAndComesAgain) {
    Script(R"(run 110 0.25
expect count GyroComponent+LockComponent == 0
quit
start
expect count GyroComponent+LockComponent == 1
run 115 0.25)");
    EXPECT_EQ(Find("GyroComponent").Get<GyroComponent>().gyroState, GyroState::Wait);
}

/// A call brings the hidden gyrocopter out in the next pass, in its first cooldown and between visits alike, and
/// asks only once.
TEST_F(VisitorsTest, ACalledGyrocopterComesAtOnceWhateverItsCooldown) {
    for (const char* wait : {"run 1", "run 200 0.25\nexpect count GyroComponent+LockComponent == 1"}) {
        Script(std::string(wait) + "\nexpect count GyroComponent+LockComponent == 1");
        Script("set GyroComponent GyroCalledState {}\nrun 0.1");
        EXPECT_EQ(Script("count GyroComponent+LockComponent"), "0") << wait;
        EXPECT_EQ(Script("count GyroComponent+GyroCalledState"), "0") << wait;
        // Gives the visit time to end, because the next round needs the gyrocopter hidden again
        // before it makes its call.
        Script("set GyroComponent ActivateEvent {}\nrun 40 0.25");
    }
}

TEST_F(VisitorsTest, CarsThatFindNoSlotAreReused) {
    // The number of car objects after 630 s must still hold an hour later, so a car turned away
    // from the 4 slots has to hand its object back.
    Script("run 630 0.25");
    const SceneObject& cars = *GetEngine().scene.Root().Find("Visitors/Collectors");
    const std::size_t objects = cars.Children().size();
    Script("run 3600 0.25\nexpect count CollectorParkingState == 4");
    EXPECT_EQ(cars.Children().size(), objects);
}

TEST_F(VisitorsTest, TheShipsKeepToTheWater) {
    for (const char* way : {"Visitors/BargeWay", "HomeTown/Berth/CruiseWay"}) {
        const Spline& path = *GetEngine().scene.Root().Find(way)->GetBehaviour<Spline>();
        for (float distance = 0; distance < path.CalculateLength(); distance += 2) {
            const Vector2 point = Flat(path.AtDistance(distance).position);
            // The bound is -2 and not 0, so a path that only just clears the shore fails too.
            EXPECT_LT(Survey(GetEngine(), point, 1).Inland(point), -2) << way << " at " << distance;
        }
    }
}

}  // namespace

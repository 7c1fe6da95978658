/*
 * Checks that what is drawn follows the state of the economy: town stages, factory models, train
 * looks and icons, and the content a city unlocks. The tests change levels or locks through the
 * fixture's events, each followed by a pass without time, and then read the scene objects that the
 * entities refer to. Restarts show that a look is rebuilt from the saved level. The two path
 * helpers compare an object's position with the point on the spline where its vehicle says it is.
 */
#include "economy/trading/trading_fixture.h"
#include "economy/trading/views.h"
#include "engine/graphics/drawing.h"
#include "engine/paths/spline.h"

namespace {

using Looks = TradingTest;

// Adding the full length before the remainder keeps the distance from going negative, since fmod
// keeps the sign of its first argument. On a path of 80 with the vehicle at 5, a part 12 behind it
// belongs at 73.
void ExpectOnPath(const SceneObject& object, EntityHandle vehicle, float behind) {
    const auto& place = vehicle.Get<SplineInfoComponent>();
    const float distance = std::fmod(place.currentDistance - behind + place.totalDistance, place.totalDistance);
    EXPECT_LT(glm::distance(object.Position(), place.spline->AtDistance(distance).position), 0.01f) << object.Path();
}

void ExpectOnRails(EntityHandle train) {
    const TrainView& view = *train.Get<TrainViewComponent>().trainView;
    ExpectOnPath(*view.train, train, 0);
    if (view.carriage1) ExpectOnPath(*view.carriage1, train, view.distance);
    // The gaps add up: the second gap is counted from the first carriage, not from the locomotive.
    // A look may come without carriages.
    if (view.carriage2) ExpectOnPath(*view.carriage2, train, view.distance + view.distance2);
}

TEST_F(Looks, ATownShowsTheOneStageThatItsLevelHasReached) {
    // Returns the levels of all visible stages, not just the first, so two stages shown at once
    // would fail the checks too.
    const auto shownStages = [this] {
        std::vector<int> levels;
        for (const CityProgressionLevel& stage : Town(1).Get<CityViewProgressionListComponent>().progression) {
            if (stage.view->ActiveInHierarchy()) levels.push_back(stage.level);
        }
        return levels;
    };
    EXPECT_THAT(shownStages(), testing::IsEmpty());
    Open(1);
    const int second = Town(1).Get<CityViewProgressionListComponent>().progression[1].level;
    // Tests both sides of the boundary: if the second stage began at level 25, level 24 would
    // still show the stage of level 0.
    UpgradeTo(Town(1), second - 1);
    EXPECT_THAT(shownStages(), testing::ElementsAre(0));
    UpgradeTo(Town(1), second);
    EXPECT_THAT(shownStages(), testing::ElementsAre(second));
    Restart();
    EXPECT_THAT(shownStages(), testing::ElementsAre(second));
}

TEST_F(Looks, AFactorysModelShowsOnceItIsBought) {
    SceneObject& site = GetEngine().scene.CreateObject("site");
    const auto& model = site.CreateChild("hall").AddBehaviour<MeshRenderer>();
    // An entity made by hand, so no purchase raises the event; the test has to announce each
    // change of the lock itself. The renderer sits on a child of the site, so the change must
    // reach below the object that the entity names.
    const EntityHandle factory = Spawn(FactoryComponent{}, EntityObjectComponent{&site}, LockComponent{});
    Raise<LockChangedEvent>(factory);
    EXPECT_FALSE(model.Enabled());
    factory.Remove<LockComponent>();
    Raise<LockChangedEvent>(factory);
    EXPECT_TRUE(model.Enabled());
}

TEST_F(Looks, ATrainTakesEachLookInTurnAndStaysOnItsRails) {
    Open(2);
    Raise<UpgradeEvent>(Line(2, "Train"));
    EXPECT_FALSE(Vehicle(2, "Train", "Two").Get<ViewComponent>().view->ActiveSelf());
    const auto looks = Find(R"(VehicleViewProgressionListComponent+TransportTypeComponent{"transportType":"Train"})")
                           .Get<VehicleViewProgressionListComponent>()
                           .progression;
    for (const VehicleProgressionLevel& look : looks) {
        // The first look starts at level 0, which cannot be bought; the lowest level to buy is 1.
        UpgradeTo(Line(2, "Train"), std::max(look.level, 1));
        const EntityHandle train = Vehicle(2, "Train", "One");
        EXPECT_EQ(train.Get<ViewComponent>().view->Name(), look.viewTemplate->name);
        EXPECT_TRUE(train.Get<ViewComponent>().view->ActiveInHierarchy());
        EXPECT_EQ(Line(2, "Train").Get<IconComponent>().icon, look.icon);
        ExpectOnRails(train);
    }

    // From the city stop over the end of the path, where the carriages are a lap behind the locomotive.
    for (int frame = 0; frame < 60; ++frame) {
        driver.Frame(0.25);
        ExpectOnRails(Vehicle(2, "Train", "Two"));
    }

    // Keeps the name as a string of its own, because the comparison comes after the game that held
    // the icon has ended.
    const std::string icon = looks.back().icon->name;
    Restart();
    EXPECT_EQ(Line(2, "Train").Get<IconComponent>().icon->name, icon);
}

TEST_F(Looks, ACityUnlocksTheContentOfItsOwnAndEarlierCities) {
    const EntityHandle earlier = Spawn(CityProgression{TradingCityType::City1});
    const EntityHandle own = Spawn(CityProgression{TradingCityType::City3});
    const EntityHandle later = Spawn(CityProgression{TradingCityType::City4});
    // Only city 3 is bought. The content of city 1 must open all the same, though that city is
    // still locked.
    Open(3);
    EXPECT_TRUE(earlier.Has<ProgressionUnlockedState>());
    EXPECT_TRUE(own.Has<ProgressionUnlockedState>());
    EXPECT_FALSE(later.Has<ProgressionUnlockedState>());
}

}  // namespace

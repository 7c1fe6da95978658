// Rules that the authored map must keep.

#include "core/camera/camera_movement.h"
#include "engine/paths/spline.h"
#include "engine/terrain/survey.h"
#include "engine/terrain/track.h"
#include "support/test_support.h"

namespace {

class MapTest : public GameTest {
protected:
    // The game starts before each test body, because Cities() and the camera lookups need a loaded
    // scene.
    MapTest() { driver.Start(); }

    const auto& Cities() { return GetEngine().scene.Root().Find("Cities")->Children(); }
};

// Points 0.1 and 0.6 along a path stand for the stops at the factory and the town, so moving the
// place where a path begins can break these distances even if its shape stays the same.
TEST_F(MapTest, EveryLineStopsAtItsFactoryAndItsTownAndKeepsToItsElement) {
    for (const auto& city : Cities()) {
        const Survey survey(GetEngine(), Flat(city->Position()), 40);
        const Vector3 factory = city->Find("Factory")->Position(), town = city->Find("Town")->Position();
        EXPECT_GT(survey.Inland(Flat(factory)), 5) << city->Name();
        EXPECT_GT(survey.Inland(Flat(town)), 5) << city->Name();
        for (const Track* track : city->GetBehavioursInChildren<Track>()) {
            if (track->object.Parent() != city.get()) continue;  // A spur, not a line.
            SCOPED_TRACE(track->object.Path());
            const Spline& path = *track->object.GetBehaviour<Spline>();
            EXPECT_THAT(path.CalculateLength(), testing::AllOf(testing::Gt(50), testing::Lt(92)));
            EXPECT_LT(glm::distance(path.Evaluate(0.1).position, factory), 19);
            EXPECT_LT(glm::distance(path.Evaluate(0.6).position, town), 17);
            // Inland is negative for a point afloat, while the buildings need more than 5. Only a
            // line marked as a channel or a bridge may have such vertices.
            const auto isAfloat = [&](const Spline::Vertex& at) { return survey.Inland(Flat(at.position)) < 0; };
            EXPECT_TRUE(track->channel || track->bridge || std::ranges::none_of(path.Vertices(), isAfloat));
        }
    }
}

TEST_F(MapTest, TheCameraReachesEveryFactoryInAnyWindowAndAtAnyZoom) {
    Engine& engine = GetEngine();
    auto& movement = *engine.scene.FindBehaviour<CameraMovementController>();
    // A tall window zoomed in and a wide one zoomed out: the views are about 20 by 36 and 250 by
    // 100 units, so the factories must be reachable at both extremes.
    for (const auto& [screen, size] : {std::pair(Vector2(540, 960), 18.0f), {Vector2(2400, 960), 50.0f}}) {
        engine.screenSize = screen;
        engine.camera->orthographicSize = size;
        for (const auto& city : Cities()) {
            const Vector3 factory = city->Find("Factory")->Position();
            movement.FocusOnWorldPointAnimated(factory, 0.3f);
            // The move takes 0.3 s, so it has ended when the distance to the middle of the screen
            // is measured.
            Script("run 0.5");
            EXPECT_LT(glm::distance(engine.camera->WorldToScreen(factory), screen / 2.0f), 1) << city->Name();
        }
    }
}

TEST_F(MapTest, TheWholeIslandCanBeDrawnAndAPortraitViewTakesLittleOfIt) {
    DrawList list;
    list.Collect(GetEngine());
    // Kept before the same list is collected again for the widened view. Requiring more than 100
    // items stops an almost empty view from passing the ratio: 101 in view need at least 809 in
    // all.
    const std::size_t inView = list.items.size();
    GetEngine().camera->orthographicSize = 150;
    GetEngine().camera->object.SetPosition({0, 0, -120});
    list.Collect(GetEngine());
    EXPECT_GT(inView, 100);
    EXPECT_LT(inView * 8, list.items.size());
}

}  // namespace

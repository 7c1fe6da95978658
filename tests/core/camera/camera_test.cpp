/*
 * Feeds pointer events to the engine's gestures, runs frames, and reads back where the camera
 * stands and how large its view is. One object, the eye, carries the camera and both controllers,
 * so panning, focusing and zooming act on shared state. The tests that loop keep that state from
 * round to round, which makes the order of their cases matter.
 */
#include "core/camera/camera_movement.h"
#include "core/camera/camera_zoom.h"
#include "engine/controls/controls.h"
#include "engine/input/picking.h"
#include "support/test_support.h"

namespace {

/// A slanted camera over the origin whose view, 20 by 20, may move 40 either way.
class CameraTest : public EngineTest {
protected:
    // With 200 pixels for 20 units, 10 pixels are one unit. The markers at 50 less the half view
    // of 10 give the limit of 40. The camera looks down at 30 degrees towards negative z, with
    // positive x to its right.
    CameraTest() {
        engine.screenSize = {200, 200};
        eye.localRotation = EulerRotation({30, 180, 0});
        camera.orthographicSize = 10;
        movement._cameraBound1 = &Place({-50, 0, -50});
        movement._cameraBound2 = &Place({50, 0, 50});
        zoom.Camera = &camera;
        zoom._zoom = {15, 5};
        Frames(1);
    }

    SceneObject& Place(Vector3 position) {
        SceneObject& object = engine.scene.CreateObject("thing");
        object.localPosition = position;
        return object;
    }

    // The finger rests for two frames before it lifts, and the positions expected afterwards leave
    // no room for a glide, unlike the flick, which lifts after one frame.
    void Drag(Vector2 by) {
        gestures.PointerDown(0, middle, false);
        gestures.PointerMove(0, middle + by);
        Frames(2);
        gestures.PointerUp(0, middle + by);
        Frames(2);
    }

    // No frame runs here, so the caller sets the time between two taps by the frames it runs
    // between them.
    void Tap(Vector2 position, bool overInterface = false) {
        gestures.PointerDown(0, position, overInterface);
        gestures.PointerUp(0, position);
    }

    void ExpectAt(float x, float z) {
        EXPECT_NEAR(eye.Position().x, x, 0.01);
        EXPECT_NEAR(eye.Position().z, z, 0.01);
    }

    const Vector2 middle{100, 100};
    Gestures& gestures = engine.gestures;
    // Members are initialised in the order of declaration, so the eye must come before the
    // behaviours added to it.
    SceneObject& eye = engine.scene.CreateObject("eye");
    Camera& camera = eye.AddBehaviour<Camera>();
    CameraMovementController& movement = eye.AddBehaviour<CameraMovementController>();
    CameraZoomController& zoom = eye.AddBehaviour<CameraZoomController>();
};

// The 50 pixels across are 5 units. The 30 down are 3 units of view, which on ground seen at 30
// degrees are 3 / sin 30 = 6. The last drag would add 60 along z and is stopped at -40.
TEST_F(CameraTest, TheGroundFollowsTheFingerAlongTheAllowedAxes) {
    Drag({50, 30});
    ExpectAt(-5, -6);
    EXPECT_LT(glm::distance(camera.WorldToScreen({0, 0, 0}), middle + Vector2(50, 30)), 0.1f);
    movement.Axis = enumAxis::HORIZONTAL;
    Drag({50, 30});
    ExpectAt(-10, -6);
    movement.Axis = enumAxis::VERTICAL;
    Drag({50, 300});
    ExpectAt(-10, -40);
}

// The finger itself moves the camera by 5 units, so a position beyond 10 shows that the glide
// added more than that again.
TEST_F(CameraTest, AFlickGlidesOnAndComesToRest) {
    gestures.PointerDown(0, middle, false);
    gestures.PointerMove(0, {50, 100});
    Frames(1, 0.02f);
    gestures.PointerUp(0, {50, 100});
    Frames(100, 0.02f);
    EXPECT_GT(eye.Position().x, 10);
    EXPECT_EQ(movement.status, enumStatus::NONE);
}

// A count of 10 and not 11 means that the first move, cut short by the bounds, never makes its
// callback, not even when the second one ends. The target's height of 7 does not shift the camera.
TEST_F(CameraTest, AFocusMoveEndsAtTheBoundsAndTheNextOneStillWorks) {
    int finished = 0;
    movement.FocusOnWorldPointAnimated({100, 0, 0}, 1, [&] { ++finished; });
    Frames(12);
    EXPECT_THAT(eye.Position().x, testing::AllOf(testing::Gt(40), testing::Lt(60)));
    movement.FocusOnWorldPointAnimated({20, 7, -10}, 1, [&] { finished += 10; });
    Frames(12);
    ExpectAt(20, -10);
    EXPECT_EQ(finished, 10);
}

TEST_F(CameraTest, FollowsAnElementPastTheBoundsAndStaysLockedWhenItIsGone) {
    SceneObject& element = Place({70, 0, 0});
    movement.LockOnElement(&element);
    Frames(30);
    // The drag would move a free camera by 5, so staying at 70 shows that the lock outlives its
    // element.
    element.Destroy();
    Drag({50, 0});
    ExpectAt(70, 0);
}

TEST_F(CameraTest, PinchesZoomWithoutPanningExceptOverTheInterface) {
    // The first round zooms from 10 to 9. The second must leave 9 as it is, because one of its
    // fingers went down over the interface.
    for (const bool overInterface : {false, true}) {
        gestures.PointerDown(0, middle, false);
        gestures.PointerDown(1, {120, 100}, overInterface);
        gestures.PointerMove(0, {25, 100});
        Frames(2);
        gestures.PointerUp(1, {120, 100});
        gestures.PointerUp(0, {25, 100});
        EXPECT_FLOAT_EQ(camera.orthographicSize, 9);
        ExpectAt(0, 0);
    }
}

// The size carries over between the rounds: two pairs change nothing, then the toggle goes to 15
// and on to 5. Five frames between taps are too many for a pair, so the six at the end also keep a
// round from pairing with the next.
TEST_F(CameraTest, OnlyQuickTapsOnTheGroundToggleTheZoom) {
    for (const auto& [overInterface, frames, size] :
         {std::tuple(true, 1, 10), {false, 5, 10}, {false, 1, 15}, {false, 1, 5}}) {
        Tap(middle, overInterface);
        Frames(frames);
        Tap(middle, overInterface);
        Frames(6);
        EXPECT_EQ(camera.orthographicSize, size);
    }
}

TEST_F(CameraTest, ATapClicksTheNearestEnabledCollider) {
    std::string clicks;
    const auto addButton = [&](Vector3 position, char name) -> BoxCollider& {
        SceneObject& object = Place(position);
        object.AddBehaviour<Button>().onClick.Subscribe([&clicks, name] { clicks += name; });
        return object.AddBehaviour<BoxCollider>();
    };
    addButton({0, 0, 0}, 'f');
    // This lies 6 units from the origin along the line of sight (6 sin 30 = 3, 6 cos 30 = 5.2), so
    // both buttons are under the middle of the screen and only depth decides.
    BoxCollider& near = addButton({0, 3, 5.2f}, 'n');
    Tap(middle);
    near.SetEnabled(false);
    Tap(middle);
    Tap(middle, true);
    // 20 pixels are 2 units, which is past the sides of both boxes.
    Tap({120, 100});
    EXPECT_EQ(clicks, "nf");
}

TEST_F(CameraTest, AFingerOnAnObjectOnlyDragsWhileSwipesAreNotAlwaysSent) {
    Place({0, 0, 0}).AddBehaviour<BoxCollider>();
    SceneObject& neighbour = Place({5, 0, 0});
    neighbour.AddBehaviour<BoxCollider>();
    Ref<SceneObject> draggedOver;
    gestures.onDrag.Subscribe([&](const Gesture& gesture) { draggedOver = gesture.pickedObject; });
    gestures.alwaysSendSwipe = false;
    // 50 pixels carry the finger 5 units, from the first object to its neighbour. The gesture
    // reports what is under the finger now, and the camera stays.
    Drag({50, 0});
    EXPECT_EQ(draggedOver.Get(), &neighbour);
    ExpectAt(0, 0);
}

}  // namespace

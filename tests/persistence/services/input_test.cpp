/*
 * Checks that a tap raises the empty-tap event only if it lands neither on a collider nor on the
 * interface.
 */
#include "engine/input/picking.h"
#include "support/test_support.h"

namespace {

using InputTest = GameTest;

TEST_F(InputTest, OnlyATapOnNothingRaisesAnEmptyTap) {
    driver.Start();
    Engine& engine = GetEngine();
    SceneObject& thing = engine.scene.CreateObject("thing");
    thing.localPosition = {500, 0, 500};
    thing.AddBehaviour<BoxCollider>();
    // The camera moves to the collider's own position, so the middle of the screen, tapped first,
    // falls on it.
    engine.camera->object.SetPosition(thing.localPosition);
    const auto eventsAfterTap = [&](Vector2 position, bool overInterface) {
        engine.gestures.PointerDown(0, position, overInterface);
        engine.gestures.PointerUp(0, position);
        return Script("count EmptySimpleTapEvent");
    };
    EXPECT_EQ(eventsAfterTap(engine.screenSize / 2.0f, false), "0");
    EXPECT_EQ(eventsAfterTap({100, 300}, true), "0");
    EXPECT_EQ(eventsAfterTap({100, 300}, false), "1");
}

}  // namespace

/*
 * Puts single behaviours on scene objects, advances the frames by hand and checks what can be seen
 * from outside: opacity, view size, reported contacts and clicks. The last test goes the other way
 * and has the game build the behaviours from a scene file.
 */
#include "core/helpers/utility_behaviours.h"

#include "engine/graphics/camera.h"
#include "support/test_support.h"

namespace {

using UtilityBehaviours = EngineTest;

TEST_F(UtilityBehaviours, TheSplashFadesInWaitsFadesOutAndGoes) {
    SceneObject& object = engine.scene.CreateObject("splash");
    auto& splash = object.AddBehaviour<SplashScreen>();
    splash.image = &object.CreateChild("picture").AddBehaviour<Image>();
    splash.backgroundImage = &object.CreateChild("background").AddBehaviour<Image>();
    splash.fadeOut = 2;
    splash.delay = 0.5f;
    splash.fadeIn = 0.5f;

    // Picture and background, at four frames a second: two frames to fade in, two of waiting, two
    // to fade out. The background is opaque from the start and only fades out.
    const std::pair<float, float> opacities[] = {{0.5f, 1}, {1, 1}, {1, 1}, {1, 1}, {0.5f, 0.5f}, {0, 0}};
    for (const auto& expected : opacities) {
        Frames(1, 0.25f);
        EXPECT_EQ(std::pair(splash.image->color.a, splash.backgroundImage->color.a), expected);
    }
    // At zero opacity the object is still active; it is switched off one frame later.
    EXPECT_TRUE(object.ActiveSelf());
    Frames(1, 0.25f);
    EXPECT_FALSE(object.ActiveSelf());
}

TEST_F(UtilityBehaviours, ANarrowScreenGetsATallerView) {
    const auto& camera = engine.scene.CreateObject("camera").AddBehaviour<Camera>();
    // Above 16:9 the size grows with the height, 5.0526314 * 2400 / 1920 = 6.3157892, which keeps
    // the width in view the same. From 1920 down it stays at its least value.
    for (const auto& [height, size] : {std::pair(2400.0f, 6.3157892f), {1920, 5.0526314f}, {720, 5.0526314f}}) {
        engine.screenSize = {1080, height};
        camera.object.AddBehaviour<ScalableCamera>();
        Frames(1);
        EXPECT_FLOAT_EQ(camera.orthographicSize, size);
    }
}

TEST_F(UtilityBehaviours, ContactsBeginLastAndEnd) {
    SceneObject& gate = engine.scene.CreateObject("gate");
    gate.AddBehaviour<BoxCollider>();
    std::string heard;
    // Makes a subscriber that ignores what the event passes and adds its letter, so the one string
    // shows the order of collisions and triggers together.
    const auto note = [&heard](char letter) { return [&heard, letter](const auto&) { heard += letter; }; };
    auto& collisions = gate.AddBehaviour<ColliderEvents>();
    collisions.OnColliderEnter.Subscribe(note('('));
    collisions.OnColliderStay.Subscribe(note('-'));
    collisions.OnColliderExit.Subscribe(note(')'));
    auto& triggers = gate.AddBehaviour<TriggerColliderEvents>();
    triggers.OnColliderTriggerEnter.Subscribe(note('['));
    triggers.OnColliderTriggerStay.Subscribe(note('='));
    triggers.OnColliderTriggerExit.Subscribe(note(']'));

    // Turned, the car reaches 0.71 along x, but only 0.5 towards the gate's corner.
    auto& car = engine.scene.CreateObject("car").AddBehaviour<BoxCollider>();
    car.object.localRotation = EulerRotation({0, 45, 0});
    for (const bool isTrigger : {false, true}) {
        car.isTrigger = isTrigger;
        // The boxes touch along x below 0.5 + 0.71 = 1.21, so 1.3 is apart and 1.1 is not. At
        // (0.9, 0, 0.9) the centres are 1.27 apart along the diagonal, where 0.71 + 0.5 = 1.21
        // does not reach, though each axis alone would suggest a contact.
        for (const Vector3 place : {Vector3(1.3f, 0, 0), {1.1f, 0, 0}, {0, 0.9f, 0}, {0.9f, 0, 0.9f}, {0, 0, 0}}) {
            car.object.localPosition = place;
            Frames(1, FrameTime::fixedDeltaTime);
        }
    }
    // The car is destroyed while it is inside the gate, which must still report the exit, and only
    // once over the two frames.
    car.object.Destroy();
    Frames(2, FrameTime::fixedDeltaTime);
    EXPECT_EQ(heard, "(-)()[=][]");
}

TEST_F(UtilityBehaviours, ADisabledTriggerIgnoresClicks) {
    auto& trigger = engine.scene.CreateObject("button").AddBehaviour<PointerEventsTrigger>();
    int clicks = 0;
    trigger.OnPointerClickEvent.Subscribe([&clicks] { ++clicks; });
    // A click on a disabled trigger is dropped and not kept for later, so the count after enabling
    // is 1.
    trigger.Disable();
    trigger.OnPointerClick();
    EXPECT_EQ(clicks, 0);
    trigger.Enable();
    trigger.OnPointerClick();
    EXPECT_EQ(clicks, 1);
}

TEST_F(GameTest, UtilityBehavioursAreReadFromTheScene) {
    // Written before the start, as the scene is read then. The "." makes the object its own
    // effects root, and GridGizmo names no grid, so it has to find the CellGrid on the same
    // object.
    WriteData("scene/99-utilities.json", R"([{
        "name": "Effects", "EffectsController": { "effectsRoot": "." },
        "GridGizmo": { "enable": true }, "CellGrid": { "cellSize": [2, 1, 2] } }])");
    driver.Start();
    const EffectsController& effects = EffectsController::Instance();
    EXPECT_EQ(effects.EffectsRoot()->Name(), "Effects");
    EXPECT_NE(effects.FloatingTextController(), nullptr);
    EXPECT_EQ(effects.object.GetBehaviour<GridGizmo>()->grid.cellSize, Vector3(2, 1, 2));
}

}  // namespace

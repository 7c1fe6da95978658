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

    const std::pair<float, float> opacities[] = {{0.5f, 1}, {1, 1}, {1, 1}, {1, 1}, {0.5f, 0.5f}, {0, 0}};
    for (const auto& expected : opacities) {
        Frames(1, 0.25f);
        EXPECT_EQ(std::pair(splash.image->color.a, splash.backgroundImage->color.a), expected);
    }
    EXPECT_TRUE(object.ActiveSelf());
    Frames(1, 0.25f);
    EXPECT_FALSE(object.ActiveSelf());
}

TEST_F(UtilityBehaviours, ANarrowScreenGetsATallerView) {
    const auto& camera = engine.scene.CreateObject("camera").AddBehaviour<Camera>();
    for (const auto& [height, size] : {std::pair(2400.0f, 6.3157892f), {1920, 5.0526314f}, {720, 5.0526314f}}) {
        engine.screenSize = {1080, height};
        camera.object.AddBehaviour<ScalableCamera>();
        Frames(1);
        EXPECT_FLOAT_EQ(camera.orthographicSize, size);
    }
}

TEST_F(UtilityBehaviours, ADisabledTriggerIgnoresClicks) {
    auto& trigger = engine.scene.CreateObject("button").AddBehaviour<PointerEventsTrigger>();
    int clicks = 0;
    trigger.OnPointerClickEvent.Subscribe([&clicks] { ++clicks; });
    trigger.Disable();
    trigger.OnPointerClick();
    EXPECT_EQ(clicks, 0);
    trigger.Enable();
    trigger.OnPointerClick();
    EXPECT_EQ(clicks, 1);
}

TEST_F(GameTest, UtilityBehavioursAreReadFromTheScene) {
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

#include "core/camera/camera_movement.h"
#include "economy/trading/components.h"
#include "entities/components.h"
#include "progression/tutorial/components.h"
#include "progression/tutorial/items.h"
#include "support/systems_fixture.h"

namespace {

class TutorialTest : public GameTest {
protected:
    TutorialTest() { Script("tutorial on\nstart"); }

    std::string StepTag() { return Find("TutorialComponent").Get<TutorialStepIndexComponent>().tag; }
};

TEST_F(TutorialTest, ASkipInASpeechLetsTimeRunAndClosesThePanel) {
    ASSERT_EQ(StepTag(), "hello");
    ASSERT_EQ(GetEngine().time.timeScale, 0);
    Script("set TutorialComponent TutorialSkipEvent {}\nrun 0.1");
    EXPECT_EQ(GetEngine().time.timeScale, 1);
    EXPECT_EQ(Script("state TutorialScreen/messageBox/actionButton"), "hidden");
    EXPECT_EQ(Script("count TutorialComponent+TutorialCompleteState"), "1");
}

TEST_F(TutorialTest, ASkipWhileTheCameraFollowsUnlocksItAndTakesThePointersAway) {
    Script(R"(tap TutorialScreen/messageBox/actionButton
expect state TutorialScreen/pointers/buyFactory == enabled
tap WorldLabels/Factory1/lockState/buyButton
tap BuyFactoryModal/buyButton
run 0.5)");
    ASSERT_EQ(StepTag(), "followLorry");
    const CameraMovementController& camera = *driver.GetGame().Region().cameraMovement;
    ASSERT_TRUE(camera.IsLockedOnElement());
    Script("set TutorialComponent TutorialSkipEvent {}\nrun 0.1");
    EXPECT_FALSE(camera.IsLocked());
    EXPECT_EQ(Script("state TutorialScreen/taskBox/taskText"), "hidden");
    Script("run 30 0.25");
    EXPECT_EQ(Script("state TutorialScreen/pointers/collectCoins"), "hidden");
}

/// Only the step armed last can complete. Once it has, nothing is watched, so the walk must stop there rather than
/// check the steps after it against nothing.
TEST_F(SystemsTest, ACompletedTriggerEndsTheWalkOfItsSteps) {
    Use({"EventTriggerSystem"});
    Make(CollectComponent{});
    const EventTriggerComponent trigger{CollectComponent{}, {}};
    const EntityHandle first = Make(TutorialStepComponent{"first"}, trigger);
    const EntityHandle second = Make(TutorialStepComponent{"second"}, trigger);
    const EntityHandle last = Make(TutorialStepComponent{"last"}, trigger);
    EXPECT_TRUE(Pass<TutorialStepCompleteEvent>());
    last.Remove<EventTriggerComponent>();  // As it is destroyed.
    EXPECT_FALSE(Pass<TutorialStepCompleteEvent>());

    // Armed again, the first step now comes before another in the walk when it completes.
    first.Remove<InitializedComponent<EventTriggerComponent>>();
    EXPECT_TRUE(Pass<TutorialStepCompleteEvent>());
    first.Remove<EventTriggerComponent>();
    EXPECT_FALSE(Pass<TutorialStepCompleteEvent>());
    EXPECT_TRUE(second.Has<InitializedComponent<EventTriggerComponent>>());
}

/// Seconds of frame and time scale, and whether a step with that delay is complete after the pass.
TEST_F(SystemsTest, ADelayCountsGameTimeOnly) {
    Use({"DelayTriggerSystem"});
    struct Case {
        double delay;
        float seconds;
        float timeScale;
        bool complete;
    };
    for (const auto [delay, seconds, timeScale, complete] :
         {Case{0, 0.1f, 1, true}, Case{0, 0.1f, 0, false}, Case{0.5, 0.4f, 1, false}, Case{0.5, 0.6f, 1, true},
          Case{0.5, 1, 0.25f, false}}) {
        const EntityHandle step =
            Make(TutorialStepComponent{"wait"}, DelayTriggerComponent{TimeSpan::FromSeconds(delay)});
        EXPECT_EQ(Pass<TutorialStepCompleteEvent>(seconds, timeScale), complete) << delay << " s after " << seconds;
        step.Set<DestroyEntityEvent>();
        step.Remove<DelayTriggerComponent>();
    }
}

using TutorialItems = EngineTest;

TEST_F(TutorialItems, AButtonKeptDisabledIsEnabledAfterwardsIfTheGameEnabledItMeanwhile) {
    auto& button = engine.scene.CreateObject("button").AddBehaviour<OverrideStateButton>();
    auto& item = engine.scene.CreateObject("item").AddBehaviour<DisableButtonItem>();
    item.button = &button;
    item.SetActivated(false);
    EXPECT_TRUE(button.Interactable());
    button.SetInteractable(false);
    item.SetActivated(true);
    button.SetInteractable(true);
    EXPECT_FALSE(button.Interactable());
    item.SetActivated(false);
    EXPECT_TRUE(button.Interactable());
}

TEST_F(TutorialItems, OneTagActivatesEveryItemThatCarriesIt) {
    auto& one = engine.scene.CreateObject("one").AddBehaviour<TutorialItem>();
    auto& two = engine.scene.CreateObject("two").AddBehaviour<TutorialItem>();
    one.itemTag = two.itemTag = "pointer";
    Frames(1);
    for (ITutorialItem* item : TutorialItemManager::Instance().FindItems("pointer")) item->SetActivated(true);
    EXPECT_EQ(one.canvasGroup->alpha, 1);
    EXPECT_EQ(two.canvasGroup->alpha, 1);
    EXPECT_TRUE(TutorialItemManager::Instance().FindItems("other").empty());
}

}  // namespace

#include <map>
#include <vector>

#include "core/camera/camera_movement.h"
#include "drive/hands.h"
#include "economy/trading/components.h"
#include "engine/base/files.h"
#include "entities/components.h"
#include "entities/preset.h"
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

/// The visitor that the tutorial calls keeps hovering, with a gift of its own. A skip in the middle of that step gives
/// the visits back their own gifts and times.
TEST_F(TutorialTest, ASkipWhileTheVisitorIsCalledGivesItsVisitsBack) {
    Script(R"(tap TutorialScreen/messageBox/actionButton
set TutorialComponent TutorialStepIndexComponent {"tag":"visitor"}
run 11 0.25
kill
start
run 0.5)");
    ASSERT_EQ(StepTag(), "visitor");
    ASSERT_EQ(Script("count GyroComponent+NotLeaveState"), "1");
    ASSERT_EQ(Script("get GyroComponent DropComponent"), R"({"dropData":"drop.gyro.tutorial"})");
    Script("set TutorialComponent TutorialSkipEvent {}\nrun 0.1");
    EXPECT_EQ(Script("count GyroComponent+NotLeaveState"), "0");
    EXPECT_EQ(Script("get GyroComponent DropComponent"), R"({"dropData":"drop.gyro"})");
}

/// A step that waits for savings says how far they have come, and ends once they reach the price.
TEST_F(TutorialTest, AStepThatWaitsForSavingsShowsThemAgainstThePrice) {
    struct Case {
        const char* tag;
        double price;
        const char* shown;
    };
    Script("tap TutorialScreen/messageBox/actionButton");
    for (const auto& [tag, price, shown] : {Case{"saveForBuilding", 400, "Saved <sprite=0> 250 of <sprite=0> 400"},
                                            Case{"saveForManager", 600, "Saved <sprite=0> 250 of <sprite=0> 600"},
                                            Case{"saveForCity", 3e5, "Saved <sprite=0> 250 of <sprite=0> 300K"}}) {
        Script(
            fmt::format("set TutorialComponent TutorialStepIndexComponent {{\"tag\":\"{}\"}}\nrun 11 0.25\nkill\n"
                        "start\nset GlobalComponent MoneyComponent {{\"money\":250}}\nrun 0.2",
                        tag));
        ASSERT_EQ(StepTag(), tag);
        EXPECT_EQ(Script("text TutorialScreen/taskBox/progressText"), shown);
        Script(fmt::format("set GlobalComponent MoneyComponent {{\"money\":{}}}\nrun 0.2", price - 1));
        EXPECT_EQ(StepTag(), tag);
        Script(fmt::format("set GlobalComponent MoneyComponent {{\"money\":{}}}\nrun 0.2", price));
        EXPECT_NE(StepTag(), tag);
    }
}

/// Every step that the player may wait through says under its task what ends it and how far they are; one that a
/// tap ends says nothing more. Each step of the tutorial is started in turn, with the same money.
TEST_F(TutorialTest, EveryStepThatTakesAWhileShowsHowFarItHasCome) {
    const std::map<std::string, std::string> expected = {
        {"hello", ""},
        {"buyFactory", ""},
        {"followLorry", "24s left"},
        {"collect", ""},
        {"bottleneck", ""},
        {"upgrade", "Level 1 of 2"},
        {"visitor", ""},
        {"saveForManager", "Saved <sprite=0> 250 of <sprite=0> 600"},
        {"hire", ""},
        {"assign", ""},
        {"wellDone", "4s left"},
        {"upgradeMore", "Income +162/m of +60K/m"},
        {"saveForBuilding", "Saved <sprite=0> 250 of <sprite=0> 400"},
        {"townView", "ends at once"},
        {"build", ""},
        {"saveForCity", "Saved <sprite=0> 250 of <sprite=0> 300K"},
        {"buyCity", ""},
        {"goodbye", ""},
    };
    std::vector<std::string> tags;
    for (const EntityPreset* step : Find("TutorialComponent").Get<TutorialStepsContainer>().steps) {
        tags.push_back(step->GetComponent<TutorialStepComponent>().tag);
    }
    std::map<std::string, std::string> shown;
    for (int index = 0; index < std::ssize(tags); ++index) {
        // The step in progress completes as the one before this, so that this one starts as it would in play.
        if (index > 0) {
            Find("TutorialComponent").Get<TutorialStepIndexComponent>().index = index - 1;
            Find("TutorialStepComponent").Set<TutorialStepCompleteEvent>();
        }
        Script("set GlobalComponent MoneyComponent {\"money\":250}\nrun 0.1");
        const std::string running = Find("TutorialStepComponent").Get<TutorialStepComponent>().tag;
        if (running != tags[index]) {
            shown[tags[index]] = "ends at once";
        } else if (Script("state TutorialScreen/taskBox/progressText") == "shown") {
            shown[tags[index]] = Script("text TutorialScreen/taskBox/progressText");
        } else {
            shown[tags[index]] = "";
        }
        // The later steps need the mill.
        if (running == "buyFactory")
            Script("tap WorldLabels/Factory1/lockState/buyButton\ntap BuyFactoryModal/buyButton");
    }
    EXPECT_EQ(shown, expected);
}

/// A step that asks for upgrades shows the income against the income that saves up for the next city in its
/// minutes, and ends there, or once the money for that city is there. What it shows is what ends it.
TEST_F(TutorialTest, UpgradingEndsAtTheIncomeThatItShows) {
    Script(R"(tap TutorialScreen/messageBox/actionButton
run 1.5
tap WorldLabels/Factory1/lockState/buyButton
tap BuyFactoryModal/buyButton
set TutorialComponent TutorialStepIndexComponent {"tag":"upgradeMore"}
run 11 0.25
kill
start
run 0.5)");
    ASSERT_EQ(StepTag(), "upgradeMore");
    // The next city costs 300K, to be saved in 5 minutes.
    EXPECT_EQ(Script("text TutorialScreen/taskBox/progressText"), "Income +162/m of +60K/m");
    Script("set GlobalComponent ProductionComponent {\"production\":59000}\nrun 0.5");
    EXPECT_EQ(Script("text TutorialScreen/taskBox/progressText"), "Income +59K/m of +60K/m");
    EXPECT_EQ(StepTag(), "upgradeMore");
    Script("set GlobalComponent ProductionComponent {\"production\":60000}\nrun 0.5");
    EXPECT_NE(StepTag(), "upgradeMore");

    Script("set TutorialComponent TutorialStepIndexComponent {\"tag\":\"upgradeMore\"}\nrun 11 0.25\nkill\nstart");
    ASSERT_EQ(StepTag(), "upgradeMore");
    Script("set GlobalComponent MoneyComponent {\"money\":299000}\nrun 0.5");
    EXPECT_EQ(StepTag(), "upgradeMore");
    Script("set GlobalComponent MoneyComponent {\"money\":300000}\nrun 0.5");
    EXPECT_NE(StepTag(), "upgradeMore");
}

/// A pointer at what an open screen or dialog lies over shows the way out of it first, unless the step points into
/// that dialog itself.
TEST_F(TutorialTest, APointerBehindAnOpenDialogShowsItsCloseButtonFirst) {
    Script(
        "tap TutorialScreen/messageBox/actionButton\nrun 1.5\ntap WorldLabels/Factory1/lockState/buyButton\nrun 0.5");
    ASSERT_EQ(StepTag(), "buyFactory");
    EXPECT_EQ(Script("state TutorialScreen/pointers/clearWay"), "hidden");
    Script(R"(key back
run 0.5
set TutorialComponent TutorialStepIndexComponent {"tag":"build"}
run 11 0.25
kill
start
run 0.5)");
    ASSERT_EQ(StepTag(), "build");
    EXPECT_EQ(Script("state TutorialScreen/pointers/clearWay"), "hidden");
    Script("tap WorldLabels/Factory1/lockState/buyButton\nrun 0.5");
    EXPECT_EQ(Script("state TutorialScreen/pointers/clearWay"), "shown");
    EXPECT_EQ(Script("text TutorialScreen/pointers/clearWay/aim"),
              "RegionController/Interface/BuyFactoryModal/closeButton");
    Script("tap BuyFactoryModal/closeButton\nrun 0.5");
    EXPECT_EQ(Script("state TutorialScreen/pointers/clearWay"), "hidden");
}

/// A dialog without a close button over a step that points at the map: the step's pointers give way, and none points
/// at the dialog's backdrop, which would stand for the map behind it.
TEST_F(TutorialTest, ADialogWithoutACloseButtonOverAStepGetsNoPointerAtTheMap) {
    Script(R"(tap TutorialScreen/messageBox/actionButton
run 1.5
tap WorldLabels/Factory1/lockState/buyButton
run 0.5
tap BuyFactoryModal/buyButton
run 0.5
set TutorialComponent TutorialStepIndexComponent {"tag":"upgradeMore"}
run 11 0.25
kill
start
run 0.5)");
    ASSERT_EQ(StepTag(), "upgradeMore");
    ASSERT_EQ(Script("state TutorialScreen/pointers/openCity"), "enabled");
    EXPECT_EQ(Script("state TutorialScreen/pointers/clearWay"), "hidden");
    // Over the whole screen, without a close button.
    Script("key back\nrun 0.5");
    ASSERT_EQ(Script("state ExitModal"), "shown");
    EXPECT_EQ(Script("state TutorialScreen/pointers/clearWay"), "shown");
    EXPECT_EQ(Script("text TutorialScreen/pointers/clearWay/aim"), "");
    Script("tap ExitModal/stayButton\nrun 0.5");
    EXPECT_EQ(Script("state TutorialScreen/pointers/clearWay"), "hidden");
}

/// The player cannot tap what is out of view: a pointer's button on the map is brought back into it, unless the
/// player has moved the camera away themselves.
TEST_F(TutorialTest, APointerBringsItsButtonOnTheMapIntoViewUnlessThePlayerMovedAway) {
    Script("tap TutorialScreen/messageBox/actionButton\nrun 1.5");
    ASSERT_EQ(StepTag(), "buyFactory");
    const SceneObject& label = Hands(driver).Find("WorldLabels/Factory1");
    CameraMovementController& camera = *driver.GetGame().Region().cameraMovement;
    const auto inView = [&] {
        const Vector2 share = GetEngine().camera->WorldToScreen(label.Position()) / GetEngine().screenSize;
        return share.x > 0 && share.x < 1 && share.y > 0 && share.y < 1;
    };
    ASSERT_TRUE(inView());
    Script("drag 270 800 270 100\ndrag 270 800 270 100\ndrag 80 480 520 480\nrun 2");
    ASSERT_FALSE(inView());
    Script("run 3");
    EXPECT_FALSE(inView());
    const Vector3 away = camera.object.Position();
    Script("look WorldLabels/Factory1\nrun 0.5");
    ASSERT_TRUE(inView());
    // Now the game moves the view away, as the camera steps of a tutorial do.
    camera.SetCameraPosition(away);
    Script("run 0.1");
    ASSERT_FALSE(inView());
    Script("run 1.5");
    EXPECT_TRUE(inView());
}

/// A game saved before there was a tutorial has no tutorial in its save. Whoever has bought a factory there is not
/// taken through it from the start; whoever has not is.
TEST_F(GameTest, ASaveFromBeforeTheTutorialTakesOnlyAPlayerWithNoFactoryThroughIt) {
    const std::string file = "presets/region/50-tutorial.json";
    const std::string presets = ReadFile(driver.options.data / file);
    const std::string kept = R"("tutorial": { "autoInit": true,)";
    ASSERT_NE(presets.find(kept), std::string::npos);
    std::string before = presets;
    before.replace(before.find(kept), kept.size(), R"("tutorial": { "autoInit": false,)");
    for (const bool bought : {true, false}) {
        const TemporaryFolder home;
        driver.options.platform.home = home.Path();
        WriteData(file, before);
        Script("start\nexpect count TutorialComponent == 0");
        if (bought) Script("tap WorldLabels/Factory1/lockState/buyButton\ntap BuyFactoryModal/buyButton");
        Script("run 11 0.25\nquit");
        WriteData(file, presets);
        Script("tutorial on\nstart\nrun 0.5");
        EXPECT_EQ(Script("count TutorialComponent+TutorialCompleteState"), bought ? "1" : "0") << bought;
        EXPECT_EQ(Script("count TutorialStepComponent"), bought ? "0" : "1") << bought;
        driver.Kill();
    }
}

/// Steps of a tutorial that the game refuses to start with, and what it says.
TEST_F(GameTest, ATutorialThatCouldStallOrLoseItsPauseStopsTheStart) {
    const std::string wait = R"("DelayTriggerComponent": { "delay": "00:00:01" })";
    const std::string pause = R"("TutorialPauseGameComponent": {}, )";
    const std::string follow = R"("TutorialCameraFollowComponent": { "targetComponent": "VehicleComponent" }, )";
    const struct {
        std::string first, second, message;
    } cases[] = {
        {wait, R"("TutorialTaskBoxComponent": { "description": "tutorial.collect" })",
         "a tutorial step needs exactly one trigger"},
        {wait, wait + R"(, "NextFrameTriggerComponent": {})", "a tutorial step needs exactly one trigger"},
        {pause + wait, pause + wait, "both have TutorialPauseGameComponent"},
        {follow + wait, follow + wait, "both have TutorialCameraFollowComponent"},
        {wait, pause + R"("TutorialCameraFocusPositionComponent": { "position": [0, 0, 0] }, )" + wait,
         "a step that stops the clock must not move the camera"},
    };
    for (const auto& [first, second, message] : cases) {
        WriteData("presets/region/99-test.json", R"({
            "test.first": { "components": { "TutorialStepComponent": { "tag": "first" }, )" +
                                                     first + R"( } },
            "test.second": { "components": { "TutorialStepComponent": { "tag": "second" }, )" +
                                                     second + R"( } },
            "test.tutorial": { "components": { "TutorialComponent": {}, "TutorialTagComponent": { "value": "test" },
                "TutorialStepIndexComponent": {}, "TutorialStepsContainer": { "steps": ["test.first", "test.second"] } } }
        })");
        EXPECT_FAILS_WITH(driver.Launch(), message) << message;
    }
}

// The authoring tools offer the listed tags, so the list must keep in step with the tags in use.
TEST_F(GameTest, ATutorialItemTagInUseButNotListedOrListedButUnusedStopsTheStart) {
    const struct {
        std::string file, text, message;
    } cases[] = {
        {"presets/zz.json",
         R"({ "zz": { "components": { "TutorialActivateItemsComponent": { "itemTags": ["lost"] } } } })",
         "presets/zz.json: zz: the item tag \"lost\" is not in the list of a TutorialItemTagsComponent"},
        {"scene/zz.json", R"([{ "name": "Stray", "TutorialItem": { "itemTag": "stray" } }])",
         "scene/zz.json: Stray: the item tag \"stray\" is not in the list of a TutorialItemTagsComponent"},
        {"presets/zz.json",
         R"({ "zz": { "components": { "TutorialItemTagsComponent": { "itemTags": ["build", "spare"] } } } })",
         "presets/zz.json: zz/components/TutorialItemTagsComponent/itemTags/1: no tutorial item or step uses the tag "
         "\"spare\""},
    };
    for (const auto& [file, text, message] : cases) {
        WriteData(file, text);
        EXPECT_FAILS_WITH(driver.Launch(), message);
        std::filesystem::remove(driver.options.data / file);
    }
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

/*
 * Grants rewards, opens the dialogs that show them, and checks their texts, their order and what
 * reaches the wallet. The later tests cover the offline dialog and the buttons that wait for a
 * video. Presets are added before the start, and anything that depends on income sets the
 * production first.
 */
#include "drive/hands.h"
#include "economy/modifiers/components.h"
#include "engine/input/keys.h"
#include "persistence/services/components.h"
#include "progression/rewards/rewards_fixture.h"
#include "progression/rewards/shop/components.h"
#include "ui/framework/reward_views.h"
#include "ui/modals/components.h"

namespace {

class RewardDialogs : public RewardsTest {
protected:
    // Makes all the rewards before it raises the event for the dialog, so that one showing finds
    // the whole queue. They carry the source of `ours`, by which a later receive event finds them
    // again.
    void Grant(const std::vector<std::string_view>& presets) {
        for (const std::string_view name : presets) {
            CreateReward(driver.Region(), *Preset(name), ours.rewardsSourceType).Set<RewardReceiveEvent>();
        }
        Raise<SingleRewardModalShowEvent>(Find("GlobalComponent"));
    }
};

TEST_F(RewardDialogs, RewardsAreShownInTurnEachWithItsOwnText) {
    // The quiet reward is granted between two others but disables its dialog, so the loop below
    // meets only two texts. It must still be used up, which the final count of 0 proves.
    AddReward("quiet", "diamonds", R"("AmountIntComponent": { "value": 1 }, "SingleRewardModalDisabledState": {})");
    driver.Start();
    Grant({"reward.diamonds.5", "quiet", "reward.research.3"});
    for (const char* description : {"Diamonds<br>5", "Research points<br>3"}) {
        EXPECT_EQ(Script("run 0.3\ntext SingleRewardModal/descriptionText\ntap SingleRewardModal/collectButton"),
                  description);
    }
    EXPECT_EQ(Script("state SingleRewardModal\ncount " + ourRewards), "hidden\n0");
}

TEST_F(RewardDialogs, AKillWhileRewardsAreShownNeverPaysThemAgain) {
    driver.Start();
    // Moves the kill one frame later in each round, from before the first frame to after the 35th.
    // From round 17 on, the back key is pressed before the 17th frame, so kills also fall on what
    // follows it.
    for (int frames = 0; frames < 36; ++frames) {
        // The game carries on from round to round, so the wallet is emptied to make each total
        // stand alone.
        Wallet<DiamondsComponent>() = {};
        Grant({"reward.diamonds.5", "reward.diamonds.2"});
        for (int frame = 0; frame < frames; ++frame) {
            if (frame == 16) GetEngine().keys.Press(KeyCode::Escape);
            driver.Frame();
        }
        Script("away 0\nkill\nstart");
        // Collects whatever the kill left unpaid. The sum must be 5 + 2 = 7 at every frame: less
        // would be a lost reward, and more one paid twice.
        Raise<RewardsReceiveEvent>(Spawn(ours));
        EXPECT_EQ(Wallet<DiamondsComponent>().diamonds, 7) << frames;
    }
}

TEST_F(RewardDialogs, APresetReadsAsMinutesUnlessItCanBeValued) {
    AddReward("minutes", "money", R"("AmountComponent": { "value": 30 })");
    AddReward("range", "diamonds", R"("AmountRangeComponent": { "valueMin": 2, "valueMax": 6 })");
    AddReward("minutesRange", "money", R"("AmountRangeComponent": { "valueMin": 60, "valueMax": 120 })");
    driver.Start();
    // Income per minute, by which time rewards are valued: 30 minutes give 60K, and 60 to 120
    // minutes give 120K to 240K. Without the entity passed as third argument there is no income to
    // go by, and the minutes themselves are shown. Diamonds need none, so their range reads 2–6
    // either way.
    Wallet<ProductionComponent>().production = 2000;
    auto& list = GetEngine().scene.CreateObject("List").AddBehaviour<ChildList>();
    AddRewardView(list, Preset("minutes"));
    AddRewardView(list, Preset("minutes"), Find("GlobalComponent"));
    AddRewardView(list, Preset("range"));
    AddRewardView(list, Preset("minutesRange"));
    AddRewardView(list, Preset("minutesRange"), Find("GlobalComponent"));
    EXPECT_EQ(Script("text List/0/amount\ntext List/1/amount\ntext List/2/amount\ntext List/3/amount\ntext "
                     "List/4/amount"),
              "30m\n60K\n2–6\n60–120m\n120–240K");
}

TEST_F(RewardDialogs, TheOfflineDialogAlternatesBetweenThePurchasesThatAreLeft) {
    driver.Start();
    Wallet<ProductionComponent>().production = 100;
    // One absence of ten minutes and the dialog that follows it; each use of this script counts as
    // a turn in the alternation.
    const std::string panels = "away 600\nrun 0.5\nstate OfflineModal/extraIncome\nstate OfflineModal/extraOffline\n";
    EXPECT_EQ(Script(panels), "enabled\nhidden");
    EXPECT_EQ(Script(panels), "hidden\nenabled");
    EXPECT_EQ(Script(panels), "enabled\nhidden");
    Spawn(ExtraIncomePurchaseComponent{}, PurchasedState{});
    // Two turns in one script: with the income purchase owned, the other panel must come up both
    // times and not every second time.
    EXPECT_EQ(Script(panels + panels), "hidden\nenabled\nhidden\nenabled");
    Spawn(ExtraOfflinePurchaseComponent{}, PurchasedState{});
    EXPECT_EQ(Script(panels), "hidden\nhidden");
    // With nothing left to offer, the dialog must still collect and close.
    EXPECT_EQ(Script("tap OfflineModal/collectButton\nrun 1\nstate OfflineModal"), "hidden");
}

TEST_F(RewardDialogs, TheOfflineDialogWritesTheTimeAwayAndTheCap) {
    // 4320 s are 1h 12m, and 93900 s are a day and 7500 s, so 1d 2h 5m. Units of zero are left
    // out, but the spaces around them stay and belong to the expected text: a cap of 1470 minutes
    // reads as 1d, two spaces, 30m.
    const struct {
        int secondsAway, capMinutes;
        std::string english, russian;
    } cases[] = {
        {72 * 60, 120, "<sprite=0>  1h 12m / 2h  ", "<sprite=0>  1ч 12м / 2ч  "},
        {93900, 120, "<sprite=0> 1d 2h 5m / 2h  ", "<sprite=0> 1д 2ч 5м / 2ч  "},
        {630, 90, "<sprite=0>  10m 30s / 1h 30m ", "<sprite=0>  10м 30с / 1ч 30м "},
        {86401, 24 * 60 + 30, "<sprite=0> 1d 1s / 1d  30m ", "<sprite=0> 1д 1с / 1д  30м "},
    };
    driver.Start();
    Wallet<ProductionComponent>().production = 100;
    for (const auto& [secondsAway, capMinutes, english, russian] : cases) {
        for (const auto& [language, expected] : {std::pair("en", english), {"ru", russian}}) {
            // Set before the absence, since the dialog writes its text when it opens.
            GetEngine().phrases.SetLanguage(language);
            const double cap = capMinutes;
            Find("OfflineIncomeComponent").Set(OfflineIncomeComponent{{cap, cap}});
            Script(fmt::format("away {}\nrun 0.5", secondsAway));
            EXPECT_EQ(Hands(driver).Find("OfflineModal/timeText").GetBehaviour<Text>()->text, expected);
            // Closes the dialog so that the next case opens a new one.
            Script("tap OfflineModal/collectButton\nrun 1");
        }
    }
}

// Between the advert's end and the pass that hands out its outcome, a tap would ask for a second video.
TEST_F(RewardDialogs, AVideoButtonStaysDisabledUntilTheAdvertsOutcomeIsHandled) {
    const struct {
        std::string opening, button;
    } buttons[] = {
        {"set RouletteComponent RouletteScreenShowEvent {}\nrun 0.5", "RouletteScreen/spinButton"},
        {"tap MainMenuScreen/bottomButtons/shopButton", "ShopScreen/briefcases/lootBox/empty/video/watchButton"},
        {"set GlobalComponent ProductionComponent {\"production\": 100}\naway 600\nrun 0.5",
         "OfflineModal/doubleButton"},
    };
    for (const auto& [opening, button] : buttons) {
        for (const bool watched : {false, true}) {
            SCOPED_TRACE(button + (watched ? ", watched" : ", skipped"));
            driver.Start();
            Script(opening + "\ntap " + button);
            // Goes frame by frame and stops at the first one without the advert, so the check
            // below falls in the gap before its outcome is handled. Longer steps could run past
            // it.
            if (watched) {
                while (Script("state Advert") == "shown") driver.Run(1.0 / 60);
            } else {
                // Pressed directly, with no frame after it, to stop in that same gap.
                Hands(driver).Press(Hands(driver).Find("Advert/closeButton"));
            }
            EXPECT_EQ(Script("state " + button), "disabled");
            driver.Run(1.0 / 60);
            // One pass is enough to handle the outcome and clear the request, whether the video
            // was watched or skipped.
            EXPECT_EQ(Script("count RewardedVideoRequestState"), "0");
            driver.Kill();
            // A fresh player for each, since the save keeps what a dialog was left waiting for.
            for (const auto& file : std::filesystem::directory_iterator(driver.options.platform.home)) {
                std::filesystem::remove_all(file.path());
            }
        }
    }
}

TEST_F(RewardDialogs, VideoButtonsComeBackWhenTheOneThatWaitedHasGone) {
    Script("start\nset RouletteComponent RouletteScreenShowEvent {}\nrun 0.5");
    // An entity apart from the screen asks for the video and dies while the advert is up. The
    // outcome then has nobody to go to, and the spin button must be enabled again all the same.
    const EntityHandle visitor = Spawn(RewardedVideoRequestEvent{});
    driver.Run(1.0 / 60);
    visitor.Destroy();
    EXPECT_EQ(Script("tap Advert/closeButton\nstate RouletteScreen/spinButton"), "enabled");
}

}  // namespace

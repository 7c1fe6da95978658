/*
 * Follows a rewarded advert from the request to the payment of five diamonds, either with the
 * platform's own advert or with a fake that completes when the test says so. Request empties the
 * wallet and returns the new requester, whose waiting state tells whether the request is still
 * open. The tests also watch the clock, since time under an advert must not count as time played
 * or away.
 */
#include "core/lifecycle/components.h"
#include "fake_services.h"
#include "persistence/services/components.h"
#include "progression/rewards/rewards_fixture.h"

namespace {

class Video : public RewardsTest {
protected:
    void StartWithFake() {
        driver.onLaunch = [this](LocalPlatform& platform) { platform.services.Provide<IAdvertService>(&adverts); };
        driver.Start();
    }

    EntityHandle Request(RewardsSourceTypeComponent type = ours) {
        Wallet<DiamondsComponent>() = {};
        const EntityHandle requester = Spawn(type, RewardPresetComponent{Preset("reward.diamonds.5")});
        Raise<RewardedVideoRequestEvent>(requester);
        return requester;
    }

    int Diamonds() { return Wallet<DiamondsComponent>().diamonds; }
    TimeSpan TimeAway() {
        return Find("ApplicationOfflineTimeComponent").Get<ApplicationOfflineTimeComponent>().timeSpan;
    }

    FakeAdverts adverts;
};

TEST_F(Video, TheWorldsStandStillUnderTheAdvertEvenWhenItIsMinimised) {
    driver.Start();
    Request();
    const TimeSpan played = Wallet<TimeComponent>().gameTime;
    const TimeSpan away = TimeAway();
    // Four seconds of running leave the advert open, and the 300 seconds away between them must
    // not finish it. The 1.2 seconds that follow do.
    Script("run 2\naway 300\nrun 2");
    EXPECT_TRUE(GetEngine().IsPaused());
    EXPECT_EQ(Wallet<TimeComponent>().gameTime, played);
    EXPECT_EQ(Diamonds(), 0);
    driver.Run(1.2);
    EXPECT_FALSE(GetEngine().IsPaused());
    EXPECT_EQ(Diamonds(), 5);
    EXPECT_EQ(TimeAway(), away);
    EXPECT_EQ(Script("count ApplicationSkipPauseState"), "0");
}

TEST_F(Video, ClosingTheAdvertPaysNothingAndEndsTheWait) {
    driver.Start();
    const EntityHandle requester = Request();
    Script("run 4\ntap Advert/closeButton\nrun 2");
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_FALSE(requester.Has<RewardedVideoRequestState>());
}

TEST_F(Video, ARequestLapsesWithNoAdvertReadyUnlessAdvertsAreOff) {
    adverts.ready = false;
    StartWithFake();
    EXPECT_FALSE(Request().Has<RewardedVideoRequestState>());
    // While this state exists a request is paid without an advert, although none is ready.
    Spawn(RewardedVideoUnlockedState{});
    Request();
    driver.Frame();
    EXPECT_EQ(Diamonds(), 5);
    EXPECT_EQ(adverts.showings, 0);
    EXPECT_EQ(Script("count ApplicationSkipPauseState"), "0");
}

TEST_F(Video, OneLateAnswerPaysEveryWaiterAndSwallowsNoTimeAway) {
    StartWithFake();
    Request(ours);
    // This empties the wallet again, which loses nothing because neither request has been paid
    // yet.
    Request(theirs);
    driver.Run(30, 0.25);
    adverts.rewardedAdCompleted();
    driver.Frame();
    EXPECT_EQ(Diamonds(), 10);
    // If the advert's skip were still in force, these 600 seconds would be missing from the time
    // away.
    driver.Away(600);
    EXPECT_NEAR(TimeAway().TotalSeconds(), 600, 2);
}

}  // namespace

/*
 * These tests play the daily pack screen in a running game, with scripted taps and a clock they
 * move themselves. The fixture's constructor starts the game and shows the screen; a test then
 * collects, lets days go by, quits or kills the game, and compares the one-line summary from
 * Progress.
 */
#include <algorithm>

#include "drive/hands.h"
#include "progression/rewards/shop/components.h"
#include "rewards_fixture.h"

namespace {

class DailyPacks : public RewardsTest {
protected:
    DailyPacks() { StartAndOpen(); }

    void StartAndOpen() { Script("start\nset DailyPacksManagerComponent DailyPackScreenShowEvent {}\nrun 0.5"); }
    void Collect() { Script("tap DailyPackScreen/collectButton\ntap SingleRewardModal/collectButton"); }
    void NextDay() { driver.Away(86400); }

    /// "PACK/DAYS COLLECTED", and whether more can be collected today.
    std::string Progress() {
        const EntityHandle manager = Find("DailyPacksManagerComponent");
        const auto& flags = *manager.Get<RewardsSequenceReceivedComponent>().receivedRewards;
        // Collected days are the true flags, so two of seven in the first pack with the button off
        // reads "1/2 disabled".
        return fmt::format("{}/{} {}", manager.Get<DailyPackIndexComponent>().index,
                           std::count(flags.begin(), flags.end(), true), Script("state DailyPackScreen/collectButton"));
    }
};

TEST_F(DailyPacks, OneRewardADayGoesRoundAllPacksWhateverDaysAreMissed) {
    // Three packs of seven days are 21, so day 21 shows pack 1 again: 21 / 7 % 3 + 1 is 1.
    for (int day = 0; day < 22; ++day) {
        const int pack = day / 7 % 3 + 1;
        ASSERT_EQ(Progress(), fmt::format("{}/{} enabled", pack, day % 7));
        Collect();
        ASSERT_EQ(Progress(), fmt::format("{}/{} disabled", pack, day % 7 + 1));
        // Days 2, 6, 10 and so on restart the game instead; on day 6 that falls just after a pack
        // is finished.
        if (day % 4 == 2) {
            Script("quit\nclock 300000");
            StartAndOpen();
        } else {
            NextDay();
        }
    }
}

TEST_F(DailyPacks, TheOfferAfterAFinishedPackStartsTheNextOneAfreshWhereverTheGameIsKilled) {
    for (const int frames : {0, 1, 2}) {
        // Six of seven rewards are marked as taken, so one Collect finishes the pack and brings up
        // the offer.
        Script(R"(set DailyPacksManagerComponent DailyPackIndexComponent {"index": 1}
            set DailyPacksManagerComponent RewardsSequenceReceivedComponent {"receivedRewards": [true, true, true, true, true, true, false]})");
        Collect();
        // Emptied here, the wallet shows at the end what the offer alone paid: 200, neither lost
        // nor paid twice.
        Wallet<DiamondsComponent>() = {};
        Script("away 0\ntap DailyPackScreen/offerButton\ntap DailyOfferScreen/buyButton");
        Hands(driver).Press(Hands(driver).Find("Store/confirmButton"));
        // The kill comes right after the press, or one or two frames later, to hit different
        // points of the purchase.
        for (int frame = 0; frame < frames; ++frame) driver.Frame();
        driver.Kill();
        StartAndOpen();
        // Which windows are open after the restart depends on where the kill fell, so they are
        // closed until none is left.
        while (Script("run 0.3\nstate SingleRewardModal\nstate CollectableModal") != "hidden\nhidden")
            Script("key back");
        NextDay();
        EXPECT_EQ(Progress(), "2/0 enabled") << frames;
        EXPECT_EQ(Wallet<DiamondsComponent>().diamonds, 200);
    }
}

TEST_F(DailyPacks, ASavedPackThatNoLongerExistsGivesWayToTheFirst) {
    // Quitting saves the index, and the next start has to cope with a pack that is not there.
    Script("set DailyPacksManagerComponent DailyPackIndexComponent {\"index\": 9}\nquit");
    StartAndOpen();
    EXPECT_EQ(Progress(), "1/0 enabled");
}

}  // namespace

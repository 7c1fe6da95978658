/*
 * Plays the boosts and the extra income from advertising in the running game. The tests start it
 * by script, shorten a timer or put an event on an entity, let the game run for a moment, and then
 * read components or the texts on the screen. For boosts, a circle makes offers, a watched video
 * turns an offer into a running boost, and the end of a lap sets a longer wait. For extra income,
 * videos feed one countdown, and a single buff lasts as long as that does.
 */
#include "core/components.h"
#include "economy/boosts/components.h"
#include "economy/modifiers/components.h"
#include "economy/trading/components.h"
#include "engine/text/format.h"
#include "persistence/services/components.h"
#include "support/test_support.h"

namespace {

class BoostsTest : public GameTest {
protected:
    BoostsTest() { Script("start"); }

    EntityHandle Manager() { return Find("BoostsComponent"); }
    BoostsComponent& Circle() { return Manager().Get<BoostsComponent>(); }
    const BoostsDataComponent& Data() { return Manager().Get<BoostsDataComponent>(); }
    int Count(const std::string& query) { return std::stoi(Script("count " + query)); }

    /// Lets the circle make its next offer now, and returns it.
    EntityHandle NextOffer() {
        // The timer is nearly used up and the run outlasts it, so one offer is made. The search is
        // limited to boosts that are not activated, because running ones may be there as well.
        Circle().timer = 0.01f;
        Script("run 0.05");
        return Find("BoostComponent{\"isActivated\":false}+BoostDataComponent");
    }

    /// A running boost of that entry of the circle, as an activation would leave it.
    EntityHandle Running(std::size_t entry, float timeLeft) {
        // The entity is made as already activated, so no video is needed, but the circle does not
        // note it either. A test that needs the lap's record has to fill it in itself.
        const BoostObject* data = Data().circleBoosts[entry];
        return Spawn(BoostComponent{timeLeft, true, data->name}, BoostDataComponent{data});
    }

    void WatchVideo(EntityHandle requester) {
        // The event stands for a video watched to its end, and the short run lets the systems
        // handle it.
        requester.Set<RewardedVideoCompleteEvent>();
        Script("run 0.05");
    }
};

TEST_F(BoostsTest, TheCircleOffersInTurnAndWaitsLongerAfterATakenOrRefusedOffer) {
    // The first offer waits for the start delay.
    EXPECT_TRUE(Circle().isTimer);
    // Not an exact comparison, since the start may already have used up a part of the delay.
    EXPECT_LE(Circle().timer, Data().startDelay);
    // Stops half a second before the offer is due, and the next run passes that moment by half a
    // second.
    Script("run " + std::to_string(Circle().timer - 0.5f));
    EXPECT_EQ(Count("BoostComponent"), 0);
    Script("run 1");
    const EntityHandle first = Find("BoostComponent");
    EXPECT_EQ(first.Get<BoostDataComponent>().boostData, Data().circleBoosts[0]);

    // An open dialog stops both the offer's time and the circle's.
    first.Set<StoppedState>();
    const float offerLeft = first.Get<BoostComponent>().timer;
    const float circleLeft = Circle().timer;
    Script("run 5");
    EXPECT_EQ(first.Get<BoostComponent>().timer, offerLeft);
    EXPECT_EQ(Circle().timer, circleLeft);

    // One video does four things: it activates the boost, frees it from the dialog's stop, notes
    // its kind for the lap and sets the circle to the delay after a taken offer. The tolerance of
    // 0.1 covers the 0.05 s that have run since.
    WatchVideo(first);
    EXPECT_TRUE(first.Get<BoostComponent>().isActivated);
    EXPECT_FALSE(first.Has<StoppedState>());
    EXPECT_EQ(Circle().activatedCircleBoosts, std::vector{BoostType::Consumption});
    EXPECT_NEAR(Circle().timer, Data().activateDelay, 0.1);

    // The next offer is of another kind; a refused one goes at once and puts the circle further off.
    const EntityHandle second = NextOffer();
    EXPECT_EQ(second.Get<BoostDataComponent>().boostData, Data().circleBoosts[1]);
    second.Set<RewardedVideoSkippedEvent>();
    Script("run 0.05");
    EXPECT_FALSE(second.IsValid());
    EXPECT_NEAR(Circle().timer, Data().notActivateDelay, 0.1);

    // One that nobody takes runs out, and the circle keeps its rhythm.
    const EntityHandle third = NextOffer();
    Script("run " + std::to_string(Data().waitTime + 0.1f));
    EXPECT_FALSE(third.IsValid());
    // The boost that is left is the first one, which is still running.
    EXPECT_EQ(Count("BoostComponent"), 1);
}

TEST_F(BoostsTest, ARunningBoostChangesItsStatUntilItEndsInTheSamePass) {
    struct Case {
        std::size_t entry;
        std::string stats;
        // The three stats have different types, so the text of the query also decides which
        // component is read.
        double Get(EntityHandle entity) const {
            if (stats == "CargoConsumerComponent") return entity.Get<CargoConsumerComponent>().CurrentValue;
            if (stats == "CargoGeneratorComponent") return entity.Get<CargoGeneratorComponent>().CurrentValue;
            return entity.Get<SpeedComponent>().CurrentValue;
        }
    };
    // The city has to be bought first, and the money makes sure that the purchase goes through.
    Find("GlobalComponent").Set(MoneyComponent{1e5});
    Find(R"(TradingCityComponent+TradingCityTypeIdentifierComponent{"type":"City1"})").Set<BuyFactoryEvent>();
    Script("run 0.05");
    for (const Case& each : {Case{0, "CargoConsumerComponent"}, Case{1, "CargoGeneratorComponent"},
                             Case{2, R"(SpeedComponent+VehicleTypeComponent{"vehicleType":2})"}}) {
        SCOPED_TRACE(each.stats);
        const EntityHandle stat = Find(each.stats + R"(+TradingCityTypeIdentifierComponent{"type":"City1"})");
        // Read before the boost is activated, so the checks compare with the stat's own value and
        // hold for whatever multiplier the data gives.
        const double before = each.Get(stat);
        const EntityHandle offer = Spawn(BoostComponent{60, false, Data().circleBoosts[each.entry]->name},
                                         BoostDataComponent{Data().circleBoosts[each.entry]});
        WatchVideo(offer);
        EXPECT_DOUBLE_EQ(each.Get(stat), before * Data().circleBoosts[each.entry]->multiplier);
        // The boost runs out within the short run, and by its end the entity must be gone and the
        // stat exactly back at its old value.
        offer.Get<BoostComponent>().timer = 0.01f;
        Script("run 0.02");
        EXPECT_FALSE(offer.IsValid());
        EXPECT_DOUBLE_EQ(each.Get(stat), before);
    }
}

// However the last boosts of a lap end, the next lap begins after its delay.
TEST_F(BoostsTest, ALapEndsWhenNoneOfItsBoostsIsLeft) {
    // The list gives the time left for each running boost, so its length is also their number. In
    // the restart case 100 s are left, and the boost must vanish through the restart and not by
    // running out.
    struct Case {
        const char* name;
        std::vector<float> running;
        bool restart;
    };
    for (const Case& each : {Case{"the last one ends", {1}, false}, Case{"two end in one pass", {1, 1}, false},
                             Case{"a restart loses the last one", {100}, true}}) {
        SCOPED_TRACE(each.name);
        for (std::size_t entry = 0; entry < each.running.size(); ++entry) Running(entry, each.running[entry]);
        // All three kinds are noted as taken, which is a full lap. The circle's timer is set far
        // away, so a short wait afterwards can come only from the end of the lap.
        Circle().activatedCircleBoosts = {BoostType::Consumption, BoostType::FactoryLines, BoostType::TransportSpeed};
        Circle().isTimer = true;
        Circle().timer = 1e4f;
        if (each.restart) Script("quit\nstart");
        Script("run 1.5");
        EXPECT_TRUE(Circle().activatedCircleBoosts.empty());
        // A start also runs the game for a moment.
        EXPECT_LE(Circle().timer, Data().allActivateDelay);
        // The wait has begun anew and has lost a few seconds at most: the run of 1.5 s and, in one
        // case, the restart.
        EXPECT_GT(Circle().timer, Data().allActivateDelay - 6);
        Script("run " + std::to_string(Data().allActivateDelay));
        EXPECT_EQ(Count("BoostComponent"), 1);
        // Takes away the offer of the new lap, so that the next case starts without boosts.
        Find("BoostComponent").Destroy();
    }
}

TEST_F(BoostsTest, ClosingTheDialogInAnyWayLetsTheOfferRunAgain) {
    for (const std::string closing : {"key back", "tap BoostModal/backdrop"}) {
        SCOPED_TRACE(closing);
        const EntityHandle offer = NextOffer();
        // Opening the dialog stops the offer, and the run gives the dialog time to appear.
        Script("tap MainMenuScreen/sideButtons/boostsView/boosts/Consumption\nrun 0.5");
        EXPECT_TRUE(offer.Has<StoppedState>());
        Script(closing + "\nrun 1");
        EXPECT_FALSE(offer.Has<StoppedState>());
        const float left = offer.Get<BoostComponent>().timer;
        Script("run 1");
        EXPECT_LT(offer.Get<BoostComponent>().timer, left);
        // Lets the offer run out before the next round. Since nobody took it, the circle can offer
        // Consumption again, and the same button is there to tap.
        offer.Get<BoostComponent>().timer = 0.01f;
        Script("run 0.05");
    }
}

TEST_F(GameTest, ABoostsDescriptionTellsTheDurationOfItsData) {
    // Written before the start below, so that the game loads these values. The durations cover the
    // forms of the text: 90 s has minutes and seconds, 600 s leaves out the seconds, and 45 s
    // leaves out the minutes. A multiplier of 1.5 shows as 150%.
    WriteData("config/boosts.json", R"({
        "boost.consumption": { "BoostObject": {
            "boostType": "Consumption", "icon": "boosts/consumption", "title": "boost.consumption.title",
            "description": "boost.consumption.text", "duration": 90, "multiplier": 1.5 } },
        "boost.factoryLines": { "BoostObject": {
            "boostType": "FactoryLines", "icon": "boosts/factory-lines", "title": "boost.factoryLines.title",
            "description": "boost.factoryLines.text", "duration": 600, "multiplier": 2 } },
        "boost.transportSpeed": { "BoostObject": {
            "boostType": "TransportSpeed", "icon": "boosts/transport-speed", "title": "boost.transportSpeed.title",
            "description": "boost.transportSpeed.text", "duration": 45, "multiplier": 2 } } })");
    const struct {
        std::string type, english, russian;
    } boosts[] = {
        {"Consumption", "For 1 min 30 sec every city sells its cargo at 150% of the usual pace.",
         "В течение 1 мин 30 сек все города продают товар в темпе 150% от обычного."},
        {"FactoryLines", "For 10 min every factory makes 200% of its usual output.",
         "В течение 10 мин каждая фабрика выпускает 200% от обычного."},
        {"TransportSpeed", "For 45 sec lorries, trains and ships move at 200% of their speed.",
         "В течение 45 сек грузовики, поезда и корабли едут со скоростью 200%."},
    };
    driver.Start();
    for (const auto& [type, english, russian] : boosts) {
        // Makes the circle offer its next boost, so the rows of the table have to stand in the
        // circle's order.
        Script("set BoostsComponent BoostsComponent {\"timer\": 0.01}\nrun 0.05");
        for (const auto& [language, expected] : {std::pair("en", english), {"ru", russian}}) {
            // The language is set while the dialog is closed, and the dialog is closed again after
            // the text is read, so that it is opened anew for each language.
            GetEngine().phrases.SetLanguage(language);
            EXPECT_EQ(Script("tap MainMenuScreen/sideButtons/boostsView/boosts/" + type +
                             "\ntext BoostModal/descriptionText\nkey back"),
                      expected);
        }
    }
}

class ExtraIncomeTest : public GameTest {
protected:
    ExtraIncomeTest() { Script("start"); }

    EntityHandle Ads() { return Find("ExtraIncomeAdsComponent"); }
    // The factor on the price of cargo: 1 without the buff and 2 with it.
    double Factor() { return Find("GlobalComponent").Get<CargoCostTempComponent>().CurrentValue; }
    void WatchVideo() {
        Ads().Set<RewardedVideoCompleteEvent>();
        Script("run 0.02");
    }
};

TEST_F(ExtraIncomeTest, VideosExtendOneBuffWhichEndsWithTheCountdown) {
    const TimeSpan delay = Ads().Get<DelayComponent>().delay;
    WatchVideo();
    WatchVideo();
    // The second video adds its time to the countdown but makes no second buff. The factor
    // therefore stays at 2 and does not become 4.
    EXPECT_EQ(std::stoi(Script("count ExtraIncomeBuffComponent")), 1);
    EXPECT_NEAR(Ads().Get<DelayState>().currentDelay.TotalSeconds(), 2 * delay.TotalSeconds(), 0.1);
    EXPECT_DOUBLE_EQ(Factor(), 2);

    // Shortens the countdown instead of playing through it. Buff and factor must go together with
    // it.
    Ads().Get<DelayState>().currentDelay = TimeSpan::FromSeconds(1);
    Script("run 1.1");
    EXPECT_FALSE(Ads().Has<DelayState>());
    EXPECT_EQ(Script("count ExtraIncomeBuffComponent"), "0");
    EXPECT_DOUBLE_EQ(Factor(), 1);
}

TEST_F(ExtraIncomeTest, AVideoThatCompletesAsTheCountdownRunsOutKeepsTheBuff) {
    WatchVideo();
    // Less time is left than the next run takes, so the countdown runs out just as the second
    // video completes. The video has to win: the countdown goes on, and one buff remains.
    Ads().Get<DelayState>().currentDelay = TimeSpan::FromSeconds(0.001);
    WatchVideo();
    EXPECT_TRUE(Ads().Has<DelayState>());
    EXPECT_EQ(Script("count ExtraIncomeBuffComponent"), "1");
    // A removal that came late would show in this extra second.
    Script("run 1");
    EXPECT_DOUBLE_EQ(Factor(), 2);
}

TEST_F(ExtraIncomeTest, TheDialogOffersAVideoOnlyWhileItsTimeFitsUnderTheCap) {
    const TimeSpan cap = Ads().Get<ExtraIncomeAdsComponent>().maxTime;
    const TimeSpan delay = Ads().Get<DelayComponent>().delay;
    Script("tap MainMenuScreen/sideButtons/extraIncomeAdButton\nrun 0.5");
    EXPECT_EQ(Script("state ExtraIncomeBuffModal/watchButton"), "enabled");
    // This gives the entity a running countdown, which the loop then sets to its own values.
    WatchVideo();
    // A video is offered if its delay still fits under the cap. The extra 1.5 s less the run of
    // 0.6 s leave 0.9 s: with one delay of room the sum goes over the cap by that much, with two
    // delays of room it fits.
    for (const auto& [left, offered] : {std::pair{cap - delay, false}, std::pair{cap - delay - delay, true}}) {
        Ads().Get<DelayState>().currentDelay = left + TimeSpan::FromSeconds(1.5);
        Script("run 0.6");
        EXPECT_EQ(Script("state ExtraIncomeBuffModal/watchButton") == "enabled", offered) << left.ToString();
    }
    // The countdown still stands about 0.9 s above the expected value, and the text shows whole
    // seconds, cut and not rounded.
    EXPECT_EQ(Script("text MainMenuScreen/sideButtons/extraIncomeAdButton/timer/timerText"),
              Format("{0:mm\\:ss}", cap - delay - delay));
}

}  // namespace

/*
 * Checks what the game reports about play, ads and purchases, at two levels. The first group
 * drives a whole game by script under a simulated clock and reads back the journals that the local
 * services write, one JSON object to a line. The second group runs a few chosen systems on a bare
 * world for one pass and collects the event names they produce. A last test covers the journal
 * itself. The journal helpers consume what they read, so the order and the place of their calls
 * decide what a later check sees.
 */
#include <fstream>
#include <nlohmann/json.hpp>

#include "economy/boosts/components.h"
#include "economy/trading/components.h"
#include "persistence/analytics/components.h"
#include "persistence/services/components.h"
#include "progression/rewards/components.h"
#include "progression/rewards/shop/components.h"
#include "progression/tutorial/components.h"
#include "progression/visitors/components.h"
#include "support/systems_fixture.h"
#include "ui/framework/components.h"
#include "ui/modals/components.h"
#include "ui/screens/components.h"

namespace {

using testing::ElementsAre;
using testing::StartsWith;

// Reads of a journal share one counter per journal name, whichever helper makes them. A test that
// calls NewEvents therefore cannot find the same lines again through
// NewEntries("analytics/statistics").
class Analytics : public GameTest {
protected:
    /// The lines of a journal that no earlier call has returned.
    std::vector<Json> NewEntries(const std::string& journal) {
        // A journal that has not been written yet fails to open, and the loop then yields no
        // entries. The file is opened anew on each call so that it shows what has been appended
        // since.
        std::ifstream file(driver.options.platform.home / (journal + ".jsonl"));
        std::vector<Json> entries;
        std::size_t number = 0;
        for (std::string line; std::getline(file, line);) {
            // Lines are counted from zero: with three lines seen, numbers 0 to 2 are passed over
            // and the fourth is parsed. This holds as long as the file has grown by appending and
            // has not been replaced by a newer one.
            if (number++ >= seen[journal]) entries.push_back(ParseJson(line));
        }
        seen[journal] = number;
        return entries;
    }

    /// "name" or "name=value". The tutorial's events, which depend on its script, are left out.
    std::vector<std::string> NewEvents() {
        std::vector<std::string> events;
        for (const Json& entry : NewEntries("analytics/statistics")) {
            if (entry["kind"] != "design" || entry["name"] == "Tutorial_step_complete") continue;
            events.push_back(entry["name"]);
            // The entry is const, and a const lookup of an absent key is not allowed, so the
            // presence of a value is tested first. dump() writes the number as it stands in the
            // journal, which gives "name=2".
            if (entry.contains("value")) events.back() += "=" + entry["value"].dump();
        }
        return events;
    }

    std::vector<Json> NewBackendEvents(std::string_view prefix) {
        // Takes all new lines before filtering, so events with another prefix are used up as well
        // and a later call does not return them.
        std::vector<Json> events = NewEntries("backend/events");
        std::erase_if(events, [&](const Json& event) { return !event["name"].get<std::string>().starts_with(prefix); });
        return events;
    }

    // Drops what the start itself reported, so that a test sees its own events. The other journals
    // are left unread.
    void StartAfresh() {
        driver.Start();
        NewEvents();
        NewEntries("backend/events");
    }

    void Buy(int city) {
        // Doubled braces come out as single ones. The short run gives the systems time to handle
        // the event before the next step.
        Script(fmt::format(
            "set TradingCityComponent+TradingCityTypeIdentifierComponent{{\"type\":{}}} BuyFactoryEvent {{}}\n"
            "run 0.1",
            city));
    }

    std::map<std::string, std::size_t> seen;
};

TEST_F(Analytics, APlayedScenarioYieldsItsEventsInOrder) {
    driver.Start();
    Buy(1);
    Script(R"(set GlobalComponent MoneyComponent {"money": 1e9})");
    Buy(2);
    Script(R"(tap MainMenuScreen/sideButtons/rouletteButton
              key back
              run 20
              away 600
              run 1
              tap OfflineModal/doubleButton
              run 5.5
              quit
              clock 600
              start)");
    // A session's pair of events comes as the session begins and tells of the one before: the
    // second carries the twenty-odd seconds run until the absence, the last the one offline ad
    // watched before quitting. The first pair has nothing to tell and no values. Durations are
    // matched by their start, since the taps add time of their own.
    EXPECT_THAT(NewEvents(),
                ElementsAre("session:1:duration", "session:ad:total", "progression:numberOfFactories=1",
                            "progression:numberOfFactories=2", "ui:show:Roulette", StartsWith("session:2:duration=2"),
                            "session:ad:total", "ad:offline", StartsWith("session:3:duration="), "session:ad:total=1"));

    const std::vector<Json> progress = NewBackendEvents("progression");
    ASSERT_EQ(progress.size(), 3U);
    // The backend gets the same event under a name with underscores for colons, and its value
    // inside a body.
    EXPECT_EQ(progress[1]["name"], "progression_numberOfFactories");
    EXPECT_EQ(progress[1]["body"].dump(), R"({"Value":2})");
    EXPECT_EQ(progress[2]["name"], "progression_factoryUnlock");
    std::vector<std::string> keys;
    for (const auto& item : progress[2]["body"].items()) keys.push_back(item.key());
    // The order is checked along with the names, as the JSON object keeps its members in the order
    // they were added.
    EXPECT_THAT(keys, ElementsAre("Soft", "Income", "PlayingTime", "City1", "City2"));

    const std::string device = driver.Platform().device.uniqueIdentifier;
    EXPECT_EQ(NewEntries("analytics/telemetry").at(0)["userId"], device);
    EXPECT_EQ(NewEntries("analytics/crash-metadata").at(0)["value"], device);
}

TEST_F(Analytics, OnlyTheFirstFiveSessionsAreTimed) {
    StartAfresh();
    // The start was session 1, so five absences begin sessions 2 to 6.
    for (int session = 2; session <= 6; ++session) driver.Away(600);
    const std::vector<std::string> events = NewEvents();
    EXPECT_THAT(events, testing::Contains("session:5:duration"));
    EXPECT_THAT(events, testing::Not(testing::Contains(StartsWith("session:6"))));
}

TEST_F(Analytics, ACityIsFinishedWithItsLastPart) {
    StartAfresh();
    const std::string city = "+TradingCityTypeIdentifierComponent{\"type\":1}";
    const auto maxOut = [&](const std::string& part) {
        // The state stays on the part while the event announces it once, so the parts finished by
        // earlier calls still count when the last one follows. The braces inside the city's text
        // are an argument and need no doubling.
        Script(fmt::format("set {0} MaxUpgradeState {{}}\nset {0} TradingCityPartMaxUpgradedEvent {{}}\nrun 0.1",
                           part + city));
        return NewBackendEvents("progression");
    };
    EXPECT_THAT(maxOut("FactoryComponent"), ElementsAre());
    EXPECT_THAT(maxOut("TransportComponent"), ElementsAre());
    const std::vector<Json> events = maxOut("CityComponent");
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(events[0]["name"], "progression_tradingCityFinish_City1");
    EXPECT_THAT(events[0]["body"]["PlayingTime"].get<std::string>(), testing::MatchesRegex("0\\.0[0-9]"));
    // The body reaches as far as City10 although one city was played, unlike that of a factory
    // unlock, which ends with City2 in the scenario above.
    EXPECT_TRUE(events[0]["body"].contains("City10"));
    EXPECT_THAT(NewEvents(), ElementsAre());
}

TEST_F(Analytics, TheKindDecidesWhatTheStatisticsHearAndTheBackendHearsAll) {
    StartAfresh();
    for (const LogType kind : {LogType::Error, LogType::Warning}) {
        Spawn(EventTypeComponent{kind}, EventNameComponent{"a:b"}, EventIntValueComponent{0}, DestroyEntityEvent{});
    }
    driver.Run(0.1);
    const std::vector<Json> statistics = NewEntries("analytics/statistics");
    ASSERT_EQ(statistics.size(), 1U);
    EXPECT_EQ(statistics[0]["message"], "a:b");
    const std::vector<Json> backend = NewBackendEvents("a_b");
    ASSERT_EQ(backend.size(), 2U);
    // The events carry the integer 0, and a zero value leaves the body out altogether.
    EXPECT_FALSE(backend[0].contains("body"));
}

// Gives the same listing for whatever product is asked for and ignores purchases. The test sets
// the listing and reports the completed purchase itself through purchaseCompleted.
struct PricedStore final : IStore {
    std::optional<StoreListing> FindListing(std::string_view /*productId*/) const override { return listing; }
    void Purchase(const std::string& /*productId*/) override {}
    void Finish(const StoreTransaction& /*transaction*/) override {}

    std::optional<StoreListing> listing;
};

TEST_F(Analytics, APurchaseIsReportedOnceToEachServiceWhateverItsReceipt) {
    // The game is handed this address and belongs to the fixture, which outlives the test body. A
    // plain local would be destroyed while the game could still reach it. The hook has to be set
    // before the start that launches the game.
    static PricedStore store;
    driver.onLaunch = [](LocalPlatform& platform) { platform.services.Provide<IStore>(&store); };
    StartAfresh();
    Spawn(ProductIdComponent{"gems"}, ProductTypeComponent{});
    const auto purchase = [&] {
        // The clock's ticks serve as the transaction's identifier. Each purchase is followed by a
        // run that moves the clock, so no two are alike.
        store.purchaseCompleted({std::to_string(driver.clock.Now().ticks), "gems"});
        driver.Run(0.1);
    };
    // In doubles 4.35 * 100 is 434.99999999999994 and must still give 435 cents, yet 1.239 gives
    // 123 and not 124: the binary error is made good, while a true fraction of a cent is cut off.
    // The payload is JSON text inside a JSON string, and a receipt without such a payload is
    // reported as null.
    const struct {
        double price;
        int cents;
        std::string receipt, reported;
    } cases[] = {
        {4.35, 435, R"({"Payload":"{\"Json\":\"j\",\"Signature\":\"s\"}"})", R"({"data":"j","signature":"s"})"},
        {0.99, 99, "", "null"},
        {19.99, 1999, "not JSON", "null"},
        {1.239, 123, R"({"Payload":7})", "null"}};
    for (const auto& [price, cents, receipt, reported] : cases) {
        store.listing = StoreListing{price, "EUR", "a few euros", "t-1", receipt};
        purchase();
        auto statistics = NewEntries("analytics/statistics");
        auto metrics = NewEntries("analytics/metrics");
        auto attribution = NewEntries("analytics/attribution");
        ASSERT_TRUE(statistics.size() == 1 && metrics.size() == 1 && attribution.size() == 1) << price;
        EXPECT_EQ(statistics[0]["amount"], cents);
        EXPECT_EQ(metrics[0]["price"], price);
        EXPECT_EQ(metrics[0]["receipt"].dump(), reported);
        EXPECT_EQ(attribution[0]["values"]["af_revenue"], "a few euros");
    }
    // Without a listing there is no price to report, so the metrics get no entry.
    store.listing.reset();
    purchase();
    EXPECT_THAT(NewEntries("analytics/metrics"), ElementsAre());
}

class Producers : public SystemsTest {
protected:
    std::vector<std::string> EventsOfPass() {
        Pass();
        std::vector<std::string> names;
        for (auto [event, named] : EntityFilter<EventNameComponent>(world)) names.push_back(named.name);
        return names;
    }
};

TEST_F(Producers, AVideoCountsOncePerKindButOncePerBoost) {
    Use({"AnalyticsAdsHandler"});
    const EntityHandle counter = Make(AnalyticsAdsSessionCount{});
    const RewardedVideoCompleteEvent watched;
    BoostObject boost;
    boost.boostType = BoostType::FactoryLines;
    for (int twice = 0; twice < 2; ++twice) {
        Make(LootBoxComponent{}, ShopPackComponent{}, watched);
        Make(DiamondPackComponent{}, watched);
        Make(BoostComponent{}, BoostDataComponent{&boost}, watched);
        Make(RouletteComponent{}, watched);
        Make(ExtraIncomeAdsComponent{}, watched);
        Make(BargaComponent{}, watched);
        Make(OfflineComponent{});
    }
    // Five kinds give one event each for two videos, and the boost gives one for each of its two
    // entities, which makes the count of 7. The offline entities have no completed video and add
    // nothing. The order is not that in which the entities were made.
    EXPECT_THAT(EventsOfPass(), ElementsAre("ad:vipShip", "ad:extraIncome", "ad:roulette", "ad:boost:factorylines",
                                            "ad:boost:factorylines", "ad:diamonds", "ad:lootBox"));
    EXPECT_EQ(counter.Get<AnalyticsAdsSessionCount>().count, 7);
}

TEST_F(Producers, PagesAndActionsKeepTheNamesThatDashboardsKnow) {
    Use({"AnalyticsTutorialProgressionHandler", "AnalyticsPageShowHandler", "AnalyticsHardSpendingHandler",
         "AnalyticsDailyBonusHandler", "AnalyticsCrossPromoHandler"});
    // Four entities yield the thirteen names below. Several events share an entity on purpose of
    // coverage: a handler reacts to the components it looks for, whatever else the entity carries.
    Make(ReviewRequestEvent{}, DailyPacksManagerComponent{}, RewardsReceiveEvent{}, MoneyPackComponent{},
         MoneyPackTypeComponent{MoneyPackType::Pack3});
    Make(TutorialStepsContainer{}, TutorialStepIndexComponent{}, TutorialStartStepEvent{});
    Make(ModalShowEvent{}, ExtraIncomeAdsComponent{}, CruiseShipModalRef{});
    Make(CrossPromoModalShowEvent{}, ExtraOfflineShowEvent{}, ExtraIncomeShowEvent{}, NoAdsShowEvent{},
         ShopTabShowEvent{"Money"}, ShopScreenShowEvent{ShopTransitionType::InApp}, DailyPackScreenShowEvent{});
    EXPECT_THAT(EventsOfPass(), testing::ElementsAreArray(
                                    {"Tutorial_step_complete", "ui:show:CruiseShip", "ui:show:DailyPack",
                                     "ui:show:Shop:InApp", "ui:show:Shop:Tab:Money", "ui:show:No_Ads",
                                     "ui:show:Extra_Income", "ui:show:Extra_Offline", "ui:show:CrossPromo",
                                     "ui:show:IncomeAds", "shop:soft:Pack3", "daily:received", "crossPromo:install"}));
}

TEST(Journal, KeepsTwoFilesOfBoundedSize) {
    const TemporaryFolder folder;
    const SimulatedClock clock({});
    const Journal journal(folder.Path() / "log", clock);
    // The byte 0xFF is never valid in UTF-8. Replaced by U+FFFD, which takes three bytes, the text
    // of one line grows to 30'000 bytes, and the bound below allows for one such line beyond the
    // full size.
    for (int line = 0; line < 100; ++line) journal.Append({{"text", std::string(10'000, '\xff')}});
    int files = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder.Path())) {
        EXPECT_LT(file.file_size(), Journal::fullSize + 31'000);
        ++files;
    }
    EXPECT_EQ(files, 2);
}

}  // namespace

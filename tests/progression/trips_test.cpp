/*
 * Drives business trips through a running game with scripts and events, then checks the components
 * that the game leaves behind. Replacement tables keep rewards, times and costs small enough to
 * work out by hand. A round goes in a fixed order: prepare a manager, draw a set of offers, send
 * that manager on one, bring its timer to the end, then collect its rewards one at a time. The
 * office entity holds the state of the round, and collecting the last reward clears it for the
 * next draw. Several tests restart the game in the middle of a round to check what a load
 * rebuilds.
 */
#include <set>
#include <string>
#include <vector>

#include "economy/citybuilder/components.h"
#include "economy/managers/components.h"
#include "entities/preset.h"
#include "progression/trips/components.h"
#include "support/test_support.h"

namespace {

/// Two offers, one paying money and one diamonds. The additional pools share the money's type, so the trip that pays
/// money can bring only one more reward.
constexpr auto smallTables = R"({
    "businessTrips": { "autoInit": true, "components": {
        "BusinessTripsComponent": {
            "tripCount": 2, "rareChance": 0, "simpleTime": "01:00:00", "rareTime": "02:00:00",
            "additionalRewardCount": 2, "costDiamondsGenerate": 10,
            "basicSimpleRewards": [
                { "rewardType": "SoftCurrency", "preset": "test.money.10" },
                { "rewardType": "HardCurrency", "preset": "reward.diamonds.5" } ],
            "basicRareRewards": [
                { "rewardType": "SoftCurrency", "preset": "test.money.10" },
                { "rewardType": "HardCurrency", "preset": "reward.diamonds.5" } ],
            "additionalSimpleRewards": [
                { "rewardType": "SoftCurrency", "preset": "prize.money.5" },
                { "rewardType": "None", "preset": "reward.research.1" } ],
            "additionalRareRewards": [] },
        "BusinessTripsInfoComponent": {} } },
    "test.money.10": { "archetype": "reward.money", "components": { "AmountComponent": { "value": 10 } } }
})";

/// Three offers, each of a range of 10 to 20.5 in a kind that pays from a different amount.
constexpr auto rangeTables = R"({
    "businessTrips": { "autoInit": true, "components": {
        "BusinessTripsComponent": {
            "tripCount": 3, "rareChance": 0, "simpleTime": "01:00:00", "rareTime": "01:00:00",
            "additionalRewardCount": 0, "costDiamondsGenerate": 0,
            "basicSimpleRewards": [
                { "rewardType": "SoftCurrency", "preset": "test.range.money" },
                { "rewardType": "HardCurrency", "preset": "test.range.diamonds" },
                { "rewardType": "None", "preset": "test.range.project" } ],
            "basicRareRewards": [
                { "rewardType": "SoftCurrency", "preset": "test.range.money" },
                { "rewardType": "HardCurrency", "preset": "test.range.diamonds" },
                { "rewardType": "None", "preset": "test.range.project" } ],
            "additionalSimpleRewards": [], "additionalRareRewards": [] },
        "BusinessTripsInfoComponent": {} } },
    "test.range.money": { "archetype": "reward.money", "components": { "AmountRangeComponent": { "valueMin": 10, "valueMax": 20.5 } } },
    "test.range.diamonds": { "archetype": "reward.diamonds", "components": { "AmountRangeComponent": { "valueMin": 10, "valueMax": 20.5 } } },
    "test.range.project": { "archetype": "reward.project", "components": { "AmountRangeComponent": { "valueMin": 10, "valueMax": 20.5 } } }
})";

/// Parts of one landmark, which the generic template of parts would not choose from.
constexpr auto partsTables = R"({
    "businessTrips": { "autoInit": true, "components": {
        "BusinessTripsComponent": {
            "tripCount": 2, "rareChance": 0, "simpleTime": "01:00:00", "rareTime": "01:00:00",
            "additionalRewardCount": 0, "costDiamondsGenerate": 0,
            "basicSimpleRewards": [
                { "rewardType": "BuildingParts", "preset": "reward.landmark.paris" },
                { "rewardType": "HardCurrency", "preset": "reward.diamonds.5" } ],
            "basicRareRewards": [
                { "rewardType": "BuildingParts", "preset": "reward.landmark.paris" },
                { "rewardType": "HardCurrency", "preset": "reward.diamonds.5" } ],
            "additionalSimpleRewards": [], "additionalRareRewards": [] },
        "BusinessTripsInfoComponent": {} } }
})";

// Events set here take effect only once the game runs, so the helpers that raise one follow it
// with a short run. Entities are looked up again on each call, which keeps the helpers usable
// after a restart.
class TripsTest : public GameTest {
protected:
    // Needs to come first in a test, because the other helpers rely on the manager it prepares.
    // Tables have to be written before the game starts and reads them; with null the game keeps
    // its own.
    void Start(const char* tables = nullptr) {
        if (tables) WriteData("presets/region/32-trips.json", tables);
        Script("start\nset GlobalComponent MoneyComponent {\"money\":1e5}");
        // The steps build on each other: the factory is bought, then a manager is generated for
        // City1, then that manager is assigned there. The run between them lets one event be
        // handled before the next depends on it.
        Find(R"(TradingCityComponent+TradingCityTypeIdentifierComponent{"type":"City1"})").Set<BuyFactoryEvent>();
        Script("run 0.05");
        Find("ManagersComponent").Set(ManagerGenerateEvent{TradingCityType::City1});
        Script("run 0.05");
        Manager().Set<ManagerAssignInCityEvent>();
        Script("run 0.05");
        // The generated manager may bring a trip bonus of its own, which would shift the expected
        // amounts and times. A test that wants a bonus sets it after this.
        Bonuses().bonusBusinessTripType = ManagerBonusBusinessTripType::None;
        Bonuses().bonusBusinessTripTime = 0;
    }

    EntityHandle Office() { return Find("BusinessTripsComponent"); }
    EntityHandle Global() { return Find("GlobalComponent"); }
    EntityHandle Manager() { return Find("ManagerComponent"); }
    ManagerComponent& Bonuses() { return Manager().Get<ManagerComponent>(); }
    // Picks an offer by the type of its basic reward, which is enough to name one because the
    // offers of a set differ in that type.
    EntityHandle Trip(const std::string& basicType) {
        return Find(R"(BusinessTripComponent{"basicRewardType":")" + basicType + R"("})");
    }
    int Count(const std::string& query) { return std::stoi(Script("count " + query)); }

    // Asks for a new set; the request can be refused, so a caller that depends on fresh offers has
    // to check. In a round the first draw and one redraw are free, and later ones cost diamonds.
    void Draw() {
        Office().Set<BusinessTripsGenerateEvent>();
        Script("run 0.05");
    }
    void Send(EntityHandle trip) {
        trip.Set(BusinessTripStartEvent{Manager()});
        Script("run 0.05");
    }
    // Moves the timer to its end instead of waiting out the hour, and leaves the run to notice the
    // completion. The trip must have been sent before, since the timer is read from it.
    void Finish(EntityHandle trip) {
        auto& timer = trip.Get<ProcessingComponent>();
        timer.currentTime = timer.processingTime;
        Script("run 0.05");
    }
    // Takes one reward per call, the basic one first, so a trip with three rewards needs three
    // calls.
    void Collect(EntityHandle trip) {
        trip.Set<BusinessTripRewardReceiveEvent>();
        Script("run 0.05");
    }
};

TEST_F(TripsTest, ATripRunsOnWhileTheGameIsClosedAndPaysItsRewardsInOrder) {
    Start(smallTables);
    // Set before the draw and the sending so that both can take them into account. The size bonus
    // makes 10 into 10 * 1.5 = 15, and the time bonus makes 3600 seconds into 3600 * 0.75 = 2700.
    Bonuses().bonusBusinessTripType = ManagerBonusBusinessTripType::BasicRewardSize;
    Bonuses().bonusBusinessTripValue = 0.5;
    Bonuses().bonusBusinessTripTime = 0.25;
    Draw();
    Send(Trip("SoftCurrency"));
    EXPECT_EQ(Trip("SoftCurrency").Get<ProcessingComponent>().processingTime, 2700);
    EXPECT_EQ(Trip("SoftCurrency").Get<BusinessTripComponent>().basicRewardEntity.Get<AmountComponent>().value, 15);
    EXPECT_EQ(Count("ManagerAssignedBusinessTripState"), 1);

    // The clock moves on by 4000 while the game is closed, more than the 2700 of the trip. The
    // timer must stop exactly at its end rather than run past it, and the manager must be free
    // again.
    Script("quit\nclock 4000\nstart");
    const EntityHandle trip = Trip("SoftCurrency");
    const auto& timer = trip.Get<ProcessingComponent>();
    EXPECT_EQ(timer.currentTime, timer.processingTime);
    EXPECT_TRUE(trip.Has<BusinessTripCompletedState>());
    EXPECT_EQ(Count("ManagerAssignedBusinessTripState"), 0);
    // The additional pool has only the research left, the money being the basic reward's type.
    EXPECT_EQ(Script("get IdComponent+RewardComponent IdComponent"), "{\"id\":0}\n{\"id\":1}");

    // Read before collecting, because money rewards are paid as an amount times production: here
    // 15 times the rate at this moment.
    const double production = Global().Get<ProductionComponent>().production;
    const double money = Global().Get<MoneyComponent>().money;
    Collect(trip);
    EXPECT_DOUBLE_EQ(Global().Get<MoneyComponent>().money, money + 15 * production);
    // With the research still to come, the trip is not done and the office stays tied to it. Only
    // the second collection clears both office states.
    EXPECT_FALSE(trip.Get<BusinessTripComponent>().isLastRewardReceive);
    EXPECT_TRUE(Office().Has<BusinessTripsActiveTripState>());
    Collect(trip);
    EXPECT_EQ(Global().Get<ResearchPointComponent>().researchPoint, 1);
    EXPECT_TRUE(trip.Get<BusinessTripComponent>().isLastRewardReceive);
    EXPECT_FALSE(Office().Has<BusinessTripsActiveTripState>());
    EXPECT_FALSE(Office().Has<BusinessTripsGeneratedState>());
}

TEST_F(TripsTest, ALegendaryManagerBringsTheMostOfARangeInWhatItsKindPays) {
    Start(rangeTables);
    Bonuses().grade = ManagerGrade::Legendary;
    // One kind of reward and what the top of the range 10 to 20.5 should give in it.
    struct Case {
        std::string type;
        double expected;  // Money in minutes of production; the project's currency and diamonds are whole.
    };
    // With three offers drawn from three basic rewards of different types, each of these types is
    // on offer in every draw, so the lookup by type cannot miss.
    const std::vector<Case> cases = {{"SoftCurrency", 20.5}, {"HardCurrency", 20}, {"None", 20}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.type);
        Draw();
        const EntityHandle trip = Trip(each.type);
        Send(trip);
        Finish(trip);
        // The balances are taken after the trip has finished and just before collecting, so the
        // differences below hold only what the reward paid.
        const double production = Global().Get<ProductionComponent>().production;
        const double money = Global().Get<MoneyComponent>().money;
        const int diamonds = Global().Get<DiamondsComponent>().diamonds;
        const int project = Global().Get<SPCurrencyComponent>().amount;
        Collect(trip);
        // Dividing by production turns the money back into the amount of the reward, 20.5, while
        // the other two kinds are compared as plain differences.
        const double gained = each.type == "SoftCurrency" ? (Global().Get<MoneyComponent>().money - money) / production
                              : each.type == "HardCurrency" ? Global().Get<DiamondsComponent>().diamonds - diamonds
                                                            : Global().Get<SPCurrencyComponent>().amount - project;
        EXPECT_DOUBLE_EQ(gained, each.expected);
        // No additional rewards are configured, so a single collection ends the round, and the
        // next pass can draw again.
        EXPECT_FALSE(Office().Has<BusinessTripsGeneratedState>());
    }
}

TEST_F(TripsTest, AnUnaffordableRedrawKeepsTheOffersAndAPaidOneCharges) {
    Start(smallTables);
    Draw();
    Draw();  // The free redraw.
    EXPECT_TRUE(Office().Get<BusinessTripsInfoComponent>().isPaidGenerate);
    // Handles to the offer and its reward show whether these very entities survive; a count alone
    // would look the same after a replacement.
    const EntityHandle offer = Trip("SoftCurrency");
    const EntityHandle reward = offer.Get<BusinessTripComponent>().basicRewardEntity;
    Draw();
    EXPECT_TRUE(offer.IsValid());
    EXPECT_TRUE(reward.IsValid());

    // A redraw costs 10, so 12 leaves 2. The old offer must be gone, and two rewards for two
    // offers means that the replaced ones left none behind.
    Global().Get<DiamondsComponent>().diamonds = 12;
    Draw();
    EXPECT_FALSE(offer.IsValid());
    EXPECT_EQ(Global().Get<DiamondsComponent>().diamonds, 2);
    EXPECT_EQ(Count("BusinessTripComponent"), 2);
    EXPECT_EQ(Count("RewardComponent+RewardsSourceTypeComponent{\"rewardsSourceType\":\"BusinessTrip\"}"), 2);
}

TEST_F(TripsTest, CollectingOrSendingWithNothingToTakeDoesNothing) {
    Start(smallTables);
    Draw();
    const EntityHandle offer = Trip("HardCurrency");
    // The offer has not been sent, so there is nothing to collect yet: the set and the reward must
    // both stay.
    Collect(offer);
    EXPECT_TRUE(Office().Has<BusinessTripsGeneratedState>());
    EXPECT_TRUE(offer.Get<BusinessTripComponent>().basicRewardEntity.IsValid());

    // This start event names no manager, unlike the one in Send, so the trip must not begin.
    offer.Set(BusinessTripStartEvent{});
    Script("run 0.05");
    EXPECT_FALSE(offer.Has<BusinessTripProgressState>());
    EXPECT_FALSE(Office().Has<BusinessTripsActiveTripState>());
}

TEST_F(TripsTest, AfterTheLastRewardTheNextDrawIsFreeEvenIfTheLastWasPaid) {
    Start(smallTables);
    Global().Get<DiamondsComponent>().diamonds = 10;
    // The first two draws are free and the third spends all 10 diamonds, which leaves the paid
    // flag set for the round to reset.
    Draw();
    Draw();
    Draw();
    EXPECT_EQ(Global().Get<DiamondsComponent>().diamonds, 0);
    const EntityHandle trip = Trip("HardCurrency");
    Send(trip);
    Finish(trip);
    // Diamonds as the basic reward exclude neither additional one, so there are three rewards: 5
    // diamonds, money and research.
    for (int reward = 0; reward < 3; ++reward) Collect(trip);
    EXPECT_EQ(Global().Get<DiamondsComponent>().diamonds, 5);
    EXPECT_FALSE(Office().Get<BusinessTripsInfoComponent>().isPaidGenerate);
    Draw();
    // The balance of 5 would not cover a cost of 10, so an unchanged balance could also mean a
    // refusal. The old trip being gone shows that the draw did happen.
    EXPECT_EQ(Global().Get<DiamondsComponent>().diamonds, 5);
    EXPECT_FALSE(trip.IsValid());
}

TEST_F(TripsTest, OffersOfOneSetNeverShareARewardTypeOrADestination) {
    Start();
    // Redraws after the free one cost diamonds, so the balance is raised before drawing repeatedly
    // from the game's own tables.
    Global().Get<DiamondsComponent>().diamonds = 1000;
    const int tripCount = Office().Get<BusinessTripsComponent>().tripCount;
    for (int draw = 0; draw < 20; ++draw) {
        Draw();
        // Sets drop duplicates, so their sizes reach the number of trips only if no two offers
        // share a reward type or a destination.
        std::set<RewardType> rewards;
        std::set<BuildingUniqueType> places;
        ASSERT_EQ(Count("BusinessTripComponent"), tripCount);
        for (int index = 0; index < tripCount; ++index) {
            const auto& offer =
                Find(R"(BusinessTripComponent{"index":)" + std::to_string(index) + "}").Get<BusinessTripComponent>();
            rewards.insert(offer.basicRewardType);
            places.insert(offer.buildingUniqueType);
            EXPECT_TRUE(offer.basicRewardEntity.IsValid());
            EXPECT_TRUE(offer.buildingUniqueEntity.IsValid());
        }
        EXPECT_EQ(static_cast<int>(rewards.size()), tripCount);
        EXPECT_EQ(static_cast<int>(places.size()), tripCount);
    }
}

TEST_F(TripsTest, ALoadFindsTheLinksAgainAndDropsAStartedTripWithoutItsReward) {
    Start(smallTables);
    Draw();
    Send(Trip("SoftCurrency"));
    Script("quit\nstart");
    const auto& offer = Trip("SoftCurrency").Get<BusinessTripComponent>();
    // The links lead to entities of the newly loaded game, so they are compared with what a fresh
    // lookup finds there.
    EXPECT_EQ(offer.managerEntity, Manager());
    EXPECT_TRUE(offer.buildingUniqueEntity.IsValid());
    EXPECT_EQ(offer.basicRewardEntity.Get<AmountComponent>().value, 10);
    EXPECT_EQ(Office().Get<BusinessTripsActiveTripState>().activeTripEntity, Trip("SoftCurrency"));

    // Destroying the reward before quitting saves a started trip that has nothing to pay. The load
    // must drop it and release the office, or the round could not end.
    offer.basicRewardEntity.Destroy();
    Script("quit\nstart");
    EXPECT_EQ(Count("BusinessTripActiveState"), 0);
    EXPECT_FALSE(Office().Has<BusinessTripsActiveTripState>());
    EXPECT_FALSE(Office().Has<BusinessTripsGeneratedState>());
    EXPECT_THAT(Script("store count save.damaged-1 BusinessTripActiveState"), testing::Not("0"))
        << "the dropped trip is kept aside";
}

TEST_F(TripsTest, AnOfferOfALandmarksPartsStillOffersThemAfterALoad) {
    Start(partsTables);
    Draw();
    Script("quit\nstart");
    const EntityHandle reward = Trip("BuildingParts").Get<BusinessTripComponent>().basicRewardEntity;
    // The list must name the one landmark of the configured preset; its size is asserted first
    // because the next check reads element 0.
    const auto& buildings = reward.Get<SpecialBuildingsListComponent>().presets;
    ASSERT_EQ(buildings.size(), 1);
    EXPECT_EQ(buildings[0]->name, "building.paris");
}

}  // namespace

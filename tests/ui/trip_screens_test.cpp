/*
 * Follows a business trip through its screens: the hub, the choice of an offer, the choice of a
 * manager, the running trip and its reward. The fixture prepares a game with one bought city and
 * one assigned manager, which is what a trip needs to be sent. Tests tap through the screens with
 * Do, and write bonuses or the trip's timer straight into components instead of waiting for them.
 */
#include "drive/hands.h"
#include "economy/managers/components.h"
#include "progression/trips/components.h"
#include "support/test_support.h"
#include "ui/framework/ui_system.h"
#include "ui/screens/trip_views.h"

namespace {

class TripScreensTest : public GameTest {
protected:
    // The order matters: the city is bought, a manager is generated for it, and only then is he
    // assigned. Each run between the steps lets the systems finish, as the last step looks up the
    // manager that the one before it created.
    TripScreensTest() {
        Script(R"(start
            set GlobalComponent MoneyComponent {"money":1e5}
            set TradingCityComponent+TradingCityTypeIdentifierComponent{"type":"City1"} BuyFactoryEvent {}
            run 0.05)");
        Find("ManagersComponent").Set(ManagerGenerateEvent{TradingCityType::City1});
        Script("run 0.05");
        Find("ManagerComponent").Set<ManagerAssignInCityEvent>();
        Script("run 0.05");
    }

    // Gives a reference into the component, so a test can change the bonuses in place.
    ManagerComponent& Manager() { return Find("ManagerComponent").Get<ManagerComponent>(); }
    EntityHandle Trip() { return Find("BusinessTripActiveState"); }
    // Returns the answer of the line, then leaves half a second for the screens to change before
    // the next step.
    std::string Do(const std::string& line) { return Script(line + "\nrun 0.5"); }

    void OpenOffers() {
        Do("tap MainMenuScreen/bottomButtons/businessTripButton");
        Do("tap BusinessTripsScreen/selectTripState/selectTripButton");
    }
    void SendOnFirstOffer() {
        OpenOffers();
        Do("tap SelectTripScreen/trips/0");
        Do("tap SelectManagerScreen/managersScroll/managers/0/button");
    }
    float Indicator() {
        return Hands(driver)
            .Find("MainMenuScreen/bottomButtons/businessTripButton/indicator")
            .GetBehaviour<Image>()
            ->color.a;
    }
    // Asks the interface's own record, which is separate from whether the hub is visible. The last
    // test checks both.
    bool HubIsActive() {
        return InterfaceOf(*Hands(driver).Find("BusinessTripsScreen").GetBehaviour<CanvasGroup>()).HasActiveScreen();
    }
};

TEST_F(TripScreensTest, ATimerShowsHoursAndMinutesUntilTheLastMinute) {
    // From a minute up the seconds are dropped: 3930 is 1 hour, 5 minutes and 30 seconds, and
    // shows as "1h 5m". Below a minute the hours give way to seconds.
    const std::vector<std::pair<double, std::string>> cases = {
        {3930, "1h 5m"}, {42, "0m 42s"}, {180, "0h 3m"}, {0, "0m 0s"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(TripTimerText(TimeSpan::FromSeconds(seconds)), text);
}

TEST_F(TripScreensTest, AManagerShowsWholePercentsAndBlueprintsAsTheyAre) {
    // As a float 0.35 lies slightly below its written value, so cutting the percentage instead of
    // rounding it could give 34.
    Manager().bonusBusinessTripTime = 0.35f;
    Manager().bonusBusinessTripValue = 0.35f;
    Manager().bonusBusinessTripType = ManagerBonusBusinessTripType::AdditionalReward;
    OpenOffers();
    Do("tap SelectTripScreen/trips/1");
    const std::string entry = "SelectManagerScreen/managersScroll/managers/0/";
    EXPECT_EQ(Script("text " + entry + "timeBonusState/timeBonusText"), "-35%");
    EXPECT_EQ(Script("text " + entry + "bonusValueText"), "+35%");

    // Goes back and picks the offer again, so that the entry is filled from the new bonuses.
    Do("tap SelectManagerScreen/backButton");
    Manager().bonusBusinessTripType = ManagerBonusBusinessTripType::BluePrints;
    Manager().bonusBusinessTripValue = 3;
    Manager().bonusBusinessTripTime = 0;
    Do("tap SelectTripScreen/trips/1");
    EXPECT_EQ(Script("text " + entry + "bonusValueText"), "+3 pcs");
    EXPECT_EQ(Script("state " + entry + "timeBonusState"), "hidden");
    // There is one manager, so opening the list a second time must not add a second entry.
    EXPECT_EQ(Hands(driver).Find("SelectManagerScreen/managersScroll/managers").Children().size(), 1);
}

TEST_F(TripScreensTest, APaidRedrawWaitsForTheDiamonds) {
    OpenOffers();
    EXPECT_EQ(Script("text SelectTripScreen/generateButton/costText"), "Other trips free");
    // Uses up the free redraw. The next one costs diamonds, and the button stays disabled until
    // they are there.
    Do("tap SelectTripScreen/generateButton");
    EXPECT_EQ(Script("state SelectTripScreen/generateButton"), "disabled");
    // Exactly the price, so the redraw must accept an equal amount and leave zero.
    Do("set GlobalComponent DiamondsComponent {\"diamonds\":10}\nset GlobalComponent DiamondsChangedEvent {}");
    EXPECT_EQ(Script("text SelectTripScreen/generateButton/costText"), "Other trips <sprite=1> 10");
    Do("tap SelectTripScreen/generateButton");
    EXPECT_EQ(Script("get GlobalComponent DiamondsComponent"), "{\"diamonds\":0}");
}

TEST_F(TripScreensTest, TheHubClosesWithTheManagersChoiceAndCollectsOnlyAFinishedTrip) {
    EXPECT_EQ(Indicator(), 1);
    SendOnFirstOffer();
    EXPECT_EQ(Script("state BusinessTripsScreen"), "hidden");
    EXPECT_FALSE(HubIsActive());
    EXPECT_EQ(Indicator(), 0);

    Do("tap MainMenuScreen/bottomButtons/businessTripButton");
    EXPECT_EQ(Script("state BusinessTripsScreen/activeTrip/receiveRewardButton"), "disabled");
    auto& timer = Trip().Get<ProcessingComponent>();
    // Moves the trip to its end instead of waiting for it. The next run lets the systems notice.
    timer.currentTime = timer.processingTime;
    Do("run 0.05");
    EXPECT_EQ(Script("state BusinessTripsScreen/activeTrip/receiveRewardButton"), "enabled");

    Do("tap BusinessTripsScreen/activeTrip/receiveRewardButton");
    // The number of rewards is not fixed here, so it taps on until the screen offers no further
    // one.
    while (Script("state RewardReceiveScreen/nextCollectState") == "shown") {
        Do("tap RewardReceiveScreen/nextCollectState/nextButton");
    }
    // The hub is already back at the choice of a trip while the reward screen is still open.
    EXPECT_EQ(Script("state BusinessTripsScreen/selectTripState"), "shown");
    EXPECT_EQ(Script("state BusinessTripsScreen/activeTrip"), "hidden");
    Do("tap RewardReceiveScreen/finishState/finishButton");
    EXPECT_EQ(Script("state RewardReceiveScreen"), "hidden");
    EXPECT_TRUE(HubIsActive());
}

}  // namespace

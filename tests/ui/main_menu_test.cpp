/*
 * Starts a game for each test, changes its wallet or sends events, and reads the main menu back
 * through script paths. Events are handled in the frame after they are spawned, so each helper
 * call ends with the menu up to date.
 */
#include "progression/trips/components.h"
#include "support/test_support.h"
#include "ui/screens/main_menu_screen.h"

namespace {

class MainMenu : public GameTest {
protected:
    void SetUp() override { driver.Start(); }

    // Looked up anew at each call, because a restart builds another screen and a reference kept
    // from before it would dangle.
    MainMenuScreen& Menu() { return *Find("GlobalComponent").Get<MainMenuScreenRef>().value; }
    std::string State(const std::string& path) { return Script("state MainMenuScreen/" + path); }

    template <class... Events>
    void Send(Events... events) {
        Spawn(events...);
        driver.Frame();
    }
};

TEST_F(MainMenu, FiguresFollowTheWallet) {
    // Each amount is set together with its changed event, and the short run lets the menu take
    // them in. 1250 is cut to 1.2K, not rounded up to 1.3K, and the project figure is hidden until
    // there is some of its currency.
    Script(R"(
        set GlobalComponent DiamondsComponent {"diamonds":1250}
        set GlobalComponent DiamondsChangedEvent {}
        set GlobalComponent ResearchPointComponent {"researchPoint":7}
        set GlobalComponent ResearchPointChangedEvent {}
        expect state MainMenuScreen/bottomButtons/specialProjectButton/value == hidden
        set GlobalComponent SPCurrencyComponent {"amount":3}
        set GlobalComponent SPCurrencyChangedEvent {}
        run 0.02
        expect text MainMenuScreen/topButtons/diamondsText == 1.2K
        expect text MainMenuScreen/topButtons/researchPointsText == 7
        expect text MainMenuScreen/bottomButtons/specialProjectButton/value/valueText == 3)");
}

TEST_F(MainMenu, HiddenButtonsStayHiddenAfterARestartAndIgnoreTheirDots) {
    using enum MainActionButtons;
    // The second event takes back a part of the first: the builder button is enabled again, while
    // roulette stays hidden and the shop stays in place but disabled. The restart then checks that
    // this was saved.
    Send(SetShowMainActionButtonEvent{Roulette | Shop | Builder, false});
    Send(SetShowMainActionButtonEvent{Builder, true});
    Script("quit\nstart");

    EXPECT_EQ(State("sideButtons/rouletteButton"), "hidden");
    EXPECT_EQ(State("bottomButtons/shopButton"), "disabled");
    EXPECT_EQ(State("bottomButtons/cityBuilderButton"), "enabled");
    // The shop is switched off, so asking for its dot has no effect.
    Menu().SetActiveButtonIndicator(Shop, true);
    Menu().SetActiveButtonIndicator(Builder, true);
    EXPECT_FALSE(Menu().IsIndicatorActive(Shop));
    EXPECT_TRUE(Menu().IsIndicatorActive(Builder));
    Menu().SetActiveButtonIndicator(Builder, false);
    EXPECT_FALSE(Menu().IsIndicatorActive(Builder));
}

TEST_F(MainMenu, ButtonsMakeWayAndComeBack) {
    Send(HideMainMenuButtonsEvent{});
    EXPECT_EQ(State("bottomButtons"), "hidden");
    EXPECT_EQ(State("sideButtons"), "hidden");
    // This event spares the top row; the one for the whole screen, below, hides that as well.
    EXPECT_EQ(State("topButtons"), "shown");
    Send(ShowMainMenuButtonsEvent{});
    EXPECT_EQ(State("sideButtons"), "shown");

    Send(HideMainMenuScreenEvent{});
    EXPECT_EQ(State("topButtons"), "hidden");
    Send(ShowMainMenuScreenEvent{});
    EXPECT_EQ(State("bottomButtons"), "shown");
}

TEST_F(MainMenu, TheTripTimerRoundsMinutesUp) {
    const EntityHandle trip = Spawn(ProcessingComponent{.processingTime = 7200});
    BusinessTripButtonView& button = Menu().businessTripButton;
    button.SetEntity(Spawn(BusinessTripsActiveTripState{trip}));
    // Shown as hours and minutes, with a started minute counted whole: 90 s is 1.5 minutes and
    // reads 00:02, and the last second still reads 00:01.
    const std::pair<float, const char*> cases[] = {{7200, "02:00"}, {120, "00:02"}, {90, "00:02"}, {1, "00:01"}};
    for (const auto& [secondsLeft, text] : cases) {
        // The component counts the time that has passed, so 90 s left means a current time of
        // 7110.
        trip.Get<ProcessingComponent>().currentTime = 7200 - secondsLeft;
        button.UpdateTimer();
        EXPECT_EQ(Script("text MainMenuScreen/bottomButtons/businessTripButton/value/timerText"), text);
    }

    // The button's entity lives on and now holds a handle to a dead trip, which the update must
    // notice before it reads the time.
    trip.Destroy();
    button.UpdateTimer();
    EXPECT_EQ(State("bottomButtons/businessTripButton/value"), "hidden");
}

}  // namespace

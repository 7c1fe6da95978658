/*
 * Drives screens, modals and single widgets through requests, keys, taps and time, and checks what
 * is shown and what takes taps. View tests put a request on an entity, run the frame that handles
 * it, and then let the animation end before they look. Widget tests do without the game and step
 * the bare engine in frames of a fixed length.
 */
#include "drive/hands.h"
#include "entities/operations.h"
#include "support/test_support.h"
#include "ui/framework/device_texts.h"
#include "ui/framework/modal_view.h"
#include "ui/framework/screen_view.h"
#include "ui/framework/widgets.h"

namespace {

class InterfaceTest : public GameTest {
protected:
    InterfaceTest() {
        driver.Start();
        driver.Run(0.5);
    }

    /// A bare view of class `T` with the animations that real ones have.
    template <class T>
    T& MakeView(std::string_view templateName) {
        UISystem& ui = *driver.GetGame().Region().uiSystem;
        // The holder stays inactive until the object has its `T`, so whatever activation sets off
        // finds the view complete. Its name begins the paths that scripts use, such as
        // test/screen/button.
        SceneObject& holder = ui.object.CreateChild("test", false);
        SceneObject& object =
            GetEngine().loader.Instantiate(GetEngine().assets.Get<SceneTemplate>(templateName), &holder);
        T& view = object.GetOrAddBehaviour<T>();
        holder.SetActive(true);
        return view;
    }

    ScreenView& MakeScreen() {
        auto& screen = MakeView<ScreenView>("screen");
        screen.SetEntity(Spawn());
        return screen;
    }

    // A request is a component on the screen's own entity, so the screen needs a living one. After
    // the single frame the animation has only begun; `Settle` lets it end.
    void Request(const ScreenView& screen) {
        screen.Entity().Set<ScreenShowRequest>();
        driver.Frame();
    }

    void Settle() { driver.Run(0.5); }

    // Not the opposite of `IsClosed`: a view in the middle of its fade is neither, so a test that
    // looks too early fails on both.
    static bool IsOpen(const EntityView& view) {
        return view.IsShow() && EffectiveAlpha(view.object) == 1 && TakesTaps(view.object);
    }
    static bool IsClosed(const EntityView& view) { return !view.IsShow() && !IsVisible(view.object); }
    static int Order(const EntityView& view) { return view.object.GetBehaviour<Canvas>()->sortingOrder; }
};

TEST_F(InterfaceTest, AScreenReplacesTheActiveOne) {
    ScreenView& first = MakeScreen();
    ScreenView& second = MakeScreen();
    Request(first);
    Request(second);
    Settle();
    EXPECT_TRUE(IsClosed(first));
    EXPECT_TRUE(IsOpen(second));
    // Both come from one template and so start with the same order. The open one stands 10 above
    // it, and the closed one is back where it began.
    EXPECT_EQ(Order(second), Order(first) + 10);
}

TEST_F(InterfaceTest, ARequestForTheActiveScreenClosesItAndTheNextReopensIt) {
    ScreenView& screen = MakeScreen();
    for (const bool open : {true, false, true}) {
        Request(screen);
        Settle();
        EXPECT_TRUE(open ? IsOpen(screen) : IsClosed(screen));
    }
}

TEST_F(InterfaceTest, AScreenReopenedWhileItFadesStaysOpen) {
    ScreenView& screen = MakeScreen();
    Request(screen);
    Settle();
    screen.Hide();
    // Much shorter than the half second of `Settle`, so the request meets a screen that is still
    // fading. The end of that old fade must not close it afterwards.
    driver.Run(0.05);
    Request(screen);
    Settle();
    EXPECT_TRUE(IsOpen(screen));
}

TEST_F(InterfaceTest, HidingTwiceDoesNotSinkAScreen) {
    ScreenView& screen = MakeScreen();
    const int base = Order(screen);
    Request(screen);
    // Two hides for one show: if each took back the order that the show had added, the screen
    // would end below `base`.
    screen.HideAnimation();
    screen.Hide();
    Settle();
    EXPECT_EQ(Order(screen), base);
    EXPECT_TRUE(IsClosed(screen));
}

TEST_F(InterfaceTest, AScreenWhoseEntityHasDiedStillCloses) {
    ScreenView& screen = MakeScreen();
    Request(screen);
    // The view outlives its entity here, so closing must not depend on reading anything from it.
    screen.Entity().Destroy();
    Script("key back");
    EXPECT_TRUE(IsClosed(screen));
}

TEST_F(InterfaceTest, TheBackKeyClosesTheModalThenTheScreenUnlessThatIsLocked) {
    ScreenView& screen = MakeScreen();
    auto& modal = MakeView<ModalView>("modal");
    modal.SetEntity(Spawn());
    ModalShow(modal.Entity());
    Request(screen);

    // While any entity carries this state the back key closes nothing, which is why the modal is
    // still open after the first press.
    const EntityHandle lock = Spawn(ScreenLockHideState{});
    Script("key back");
    EXPECT_TRUE(IsOpen(modal));
    lock.Destroy();

    Script("key back");
    EXPECT_TRUE(IsClosed(modal) && IsOpen(screen));
    Script("key back");
    EXPECT_TRUE(IsClosed(screen));
    // The press that closed the last screen must not also bring up the exit dialog.
    EXPECT_EQ(Script("state ExitModal"), "hidden");
}

TEST_F(InterfaceTest, OneModalServesItsRequestsInTurnEvenWhenAnEntityDies) {
    auto& modal = MakeView<ModalView>("modal");
    // Spawned in the reverse of the order in which they ask, so that serving them by age would
    // fail the test.
    const EntityHandle third = Spawn();
    const EntityHandle second = Spawn();
    const EntityHandle first = Spawn();
    for (const EntityHandle requester : {first, second, third}) {
        modal.Serve(requester);
        ModalShow(requester);
        driver.Frame();
    }
    for (const EntityHandle expected : {first, second, third}) {
        Settle();
        EXPECT_TRUE(IsOpen(modal));
        EXPECT_EQ(modal.Entity(), expected);
        // The modal loses its entity while it is open, and hiding it must still bring up the third
        // request.
        if (expected == second) second.Destroy();
        modal.Hide();
    }
    Settle();
    EXPECT_TRUE(IsClosed(modal));
}

TEST_F(InterfaceTest, AModalAskedForWhileItFadesOpensAgain) {
    auto& modal = MakeView<ModalView>("modal");
    modal.SetEntity(Spawn());
    ModalShow(modal.Entity());
    Settle();
    // Pressed directly and followed by one frame, so that the modal is still fading when it is
    // asked for again.
    Hands(driver).PressBack();
    driver.Frame();
    ModalShow(modal.Entity());
    driver.Run(1);
    EXPECT_TRUE(IsOpen(modal));
}

TEST_F(InterfaceTest, ATapFailsOnWhatIsHiddenDisabledOrCovered) {
    EXPECT_FAILS_WITH(Script("tap ExitModal/stayButton"), "hidden");
    ScreenView& screen = MakeScreen();
    auto& button = screen.object.CreateChild("button").AddBehaviour<Button>();
    Request(screen);
    button.SetInteractable(false);
    EXPECT_FAILS_WITH(Script("tap test/screen/button"), "disabled");
    button.SetInteractable(true);
    // The button is enabled by now and still visible, so what stops the tap is the dialog that
    // lies over it.
    NewEventEntity(driver.Region()).Set<ExitModalShowEvent>();
    Settle();
    EXPECT_FAILS_WITH(Script("tap test/screen/button"), "covered by ExitModal");
}

TEST_F(GameTest, AComponentButtonAddsItsComponentToTheFirstMatchOrToANewEntity) {
    // Written before the start, which reads it; `InterfaceTest` would have started the game in its
    // constructor. The aimed button names a target and the id to look for, while the free one
    // names neither and makes an entity at each tap.
    WriteData("scene/99-test.json",
              R"([{ "parent": "RegionController/Interface", "name": "Test", "Canvas": {}, "children": [
        { "name": "aimed", "ECSButton": { "actionAddComponents": { "target": "IdComponent",
            "identifiers": { "IdComponent": { "id": 902 } }, "addComponent": { "AmountIntComponent": { "value": 5 } } } } },
        { "name": "free", "ECSButton": { "actionAddComponents": { "addComponent": { "IdComponent": { "id": 903 } } } } }
    ] }])");
    driver.Start();
    // Made now, the filter holds them in the order of their making, whichever free slots they get.
    driver.Region().FindOrCreateFilter(componentType<IdComponent>);
    const EntityHandle other = Spawn(IdComponent{901});
    const EntityHandle first = Spawn(IdComponent{902});
    const EntityHandle second = Spawn(IdComponent{902});
    Script("tap Test/aimed\ntap Test/free\ntap Test/free");
    EXPECT_EQ(first.Get<AmountIntComponent>().value, 5);
    // Entity 901 does not match, and of the two with 902 only the one made first gets the value.
    EXPECT_FALSE(other.Has<AmountIntComponent>() || second.Has<AmountIntComponent>());
    EXPECT_EQ(Script(R"(count IdComponent{"id":903})"), "2");
}

using WidgetTest = EngineTest;

TEST_F(WidgetTest, AHeldUpgradeButtonRepeatsUntilTheMaximumEvenInAFrozenGame) {
    auto& button = engine.scene.CreateObject("button").AddBehaviour<UpgradeButton>();
    int clicks = 0;
    button.onClick.Subscribe([&] { button.SetIsMax(++clicks == 20); });
    engine.time.timeScale = 0;
    button.OnPointerDown();
    // Nothing happens in the first 0.19 s, and 17 clicks by 1 s. That fits a first click at 0.2 s
    // and one every 0.05 s from there: 16 steps fill the other 0.8 s. The last 3 clicks come early
    // in the next second, and then the maximum stops the repeating.
    Frames(19, 0.01f);
    EXPECT_EQ(clicks, 0);
    Frames(81, 0.01f);
    EXPECT_EQ(clicks, 17);
    Frames(100, 0.01f);
    button.OnPointerUp(true);
    EXPECT_EQ(clicks, 20);
}

TEST_F(WidgetTest, AToggleWithoutTweensIsEnabledAtOnce) {
    auto& toggle = engine.scene.CreateObject("toggle").AddBehaviour<ToggleButton>();
    // With no tween whose end could enable the button again, the call itself has to leave it
    // enabled.
    toggle.ChangeState();
    EXPECT_TRUE(toggle.IsOn && toggle.button.IsInteractable());
}

TEST_F(WidgetTest, ABarShowsOnlySharesBetweenNoneAndAll) {
    auto& bar = engine.scene.CreateObject("bar").AddBehaviour<ProgressBar>();
    // Not-a-number needs a case of its own, because every comparison with it is false and a plain
    // clamp would let it through.
    for (const auto& [share, shown] : {std::pair{1.7, 1.0f}, {-0.2, 0.0f}, {0.25, 0.25f}, {std::nan(""), 0.0f}}) {
        bar.SetFillAmount(share);
        EXPECT_EQ(bar.Filler().FillAmount(), shown);
    }
}

TEST(DeviceTexts, AShortIdIsShownWhole) {
    // Of 18 characters the last three are shown, but an id of 15 is shown whole.
    EXPECT_EQ(DeviceIdText({"0123456789abcdefgh"}), "BRQfgh");
    EXPECT_EQ(DeviceIdText({"0123456789abcde"}), "BRQ0123456789abcde");
}

}  // namespace

namespace {

TEST_F(GameTest, ALoadingScreenThatWouldNeverFillStopsTheStart) {
    // A bar of 1e30 seconds would never fill, and a total of 0 is refused too. The second pass
    // overwrites the file of the first.
    for (const char* total : {"1e30", "0"}) {
        WriteData("presets/global/99-test.json",
                  fmt::format(R"({{ "test.loading": {{ "components": {{ "LoadingDescriptionsComponent": {{}},
                      "TimerComponent": {{ "totalValue": {} }} }} }} }})",
                              total));
        EXPECT_FAILS_WITH(driver.Launch(), "the loading screen must fill its bar within a minute") << total;
    }
}

}  // namespace

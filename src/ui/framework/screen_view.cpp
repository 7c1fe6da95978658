/*
 * Takes a screen through showing and hiding by way of request components. `ScreenViewSystem`
 * serves the requests through `UISystem`; `Show` and `HideAnimation` then fire `OnShow` and
 * `OnHide`, on which a `ScreenStateAnimation` plays its tweens and calls the screen back when they
 * end. The handler for taps and the back key is ordered before that system, so the hide requests
 * it causes are already there when the system runs.
 */
#include "ui/framework/screen_view.h"

#include "core/catalog.h"
#include "persistence/services/components.h"

void ScreenView::SetEntity(EntityHandle shown) {
    EntityView::SetEntity(shown);
    if (shown.IsValid()) shown.Set(RefComponent<ScreenView>{this});
}

void ScreenView::Show() {
    if (IsShow() || IsShowing()) return;
    // The callback of a running hide makes the group transparent, so it has to run before the
    // group is shown below.
    FinishHiding();
    EntityView::Show();
    SetForward(true);
    if (instantShow) SetShow(canvasGroup, true);
    canvasGroup.interactable = true;
    UpdateContent();
    OnShow();
}

void ScreenView::Hide() {
    if (!IsShow()) return;
    EntityView::Hide();
    if (entity.IsValid()) {
        // The screen stays visible for now: `ScreenViewSystem` finds this request and has
        // `UISystem` start the hide animation.
        entity.Set<ScreenHideRequest>();
    } else {
        InterfaceOf(*this).ScreenAfterHide(*this);  // There is nothing to carry a request.
    }
}

void ScreenView::HideAnimation() {
    SetForward(false);
    OnHide();
}

void ScreenView::OnScreenHide() {
    SetShow(canvasGroup, false);
}

void ScreenView::OnScreenShow() {
    SetShow(canvasGroup, true);
}

void ScreenView::FinishHiding() {
    if (const auto* animation = object.GetBehaviour<ScreenStateAnimation>()) animation->FinishHiding();
}

void ScreenView::SetForward(bool value) {
    constexpr int lift = 10;
    if (auto* raycaster = object.GetBehaviour<GraphicRaycaster>()) raycaster->SetEnabled(value);
    // The order moves only when the state changes, so repeated calls do not add up: a canvas at 5
    // goes to 15 in front and back to 5, however often either is asked for.
    if (std::exchange(forward, value) == value) return;
    if (auto* canvas = object.GetBehaviour<Canvas>()) canvas->sortingOrder += value ? lift : -lift;
}

void ScreenStateAnimation::Awake() {
    screenView = object.GetBehaviour<ScreenView>();
    if (!screenView) object.FailData("a ScreenStateAnimation needs a screen on its object");
    screenView->OnShow.Subscribe(*this, [this] { PlayShow(); });
    screenView->OnHide.Subscribe(*this, [this] { PlayHide(); });
}

void ScreenStateAnimation::PlayShow() {
    // Drops a second call while the tweens run. The flag is set before `PlayAll`, which may run
    // the callback that clears it at once.
    if (std::exchange(showing, true)) return;
    PlayAll(showAnimations, [this] {
        showing = false;
        screenView->OnScreenShow();
    });
}

void ScreenStateAnimation::PlayHide() {
    if (std::exchange(hiding, true)) return;
    // Ends a running show first. Its callback makes the group visible, and coming late it could
    // reveal a screen that has already been hidden.
    CompleteAll(showAnimations);
    PlayAll(hideAnimations, [this] {
        hiding = false;
        screenView->OnScreenHide();
    });
}

namespace {

/// Closes the topmost view on a tap on empty space or the back key.
class ScreenHideHandlerRunSystem final : public IRunSystem {
public:
    void Run() override {
        if (hideLocks.Any()) return;
        if (emptyTaps.Any()) uiSystem->HideCurrentScreen();
        for (auto [press, key] : keyPresses) {
            if (key.keyCode != KeyCode::Escape) continue;
            if (uiSystem->HasActiveScreen() || uiSystem->HasActiveModal()) {
                uiSystem->HideCurrentScreen();
            } else {
                press.Set<ExitModalShowEvent>();
            }
        }
    }

private:
    EntityFilter<EmptySimpleTapEvent> emptyTaps{this};
    EntityFilter<KeyDownEvent> keyPresses{this};
    EntityFilter<ScreenLockHideState> hideLocks{this};
    Injected<UISystem> uiSystem{this};
};

/// Hides come last, so a screen that another replaces is dealt with in the same pass.
class ScreenViewSystem final : public IRunSystem {
public:
    void Run() override {
        if (hideActiveEvents.Any()) uiSystem->ActiveScreenHide();
        for (auto [entity, screen] : showRequests) {
            uiSystem->ScreenShow(*screen.Value, entity);
            entity.Set<ScreenShowEvent>();
            entity.Remove<ScreenShowRequest>();
        }
        // When screen B replaces A, `ScreenShow` in the loop above hides A, which puts a
        // `ScreenHideRequest` on A's entity for this loop to find.
        for (auto [entity, screen] : hideRequests) {
            uiSystem->ScreenAfterHide(*screen.Value);
            entity.Set<ScreenAfterHideEvent>();
            entity.Remove<ScreenHideRequest>();
        }
    }

private:
    EntityFilter<ActiveScreenHideEvent> hideActiveEvents{this};
    EntityFilter<RefComponent<ScreenView>, ScreenShowRequest> showRequests{this};
    EntityFilter<RefComponent<ScreenView>, ScreenHideRequest> hideRequests{this};
    Injected<UISystem> uiSystem{this};
};

}  // namespace

void RegisterScreens(Catalog& catalog) {
    catalog.AddBehaviour<ScreenStateAnimation>();
    SystemRegistry& systems = catalog.systems;
    systems.Add<ScreenHideHandlerRunSystem>(UIBaseSystemGroupType::Default)
        .HandlerRun()
        .UpdateBefore("ScreenViewSystem");
    systems.Add<ScreenViewSystem>(UIBaseSystemGroupType::Default).HandlerRun();
}

/*
 * Sets how the main menu's buttons look when shown or hidden, with a countdown for the trip button
 * and an amount for the project one.
 */
#include "ui/screens/main_menu_buttons.h"

#include "engine/text/format.h"
#include "progression/trips/components.h"

void MainScreenBottomButton::Show() {
    EntityView::Show();
    SetLocked(false);
}

void MainScreenBottomButton::Hide() {
    EntityView::Hide();
    SetLocked(true);
}

void MainScreenBottomButton::SetLocked(bool locked) {
    icon.color = locked ? disabledColor : defaultColor;
    button.SetInteractable(!locked);
    lockImage.color.a = locked ? 1 : 0;
}

void BusinessTripButtonView::Show() {
    MainScreenBottomButton::Show();
    UpdateTimer();
}

void BusinessTripButtonView::UpdateTimer() {
    // The button may be bound to no entity, and a bound one may have no running trip. Both hide
    // the time, and the return below keeps a null `active` from being read.
    const auto* active = entity.IsValid() ? entity.TryGet<BusinessTripsActiveTripState>() : nullptr;
    const bool runs = active && active->activeTripEntity.IsValid();
    SetShow(valueCanvasGroup, runs);
    if (!runs) return;

    constexpr float roundUpToMinute = 59;
    const EntityHandle trip = active->activeTripEntity;
    const auto& timer = trip.Get<ProcessingComponent>();
    // The format drops seconds, so 59 more round up to the minute: 61 left becomes 120 and shows
    // 00:02, 60 becomes 119 and shows 00:01.
    const TimeSpan left = TimeSpan::FromSeconds(timer.processingTime - timer.currentTime + roundUpToMinute);
    timerText.text = Format("{0:hh\\:mm}", left);
    SetShow(indicatorCanvasGroup, trip.Has<BusinessTripCompletedState>());
}

void SpecialProjectButtonView::SetValue(int amount) {
    SetShow(valueCanvasGroup, amount > 0);
    if (amount > 0) valueText.text = std::to_string(amount);
}

void MainScreenAdditionalButton::Show() {
    EntityView::Show();
    SetShow(canvasGroup, true);
}

void MainScreenAdditionalButton::Hide() {
    EntityView::Hide();
    SetShow(canvasGroup, false);
}

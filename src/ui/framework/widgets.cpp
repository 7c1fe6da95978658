/*
 * Registers the shared widgets and holds the code behind their taps and looks. An upgrade button
 * at its last level swaps its normal face for a refusal note. Holding that button starts a routine
 * which clicks until release, or until the button stops being interactable.
 */
#include "ui/framework/widgets.h"

#include <algorithm>

#include "core/catalog.h"
#include "core/config/localization.h"
#include "ui/framework/video_button.h"

void RegisterWidgets(Catalog& catalog) {
    catalog.AddBehaviour<GrayScaleImage>();
    catalog.AddBehaviour<OverrideStateButton>();
    catalog.AddBehaviour<RefusalNote>();
    catalog.AddBehaviour<ScrollSnapView>();
    catalog.AddBehaviour<ToggleButton>();
    catalog.AddBehaviour<UpgradeButton>();
    catalog.AddBehaviour<VideoButton>();
}

bool RefusalNote::Tell(PurchaseRefusal reason) const {
    // Indexed by the enum's value, so the order must follow PurchaseRefusal, and a new reason
    // needs its phrase at the same position.
    static constexpr std::string_view phrases[] = {"", "refusal.noFreeCells", "refusal.lastLevel"};
    const bool refused = reason != PurchaseRefusal::None;
    object.SetActive(refused);
    reasonText.text = refused ? LocalizeString(phrases[static_cast<int>(reason)]) : "";
    return refused;
}

void UpgradeButton::SetIsMax(bool value) {
    isMax = value;
    if (isMax) OnPointerUp(false);
    maxState.Tell(isMax ? PurchaseRefusal::LastLevel : PurchaseRefusal::None);
    defaultState.SetActive(!isMax);
}

void UpgradeButton::OnPointerDown() {
    if (!IsInteractable()) return;
    Button::OnPointerDown();
    StopRoutine(repeating);
    repeating = StartRoutine(Repeat());
}

void UpgradeButton::OnPointerUp(bool inside) {
    StopRoutine(repeating);
    Button::OnPointerUp(inside);
}

Routine UpgradeButton::Repeat() {
    constexpr float quickening = 5;
    // With speed 1 and maxSpeed 0.05 the waits are 0.2, then 0.05 (0.04 raised to the floor) from
    // there on. The inner max keeps the upper bound from falling below the lower, which std::clamp
    // requires.
    for (float wait = speed / quickening;; wait = std::clamp(wait / quickening, maxSpeed, std::max(maxSpeed, speed))) {
        co_await WaitForSecondsRealtime(wait);
        if (!IsInteractable()) co_return;
        onClick();
    }
}

void ToggleButton::ChangeState() {
    IsOn = !IsOn;
    OnStateChanged();
}

void ToggleButton::OnStateChanged() {
    // The opposite move is brought to its end first, so that two sets of animations do not pull at
    // the same objects.
    CompleteAll(IsOn ? offAnimations : onAnimations);
    button.SetInteractable(false);
    PlayAll(IsOn ? onAnimations : offAnimations, [this] { button.SetInteractable(true); });
}

void OverrideStateButton::DoStateTransition(ButtonState next) {
    if (!OnStateChanged || !OnStateChanged()) Button::DoStateTransition(next);
}

void GrayScaleImage::SetGrey(bool value) {
    if (isMaterialGrayScale) {
        grey = value;
    } else {
        sprite = value ? grayScaleSprite : defaultSprite;
    }
}

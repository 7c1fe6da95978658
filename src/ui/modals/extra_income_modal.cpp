// Extra income by video: the dialog that sells it, and the countdown on its main-menu button.

#include "core/catalog.h"
#include "core/config/config.h"
#include "economy/boosts/components.h"
#include "engine/ecs/system.h"
#include "engine/text/format.h"
#include "persistence/services/components.h"
#include "ui/framework/modal_view.h"
#include "ui/framework/ref_init_system.h"
#include "ui/framework/video_button.h"
#include "ui/screens/main_menu_buttons.h"

namespace {

// Takes the total and not the minutes within the hour, so an hour and a half reads 90 and not 30.
std::string Minutes(TimeSpan span) {
    return Format("{0}{1}", span.TotalMinutes(), GlobalDataContainer::Captions().MinutesShort());
}

}  // namespace

/// Opens the dialog, and shows the time left while extra income runs.
class ExtraIncomeBuffMainButton final : public MainScreenAdditionalButton {
    BEHAVIOUR(ExtraIncomeBuffMainButton, MainScreenAdditionalButton);

    void UpdateState() {
        // Null both when no entity is bound and when no countdown runs, so the timer is hidden in
        // either case.
        const auto* countdown = entity.IsValid() ? entity.TryGet<DelayState>() : nullptr;
        SetShow(timerCanvasGroup, countdown != nullptr);
        if (countdown) timerText.text = Format("{0:mm\\:ss}", countdown->currentDelay);
    }

private:
    CanvasGroup& timerCanvasGroup = Child<CanvasGroup>("timer");
    Text& timerText = Child<Text>("timer/timerText");
};

/// Bound to the entity that the videos are asked for.
class ExtraIncomeBuffModal final : public ModalView {
    BEHAVIOUR(ExtraIncomeBuffModal, ModalView, descriptionLocalizationString, extraIncomeBuffMainButton);

    void Show() override {
        ModalView::Show();
        descriptionText.text =
            Format(LocalizeString(descriptionLocalizationString), Minutes(entity.Get<DelayComponent>().delay));
        UpdateState();
    }

    // Called by Show and, while the dialog is open, by the system after each change or tick of the
    // delay. It reads everything from the entity again and keeps nothing between calls.
    void UpdateState() const {
        const TimeSpan cap = entity.Get<ExtraIncomeAdsComponent>().maxTime;
        const auto* countdown = entity.TryGet<DelayState>();
        if (!countdown) {
            valueText.text = "<sprite=0> 0" + GlobalDataContainer::Captions().MinutesShort() + "/" + Minutes(cap);
            progressBar.SetFillAmount(0);
            // Sets just the button's own flag. VideoButton still refuses taps while a video is
            // under way, so that need not be checked here.
            watchButton.SetInteractable(true);
            return;
        }
        const TimeSpan left = countdown->currentDelay;
        const LocalizationConfig& captions = GlobalDataContainer::Captions();
        // The bar shows the time left as a share of the cap: 15 minutes left under a cap of 60
        // fill it to 0.25, and it shrinks as the countdown runs.
        progressBar.SetFillAmount(left.TotalSeconds() / cap.TotalSeconds());
        valueText.text = "<sprite=0> " + Format("{0}{1}", left.Minutes(), captions.MinutesShort()) + " " +
                         Format("{0}{1}", left.Seconds(), captions.SecondsShort()) + "/" + Minutes(cap);
        // A video is offered only while all of its time still fits under the cap.
        watchButton.SetInteractable(cap - left > entity.Get<DelayComponent>().delay);
    }

    ExtraIncomeBuffMainButton& MainButton() const { return *extraIncomeBuffMainButton; }

private:
    // Adds no time itself. The dialog stays open, and its figures move when the entity's delay
    // changes.
    void OnWatchButtonClicked() const { entity.Set<RewardedVideoRequestEvent>(); }

    Text& descriptionText = Child<Text>("descriptionText");
    Text& valueText = Child<Text>("valueText");
    Image& progressBar = Child<Image>("progressBar");
    Button& watchButton = Child<VideoButton>("watchButton").OnClick(*this, &ExtraIncomeBuffModal::OnWatchButtonClicked);
    Button& closeButton = Child<Button>("closeButton").OnClick(*this, &ModalView::Hide);
    /// Takes the minutes that one video adds.
    TextKey descriptionLocalizationString;
    // Listed in BEHAVIOUR and assigned nowhere in the class. MainButton dereferences it without a
    // check, so it must be set before the init system runs.
    Ref<ExtraIncomeBuffMainButton> extraIncomeBuffMainButton;
};

namespace {

class ExtraIncomeBuffModalInitSystem final : public RefInitSystem<ExtraIncomeBuffModal> {
public:
    void Init() override {
        for (const EntityHandle ads : targets) {
            // Dialog and main-menu button share one entity, so both read the same countdown. The
            // button needs its entity before UpdateState, which would otherwise find none and hide
            // the timer. Drawing it here shows a countdown that is already running without waiting
            // for the next tick.
            ExtraIncomeBuffModal& modal = BindRefToEntity(ads);
            modal.MainButton().SetEntity(ads);
            modal.MainButton().UpdateState();
        }
    }

private:
    EntityFilter<With<ExtraIncomeAdsComponent>> targets{this};
};

class ExtraIncomeBuffModalSystem final : public IRunSystem {
public:
    void Run() override {
        // Both filters also ask for ExtraIncomeAdsComponent, so the ticks of other delays cause no
        // redraw.
        if (changed.Any() || ticked.Any()) Refresh();
    }

private:
    void Refresh() const {
        for (auto [ads, modal] : bound) {
            // A closed dialog can be skipped because Show brings it up to date. The main-menu
            // button has no such moment and is refreshed whether the dialog is open or not.
            if (modal.Value->IsShow()) modal.Value->UpdateState();
            modal.Value->MainButton().UpdateState();
        }
    }

    EntityFilter<RefComponent<ExtraIncomeBuffModal>> bound{this};
    EntityFilter<With<ExtraIncomeAdsComponent, DelayChangedEvent>> changed{this};
    EntityFilter<With<ExtraIncomeAdsComponent, DelayTimerChangedEvent>> ticked{this};
};

}  // namespace

void RegisterExtraIncomeBuffModal(Catalog& catalog) {
    catalog.AddBehaviour<ExtraIncomeBuffMainButton>();
    catalog.AddBehaviour<ExtraIncomeBuffModal>();
    catalog.systems.Add<ExtraIncomeBuffModalInitSystem>(UISystemGroupType::Default);
    catalog.systems.Add<ExtraIncomeBuffModalSystem>(UISystemGroupType::Default).Handler();
}

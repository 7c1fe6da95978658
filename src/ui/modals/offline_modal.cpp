// The dialog on return: what was earned while away, a video to double it, and one of two purchases to earn more.

#include <cmath>

#include "core/catalog.h"
#include "core/config/config.h"
#include "core/helpers/idle_number.h"
#include "core/lifecycle/components.h"
#include "economy/modifiers/components.h"
#include "economy/trading/components.h"
#include "engine/text/format.h"
#include "persistence/services/components.h"
#include "progression/rewards/shop/components.h"
#include "ui/framework/modal_view.h"
#include "ui/framework/video_button.h"
#include "ui/framework/widgets.h"
#include "ui/modals/components.h"

// Ties a kind of purchase to the panel that offers it. UpdateState compares the type with the one
// chosen for this return.
struct OfflineModalInApp {
    OfflineInAppModalType type = OfflineInAppModalType::None;
    Ref<EntityView> entityView;
};
RECORD(OfflineModalInApp, type, entityView);

namespace {

// Zero and negative values give an empty string, without the unit, so callers can join parts
// freely.
std::string Part(int value, const std::string& unit) {
    return value > 0 ? Format("{0}{1}", value, unit) : std::string();
}

/// The time away: the days, then a blank and each of the hours, minutes and seconds, leaving out those that are 0
/// (" 1h 12m").
std::string AwayText(TimeSpan span) {
    const LocalizationConfig& units = GlobalDataContainer::Captions();
    std::string text = Part(span.Days(), units.DaysShort());
    for (const auto& [value, unit] : {std::pair(span.Hours(), units.HoursShort()),
                                      {span.Minutes(), units.MinutesShort()},
                                      {span.Seconds(), units.SecondsShort()}}) {
        // The blank is added together with the part, so a unit left out leaves no double gap: 1
        // day, 0 hours and 5 minutes give the day, one blank and the minutes.
        if (value > 0) text += " " + Part(value, unit);
    }
    return text;
}

/// The cap: its hours, minutes and seconds joined by single blanks, each empty when 0 ("2h  "). A cap of a day or more
/// leads with its days, since it would read as nothing without them.
std::string MaximumText(TimeSpan span) {
    const LocalizationConfig& units = GlobalDataContainer::Captions();
    const std::string text = Part(span.Hours(), units.HoursShort()) + " " + Part(span.Minutes(), units.MinutesShort()) +
                             " " + Part(span.Seconds(), units.SecondsShort());
    return span.Days() > 0 ? Part(span.Days(), units.DaysShort()) + " " + text : text;
}

// Ties the panel's visibility to its object's active flag, so a hidden offer is switched off as a
// whole.
class OfflineInAppView final : public EntityView {
    BEHAVIOUR(OfflineInAppView, EntityView);

    void Show() override {
        EntityView::Show();
        object.SetActive(true);
    }

    void Hide() override {
        EntityView::Hide();
        object.SetActive(false);
    }
};

class OfflineModal final : public ModalView {
    BEHAVIOUR(OfflineModal, ModalView, inAppModals, incomeString);

    // Fills the whole dialog from the two arguments and the entity's present state. The system
    // calls it before opening the dialog and again after the doubling video, so it must work
    // whether the dialog is open or not.
    void UpdateState(double income, TimeSpan offlineTime) {
        // The modifier's value counts minutes, and a fraction is dropped: 150.7 becomes 150, a cap
        // of 2 hours and 30 minutes.
        const auto maximum = TimeSpan::FromMinutes(std::trunc(entity.Get<OfflineIncomeComponent>().CurrentValue));
        incomeText.text = Format(incomeString, ToIdleNumber(income));
        timeText.text = "<sprite=0> " + AwayText(offlineTime) + " / " + MaximumText(maximum);
        progressBar.SetFillAmount(offlineTime.TotalSeconds() / maximum.TotalSeconds());
        // Once doubling has been asked for, the button stays off until collecting removes the
        // state.
        doubleButton.SetInteractable(!entity.Has<OfflineIncomeDoubleState>());
        const auto* upsell = entity.TryGet<OfflineModalActiveInAppComponent>();
        // Each panel is either shown or hidden on each call, so a change of offer also clears the
        // former one. Without the component all panels are hidden.
        for (const auto& [type, view] : inAppModals) upsell&& type == upsell->modalType ? view->Show() : view->Hide();
    }

    void Hide() override {
        ModalView::Hide();
        for (const OfflineModalInApp& panel : inAppModals) panel.entityView->Hide();
    }

private:
    // Does not close the dialog. The system does that when it meets the event, and clears the
    // doubling mark in the same step.
    void OnCollectButtonClicked() const { entity.Set<OfflineIncomeCollectEvent>(); }

    void OnDoubleButtonClicked() const {
        // The mark tells the system what the video was for: its doubled filter needs both this
        // state and the video's completion on the entity.
        entity.Set<OfflineIncomeDoubleState>();
        entity.Set<RewardedVideoRequestEvent>();
    }

    Text& incomeText = Child<Text>("incomeText");
    Text& timeText = Child<Text>("timeText");
    ProgressBar& progressBar = Child<ProgressBar>("progressBar");
    Button& doubleButton = Child<VideoButton>("doubleButton").OnClick(*this, &OfflineModal::OnDoubleButtonClicked);
    Button& collectButton = Child<Button>("collectButton").OnClick(*this, &OfflineModal::OnCollectButtonClicked);
    std::vector<OfflineModalInApp> inAppModals;
    std::string incomeString;
};

/// Alternates between the two purchases, and leaves out what has been bought.
class OfflineModalInAppSystem final : public IRunSystem {
public:
    void Run() override {
        for (const EntityHandle entity : reports) {
            // A reference into the component, so the assignment below stores the choice for the
            // next return. A new component starts at None.
            OfflineInAppModalType& type = entity.GetOrAdd<OfflineModalActiveInAppComponent>().modalType;
            type = After(type);
        }
    }

private:
    // With nothing bought the offers run ExtraIncome, ExtraOffline, ExtraIncome and so on, since
    // None also leads to ExtraIncome. With one bought the other is offered on each return, and
    // with both bought the result is None.
    OfflineInAppModalType After(OfflineInAppModalType previous) const {
        using enum OfflineInAppModalType;
        if (incomeBought.Any()) return offlineBought.Any() ? None : ExtraOffline;
        return previous == ExtraIncome && offlineBought.Empty() ? ExtraOffline : ExtraIncome;
    }

    EntityFilter<ExtraOfflinePurchaseComponent, PurchasedState> offlineBought{this};
    EntityFilter<ExtraIncomePurchaseComponent, PurchasedState> incomeBought{this};
    EntityFilter<OfflineIncomeEvent> reports{this};
};

class OfflineModalSystem final : public IRunSystem {
public:
    void Run() override {
        for (const EntityHandle entity : unbound) {
            auto& modal = uiSystem->GetEntityView<OfflineModal>();
            entity.Set(RefComponent<OfflineModal>{&modal});
            modal.SetEntity(entity);
        }
        for (auto [entity, modal, waiting] : reports) {
            // An open dialog is refreshed as well; just the opening is skipped for it.
            modal.Value->UpdateState(waiting.offlineIncome, OfflineTime());
            // Every return repeats the report, also that from the dialog's own video.
            if (!modal.Value->IsShow()) ModalShow(entity);
        }
        for (auto [entity, modal] : collected) {
            if (modal.Value->IsShow()) modal.Value->Hide();
            // Removed even if the dialog was already closed, so that the next report can offer
            // doubling again.
            entity.Remove<OfflineIncomeDoubleState>();
        }
        // Nothing is multiplied here: the income is shown as the state now holds it, and the
        // button stays off because the doubling mark is still there.
        for (auto [entity, modal, waiting] : doubled) modal.Value->UpdateState(waiting.offlineIncome, OfflineTime());
    }

private:
    TimeSpan OfflineTime() const {
        // Without a recorded absence the time is zero, which AwayText turns into an empty string.
        // Otherwise the first entity found supplies it.
        return sessions.Empty() ? TimeSpan() : sessions.Entity(0).Get<ApplicationOfflineTimeComponent>().timeSpan;
    }

    using Modal = RefComponent<OfflineModal>;

    EntityFilter<With<OfflineIncomeComponent>, Without<Modal>> unbound{this};
    EntityFilter<Modal, OfflineIncomeState, OfflineIncomeEvent> reports{this};
    EntityFilter<Modal, OfflineIncomeCollectEvent> collected{this};
    EntityFilter<Modal, OfflineIncomeState, OfflineIncomeDoubleState, RewardedVideoCompleteEvent> doubled{this};
    EntityFilter<ApplicationOfflineTimeComponent> sessions{this};
    Injected<UISystem> uiSystem{this};
};

}  // namespace

void RegisterOfflineModal(Catalog& catalog) {
    catalog.AddBehaviour<OfflineModal>();
    catalog.AddBehaviour<OfflineInAppView>();
    // The offer must be chosen before OfflineModalSystem draws the same report, or the dialog
    // would show the previous return's panel, and none the first time. The order rests on the
    // class name as text, so renaming that system means changing it here too.
    catalog.systems.Add<OfflineModalInAppSystem>(UISystemGroupType::UI).Handler().UpdateBefore("OfflineModalSystem");
    catalog.systems.Add<OfflineModalSystem>(UISystemGroupType::UI).Handler();
}

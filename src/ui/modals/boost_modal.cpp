// The offer of a boost: what it does, and a video that pays for it.

#include <algorithm>
#include <cmath>

#include "core/catalog.h"
#include "core/config/config.h"
#include "economy/boosts/components.h"
#include "engine/ecs/system.h"
#include "engine/text/format.h"
#include "persistence/services/components.h"
#include "ui/framework/modal_view.h"
#include "ui/framework/video_button.h"

namespace {

/// "5 min", "1 min 30 sec", "45 sec". The abbreviations read the same after any number, in either language.
std::string DurationText(TimeSpan span) {
    const LocalizationConfig& captions = GlobalDataContainer::Captions();
    const int minutes = static_cast<int>(span.TotalMinutes());
    const int seconds = span.Seconds();
    if (seconds == 0) return Format("{0} {1}", minutes, captions.MinutesMedium());
    if (minutes == 0) return Format("{0} {1}", seconds, captions.SecondsMedium());
    return Format("{0} {1} {2} {3}", minutes, captions.MinutesMedium(), seconds, captions.SecondsMedium());
}

}  // namespace

/// The picture that the dialog shows for a kind of boost.
struct BoostTypeIcon {
    BoostType boostType = BoostType::None;
    const Sprite* icon = nullptr;
};
RECORD(BoostTypeIcon, boostType, icon);

/// Opened by the offer's icon on the main menu, which has stopped the offer's time. Closing the dialog in any way
/// lets that time run again.
class BoostModal final : public ModalView {
    BEHAVIOUR(BoostModal, ModalView, boostIcons);

    void Show() override {
        ModalView::Show();
        boostData = entity.Get<BoostDataComponent>().boostData;
        if (!boostData) return;
        const auto match = std::ranges::find(boostIcons, boostData->boostType, &BoostTypeIcon::boostType);
        if (match != boostIcons.end()) icon.sprite = match->icon;
        titleText.text = boostData->Title();
        // The factor is a float: 1.15 would otherwise read 114.
        constexpr double floatError = 1e-4;
        const int percent = static_cast<int>(std::floor(boostData->multiplier * 100.0 + floatError));
        const TimeSpan duration = TimeSpan::FromSeconds(boostData->duration);
        descriptionText.text = Format(boostData->Description(), percent, DurationText(duration));
    }

    void Hide() override {
        ModalView::Hide();
        boostData = nullptr;
        if (entity.IsValid()) entity.Remove<StoppedState>();
    }

    /// The data of the boost shown, or null while closed.
    const BoostObject* boostData = nullptr;

private:
    void OnActivate() const { entity.Set<RewardedVideoRequestEvent>(); }
    /// The offer goes, and with it the dialog.
    void OnCancel() const { entity.Set<RewardedVideoSkippedEvent>(); }

    Image& icon = Child<Image>("icon");
    Text& titleText = Child<Text>("titleText");
    Text& descriptionText = Child<Text>("descriptionText");
    Button& activateButton = Child<VideoButton>("activateButton").OnClick(*this, &BoostModal::OnActivate);
    Button& cancelButton = Child<Button>("cancelButton").OnClick(*this, &BoostModal::OnCancel);
    std::vector<BoostTypeIcon> boostIcons;
};

namespace {

class BoostModalSystem final : public IRunSystem {
public:
    void Run() override {
        for (const EntityHandle boost : unbound) {
            auto& modal = uiSystem->GetEntityView<BoostModal>();
            boost.Set(RefComponent<BoostModal>{&modal});
            // Served, not bound: the tapped offer binds it through the queue.
            modal.Serve(boost);
        }
        for (auto [event, destroyed] : destroyedEvents) {
            BoostModal& modal = uiSystem->GetEntityView<BoostModal>();
            if (!modal.boostData || modal.boostData->boostType != destroyed.boostType) continue;
            modal.Hide();
            uiSystem->ModalAfterHide(modal);
        }
        for (auto [boost, modal] : activated) {
            if (modal.Value->IsShow() && modal.Value->Entity() == boost) modal.Value->Hide();
        }
    }

private:
    EntityFilter<With<BoostComponent>, Without<RefComponent<BoostModal>>> unbound{this};
    EntityFilter<BoostDestroyEvent> destroyedEvents{this};
    EntityFilter<RefComponent<BoostModal>, With<BoostActivateEvent>> activated{this};
    Injected<UISystem> uiSystem{this};
};

}  // namespace

void RegisterBoostModal(Catalog& catalog) {
    catalog.AddBehaviour<BoostModal>();
    catalog.systems.Add<BoostModalSystem>(UISystemGroupType::UI).Handler();
}

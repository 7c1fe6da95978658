// The calendar of the running daily pack, and over it the offer that belongs to that pack.

#include "core/catalog.h"
#include "core/lifecycle/components.h"
#include "entities/preset.h"
#include "persistence/services/components.h"
#include "progression/rewards/components.h"
#include "progression/rewards/shop/components.h"
#include "ui/framework/ref_init_system.h"
#include "ui/framework/reward_views.h"
#include "ui/framework/screen_view.h"
#include "ui/framework/store_price.h"
#include "ui/modals/components.h"
#include "ui/screens/components.h"

namespace {

// One day of the calendar, with one of three looks: plain, collected or ready. The two marks never
// show together, because the callers of SetState pass only these combinations.
class DailyRewardView final : public RewardPresetView {
    BEHAVIOUR(DailyRewardView, RewardPresetView);

    void Show() override {
        RewardPresetView::Show();
        // Showing wipes both marks, so a state must be set after Show, not before it.
        SetState(false, false);
    }

    void SetIndex(int index) { indexText.text = std::to_string(index); }
    void SetCollectedState() { SetState(true, false); }
    void SetReadyToCollectState() { SetState(false, true); }

private:
    void SetState(bool collected, bool ready) {
        SetShow(collectedCanvasGroup, collected);
        SetShow(readyToCollectCanvasGroup, ready);
    }

    Text& indexText = Child<Text>("indexText");
    CanvasGroup& collectedCanvasGroup = Child<CanvasGroup>("collected");
    CanvasGroup& readyToCollectCanvasGroup = Child<CanvasGroup>("ready");
};

// The calendar keeps nothing about the days: UpdateContent clears the cards and derives each state
// from the manager entity again. The collect button only sets an event on that entity, to which
// DailyRewardsReceivedHandler and DailyPackScreenSystem react.
class DailyPackScreen final : public ScreenView {
    BEHAVIOUR(DailyPackScreen, ScreenView);

    void UpdateContent() override {
        uiParticle.Play();
        const auto* received = entity.TryGet<RewardsSequenceReceivedComponent>();
        // A missing component and an empty optional both become an empty list, which means that no
        // day has been received.
        const auto flags = (received ? received->receivedRewards : std::nullopt).value_or(std::vector<bool>());
        bool ready = false;
        std::size_t day = 0;
        rewardsView.Clear();
        for (const EntityPreset* reward : entity.Get<RewardsSequenceComponent>().rewards) {
            auto& view = AddRewardView<DailyRewardView>(rewardsView, reward);
            // There may be fewer flags than days, so the index is checked first. Only the first
            // day not yet received can be ready. With flags {true, true}, five rewards and the
            // ready state, days 1 and 2 are collected, 3 is ready, and 4 and 5 stay plain.
            if (day < flags.size() && flags[day]) {
                view.SetCollectedState();
            } else if (!ready && entity.Has<DailyPackReadyToCollectState>()) {
                view.SetReadyToCollectState();
                ready = true;
            }
            // Raised before use, because the flags count from 0 and the labels from 1.
            view.SetIndex(static_cast<int>(++day));
        }
        // When every day has been received, ready stays false and the button is disabled even if
        // the entity has DailyPackReadyToCollectState.
        collectButton.SetInteractable(ready);
        SetShow(defaultButtonCanvasGroup, ready);
        SetShow(disabledButtonCanvasGroup, !ready);
    }

    void OnScreenHide() override {
        uiParticle.Stop();
        ScreenView::OnScreenHide();
    }

private:
    void OnReceiveButtonClicked() const { entity.Set<RewardsSequenceReceiveEvent>(); }
    // Set on the manager, not on an offer: DailyOfferScreenSystem finds the offer that matches the
    // running pack.
    void OnDailyOfferButtonClicked() const { entity.Set<DailyOfferScreenShowEvent>(); }

    ChildList& rewardsView = Child<ChildList>("days");
    Button& collectButton = Child<Button>("collectButton").OnClick(*this, &DailyPackScreen::OnReceiveButtonClicked);
    CanvasGroup& defaultButtonCanvasGroup = Child<CanvasGroup>("collectButton/default");
    CanvasGroup& disabledButtonCanvasGroup = Child<CanvasGroup>("collectButton/disabled");
    Button& offerButton = Child<Button>("offerButton").OnClick(*this, &DailyPackScreen::OnDailyOfferButtonClicked);
    Button& closeButton = Child<Button>("closeButton").OnClick(*this, &DailyPackScreen::Hide);
    ParticleEffect& uiParticle = Child<ParticleEffect>("sparkles");
};

/// It is shown directly, so the calendar under it stays the active screen.
class DailyOfferScreen final : public ScreenView {
    BEHAVIOUR(DailyOfferScreen, ScreenView);

    void UpdateContent() override {
        uiParticle.Play();
        iconImage.sprite = entity.Get<IconComponent>().icon;
        // The name that the store's sheet will show, so that the player buys what the dialog offered.
        nameText.text = StoreTitleText(entity);
        rewardPresetViews.Clear();
        for (const EntityPreset* reward : entity.Get<RewardsPoolComponent>().rewards) {
            AddRewardView<RewardBigPresetView>(rewardPresetViews, reward, GlobalEntity);
        }
        UpdateCost();
        UpdateBonusText();
    }

    void OnScreenHide() override {
        ScreenView::OnScreenHide();
        uiParticle.Stop();
    }

    // Handed to each reward card, so it must be set before the screen is filled.
    EntityHandle GlobalEntity;

private:
    void UpdateCost() { costText.text = StorePriceText(entity); }

    // Clears first so that no text from an earlier offer remains. There is room for one bonus: of
    // several rewards that give a text the last wins, and an empty text never replaces it.
    void UpdateBonusText() {
        bonusText.text.clear();
        for (const EntityPreset* reward : entity.Get<RewardsPoolComponent>().rewards) {
            if (std::string bonus = BuildingBonusText(*reward); !bonus.empty()) bonusText.text = std::move(bonus);
        }
    }

    // Nothing closes here; DailyOfferScreenSystem hides the screen when PurchaseCompleteEvent
    // arrives for a daily pack.
    void OnBuyButtonClicked() const { entity.Set<PurchaseRequestEvent>(); }

    Image& iconImage = Child<Image>("iconImage");
    Text& nameText = Child<Text>("nameText");
    ChildList& rewardPresetViews = Child<ChildList>("rewards");
    Text& bonusText = Child<Text>("bonusText");
    Button& buyButton = Child<Button>("buyButton").OnClick(*this, &DailyOfferScreen::OnBuyButtonClicked);
    Text& costText = Child<Text>("buyButton/costText");
    Button& closeButton = Child<Button>("closeButton").OnClick(*this, &DailyOfferScreen::Hide);
    Button& backdrop = Child<Button>("backdrop").OnClick(*this, &DailyOfferScreen::Hide);
    ParticleEffect& uiParticle = Child<ParticleEffect>("sparkles");
};

// UpdateContent reads RewardsSequenceComponent without a check, so the entity bound here must have
// it.
class DailyPackScreenInit final
    : public BindEachInitSystem<DailyPackScreen, DailyPacksManagerComponent, RewardsSequenceComponent> {};

class DailyOfferScreenInit final : public RewardViewerInitSystem<DailyOfferScreen> {};

using Purchases = EntityFilter<DailyPackPurchaseComponent, PurchaseCompleteEvent>;
using Collections = EntityFilter<DailyPacksManagerComponent, RewardsSequenceReceiveEvent>;

// Buying the offer and collecting a day both end in the same modal event, set on the very entity
// that was bought or collected from.
class DailyRewardsReceivedHandler final : public IRunSystem {
public:
    void Run() override {
        for (const EntityHandle offer : purchases) offer.Set<SingleRewardModalShowEvent>();
        for (const EntityHandle manager : collections) manager.Set<SingleRewardModalShowEvent>();
    }

private:
    Purchases purchases{this};
    Collections collections{this};
};

class DailyOfferScreenSystem final : public IRunSystem {
public:
    void Run() override {
        // The back key closes the calendar, and could never reach an offer that was left behind.
        if (purchases.Any() || closedCalendars.Any()) {
            for (auto [holder, screen] : screens) screen.Value->Hide();
        }
        // Hiding comes before this, so a show event in the same pass as a purchase still leaves
        // the offer open.
        if (showEvents.Empty()) return;
        for (auto [manager, running] : managers) {
            for (auto [offer, number] : offers) {
                // Packs and offers are paired by number: while running.index is 2, the offer whose
                // index is 2 opens. Without a match nothing is shown.
                if (number.index == running.index) Open(offer);
            }
        }
    }

private:
    void Open(EntityHandle offer) const {
        for (auto [holder, screen] : screens) {
            screen.Value->SetEntity(offer);
            screen.Value->Show();
        }
    }

    Purchases purchases{this};
    EntityFilter<DailyPacksManagerComponent, ScreenAfterHideEvent> closedCalendars{this};
    EntityFilter<DailyOfferScreenShowEvent> showEvents{this};
    EntityFilter<DailyPacksManagerComponent, DailyPackIndexComponent> managers{this};
    // UpdateContent reads the rewards and the icon without a check, so offers that lack either one
    // are left out.
    EntityFilter<DailyPackPurchaseComponent, IndexComponent, With<RewardsPoolComponent, IconComponent>> offers{this};
    EntityFilter<RefComponent<DailyOfferScreen>> screens{this};
};

class DailyPackScreenSystem final : public IRunSystem {
public:
    void Run() override {
        if (showEvents.Any()) {
            for (const EntityHandle manager : screens.Entities()) manager.Set<ScreenShowRequest>();
        }
        // Each of the three events alone is enough to redraw the calendar, whose marks would
        // otherwise stay as they were last filled.
        if (packChanges.Empty() && collections.Empty() && newDays.Empty()) return;
        for (auto [manager, screen] : screens) screen.Value->UpdateContent();
    }

private:
    EntityFilter<DailyPackScreenShowEvent> showEvents{this};
    EntityFilter<DailyPackCompleteEvent> packChanges{this};
    Collections collections{this};
    EntityFilter<NewDayEvent> newDays{this};
    EntityFilter<RefComponent<DailyPackScreen>> screens{this};
};

}  // namespace

void RegisterDailyScreens(Catalog& catalog) {
    catalog.AddBehaviour<DailyPackScreen>();
    catalog.AddBehaviour<DailyOfferScreen>();
    SystemRegistry& systems = catalog.systems;
    // The screen systems loop over references to the two screens, so until these are bound the
    // show events have no effect.
    systems.Add<DailyPackScreenInit>(UISystemGroupType::UI);
    systems.Add<DailyOfferScreenInit>(UISystemGroupType::UI);
    systems.Add<DailyRewardsReceivedHandler>(UISystemGroupType::Default).Handler();
    systems.Add<DailyOfferScreenSystem>(UISystemGroupType::UI).Handler();
    systems.Add<DailyPackScreenSystem>(UISystemGroupType::BaseUI).Handler();
}

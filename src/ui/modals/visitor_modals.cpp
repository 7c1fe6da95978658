// The barge's dialog with its icon on the main menu, and the cruise ship's screen.

#include "core/catalog.h"
#include "core/config/config.h"
#include "core/lifecycle/components.h"
#include "engine/engine.h"
#include "engine/text/format.h"
#include "engine/time/clock.h"
#include "entities/operations.h"
#include "persistence/services/components.h"
#include "progression/rewards/components.h"
#include "progression/visitors/components.h"
#include "progression/visitors/views.h"
#include "ui/framework/modal_view.h"
#include "ui/framework/reward_views.h"
#include "ui/framework/screen_view.h"
#include "ui/framework/video_button.h"
#include "ui/modals/components.h"

// Presents two visitors, a cruise ship with a sequence of video rewards and a barge with a single
// offer, and keeps the barge's menu icon in step. Each system first binds its views to a newly
// found visitor, then turns the events of the pass into showing, refreshing or hiding. The buttons
// only set events on the visitor's entity: a video request, or the barge's leaving. The views
// change when the resulting events come back through the systems.
class CruiseShipRewardView final : public RewardPresetView {
    BEHAVIOUR(CruiseShipRewardView, RewardPresetView);

    // Lit on the last reward of the sequence, whatever has been received.
    SceneObject& highlightState = Child("highlightState");
    /// Marks the reward that the next video pays.
    SceneObject& progressState = Child("progressState");
    SceneObject& receivedState = Child("receivedState");
};

class CruiseShipModal final : public ScreenView {
    BEHAVIOUR(CruiseShipModal, ScreenView, leavingString);

    // Rebuilds the tiles from the ship's sequence. OnStatus comes after them because it marks
    // existing tiles, and OnLeaving needs the copied component with the call times.
    void UpdateContent() override {
        cruiseShipComponent = entity.Get<CruiseShipComponent>();
        rewards.Clear();
        const auto& presets = entity.Get<RewardsSequenceComponent>().rewards;
        // Taken as a reference to the pointer, so the address below tells the position in the
        // list. If the same preset occurs twice, only the last place is highlighted; comparing the
        // presets themselves would light both.
        for (const EntityPreset* const& preset : presets) {
            AddRewardView<CruiseShipRewardView>(rewards, preset, globalEntity)
                .highlightState.SetActive(&preset == &presets.back());
        }
        OnStatus();
        OnLeaving();
    }

    void Update() override {
        if (IsShow()) OnLeaving();
    }

    // Rewards count as received from the front: the flags are counted, not located. With 5 rewards
    // and 2 received, tiles 0 and 1 are marked received, tile 2 is in progress and the rest are
    // plain. At 5 no tile is in progress, and the button gives way to its disabled state. A
    // missing component or list counts as 0.
    void OnStatus() {
        const auto* received = entity.TryGet<RewardsSequenceReceivedComponent>();
        const auto count =
            received && received->receivedRewards ? std::ranges::count(*received->receivedRewards, true) : 0;
        for (int index = 0; index < rewards.Count(); ++index) {
            // Found by child index, so the children must keep the order in which the rewards were
            // added.
            auto& view = *rewards.object.Children()[index]->GetBehaviour<CruiseShipRewardView>();
            view.progressState.SetActive(index == count);
            view.receivedState.SetActive(index < count);
        }
        const bool all = count >= rewards.Count();
        rewardsAllState.SetActive(all);
        collectButtonDisabledState.SetActive(all);
        collectButtonState.object.SetActive(!all);
    }

    EntityHandle globalEntity;
    const IClock* clock = nullptr;

private:
    // Finds the call under way by time of day and writes what is left of it. For a call from 10:00
    // to 14:30, at 12:10 the numbers are 2 and 20. Both ends are excluded, and between calls the
    // text stays as it was. Seconds are dropped.
    void OnLeaving() {
        const TimeSpan now = clock->Now().TimeOfDay();
        for (const CruiseShipTimes& call : cruiseShipComponent.cruiseShipTimes) {
            if (now <= call.toCityTime || now >= call.leaveTime) continue;
            const TimeSpan left = call.leaveTime - now;
            const auto& captions = GlobalDataContainer::Captions();
            leavingText.text = Format(
                LocalizeString(leavingString),
                Format("{0}{1} {2}{3}", left.Hours(), captions.HoursShort(), left.Minutes(), captions.MinutesShort()));
        }
    }

    // Asks for the video only. The tiles move on when the receive event reaches OnStatus.
    void Collect() const { entity.Set<RewardedVideoRequestEvent>(); }

    Text& leavingText = Child<Text>("leavingText");
    ChildList& rewards = Child<ChildList>("rewards");
    SceneObject& rewardsAllState = Child("rewardsAllState");
    Button& collectButtonState = Child<VideoButton>("collectButton").OnClick(*this, &CruiseShipModal::Collect);
    SceneObject& collectButtonDisabledState = Child("collectButtonDisabledState");
    Button& closeButton = Child<Button>("closeButton").OnClick(*this, &CruiseShipModal::Hide);
    TextKey leavingString;
    CruiseShipComponent cruiseShipComponent;
};

namespace {

class VipShipModal final : public ModalView {
    BEHAVIOUR(VipShipModal, ModalView);

    // Public because the system, which can find the barge's reward, fills it before the showing.
    RewardView& reward = Child<RewardView>("reward");

private:
    void OnActivate() const { entity.Set<RewardedVideoRequestEvent>(); }
    // Does not hide the dialog itself. The system does so when it sees the event, so the barge
    // leaving for another reason closes it too.
    void OnSkip() const { entity.Set<BargaLeaveEvent>(); }

    Button& activateButton = Child<VideoButton>("activateButton").OnClick(*this, &VipShipModal::OnActivate);
    Button& skipButton = Child<Button>("skipButton").OnClick(*this, &VipShipModal::OnSkip);
};

/// Stands on the main menu while the barge has something to offer.
class BargaIconView final : public EntityView {
    BEHAVIOUR(BargaIconView, EntityView);

    // Hidden while the barge is locked or gone; either one is enough.
    void OnBargaStatus() { object.SetActive(!entity.Has<LockComponent>() && !entity.Has<BargaLeaveState>()); }

private:
    void OnBargaShow() const { ShowBargeOffer(entity); }

    Button& button = object.GetOrAddBehaviour<Button>().OnClick(*this, &BargaIconView::OnBargaShow);
};

class VipShipModalSystem final : public IRunSystem {
public:
    void Run() override {
        // Comes first because binding sets `icon`, which the loop below uses without a check.
        for (const EntityHandle barge : unbound) Bind(barge);
        for (auto [barge, modal, source] : barges) {
            if (showEvents.Any()) Show(barge, *modal.Value, source);
            if (leaveEvents.Any() && modal.Value->IsShow()) modal.Value->Hide();
            // The icon depends on state that changes with these two events, so it is refreshed
            // only then, and once on binding.
            if (leaveEvents.Any() || barge.Has<LockChangedEvent>()) icon->OnBargaStatus();
        }
    }

private:
    void Bind(EntityHandle barge) {
        // The ref is stored on the barge and used at once to bind the dialog. It also takes the
        // barge out of `unbound`.
        barge.Set(RefComponent<VipShipModal>{&uiSystem->GetEntityView<VipShipModal>()}).Value->SetEntity(barge);
        icon = &uiSystem->GetEntityView<BargaIconView>();
        icon->SetEntity(barge);
        icon->OnBargaStatus();
    }

    void Show(EntityHandle barge, VipShipModal& modal, RewardsSourceTypeComponent source) const {
        for (auto [reward, type] : rewards) {
            // The barge and its reward share only the source type. There is one reward view, so if
            // several rewards matched, the last would remain.
            if (type != source) continue;
            modal.reward.SetEntity(reward);
            modal.reward.Show();
        }
        ModalShow(barge);
    }

    EntityFilter<With<BargaComponent>, Without<RefComponent<VipShipModal>>> unbound{this};
    EntityFilter<RefComponent<VipShipModal>, RewardsSourceTypeComponent> barges{this};
    EntityFilter<VipShipModalShowEvent> showEvents{this};
    EntityFilter<BargaLeaveEvent> leaveEvents{this};
    EntityFilter<RewardComponent, RewardsSourceTypeComponent> rewards{this};
    Injected<UISystem> uiSystem{this};
    Ref<BargaIconView> icon;
};

class CruiseShipModalSystem final : public IRunSystem {
public:
    void Run() override {
        for (const EntityHandle ship : unbound) {
            auto& screen = uiSystem->GetEntityView<CruiseShipModal>();
            screen.globalEntity = FindEntity(globals);
            // Must be set before the screen is shown, as OnLeaving uses the clock without a check.
            screen.clock = &*clock;
            screen.SetEntity(ship);
            ship.Set(CruiseShipModalRef{&screen});
        }
        for (auto [ship, screen, status] : ships) {
            // The ship has a screen and not a modal, so it is asked for by this request instead of
            // ModalShow.
            if (showEvents.Any()) ship.Set<ScreenShowRequest>();
            // Wakes the single reward dialog's system, which queues received rewards when any
            // entity carries this event.
            if (ship.Has<RewardsSequenceReceiveEvent>()) ship.Set<SingleRewardModalShowEvent>();
            if (ship.Has<RewardsSequenceReceiveEvent>() || ship.Has<RewardsSequenceCreateEvent>())
                screen.value->OnStatus();
            // Checked in each pass, so the screen closes by itself when the ship is no longer in
            // the city.
            if (status.cruiseShipState != CruiseShipState::InCity) screen.value->Hide();
        }
    }

private:
    EntityFilter<With<CruiseShipComponent>, Without<CruiseShipModalRef>> unbound{this};
    EntityFilter<CruiseShipModalRef, CruiseShipStateComponent> ships{this};
    EntityFilter<CruiseShipModalShowEvent> showEvents{this};
    EntityFilter<GlobalComponent, ProductionComponent> globals{this};
    Injected<UISystem> uiSystem{this};
    Injected<IClock> clock{this};
};

}  // namespace

void RegisterVisitorModals(Catalog& catalog) {
    catalog.AddBehaviour<BargaIconView>();
    catalog.AddBehaviour<CruiseShipModal>();
    catalog.AddBehaviour<VipShipModal>();
    catalog.systems.Add<CruiseShipModalSystem>(UISystemGroupType::Default).Handler();
    catalog.systems.Add<VipShipModalSystem>(UISystemGroupType::UI).Handler();
}

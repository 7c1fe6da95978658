// The hub of business trips and the three screens over it: the offers, the managers who may go, and the rewards.
// Only the hub goes through the queue of screens; the others are shown directly over it, and close with it.
//
// The hub and the two selections are all bound to the trips entity, whose link names the one bound last. So a hide
// request on that entity may be served for a selection; the hub then closes too, in `BusinessTripsScreenSystem`.

#include <vector>

#include "core/catalog.h"
#include "core/lifecycle/components.h"
#include "economy/managers/components.h"
#include "engine/engine.h"
#include "engine/text/format.h"
#include "entities/operations.h"
#include "progression/trips/components.h"
#include "ui/framework/screen_view.h"
#include "ui/screens/components.h"
#include "ui/screens/main_menu_buttons.h"
#include "ui/screens/main_menu_screen.h"
#include "ui/screens/trip_views.h"

/// Bound to the trips entity.
class BusinessTripsScreen final : public ScreenView {
    BEHAVIOUR(BusinessTripsScreen, ScreenView, businessTripMainButtonView, dependentScreens);

    /// Also refreshes an open hub once the last reward is in.
    void UpdateContent() override {
        // With no trip the panel for choosing one is shown; otherwise the card of the trip takes
        // its place. Both are set on each call, so the hub can change from one to the other while
        // it is open.
        const EntityHandle trip = ActiveTrip();
        selectTripState.SetActive(trip.IsNull());
        activeTrip.object.SetActive(!trip.IsNull());
        if (!trip.IsNull()) {
            // The trip, the global entity and the manager are all set before `Show`, so the card
            // does not appear with those of an earlier trip.
            activeTrip.SetEntity(trip);
            activeTrip.globalEntity = globalEntity;
            activeTrip.managerEntity = trip.Get<BusinessTripComponent>().managerEntity;
            activeTrip.Show();
        } else if (activeTrip.IsShow()) {
            activeTrip.Hide();
        }
        OnStatus();
        businessTripMainButtonView->OnSelected();
    }

    // Kept apart from `UpdateContent` so that a trip which completes while the hub is open changes
    // only the background and the reward button. Without a trip the background is the normal one
    // and the button is disabled.
    void OnStatus() const {
        const EntityHandle trip = ActiveTrip();
        const bool completed = !trip.IsNull() && trip.Has<BusinessTripCompletedState>();
        normalBgState.SetActive(!completed);
        completedBgState.SetActive(completed);
        receiveRewardButton.SetInteractable(completed);
    }

    /// Once it has begun, a second hide does not start it again.
    void HideAnimation() override {
        if (canvasGroup.interactable) ScreenView::HideAnimation();
    }

    // Closing the hub takes the screens over it along. Each reference is tested first, because a
    // place in the list may be empty and a screen that is not open needs no hiding.
    void OnScreenHide() override {
        ScreenView::OnScreenHide();
        for (const Ref<ScreenView>& screen : dependentScreens) {
            if (screen && screen->IsShow()) screen->HideAnimation();
        }
        activeTrip.Hide();
        businessTripMainButtonView->OnDeselected();
        SetIsShow(false);
    }

    Ref<BusinessTripButtonView> businessTripMainButtonView;
    EntityHandle globalEntity;

private:
    // Gives the null handle if the hub is unbound, if no trip is active, or if the one named is
    // gone. Callers therefore need a single test.
    EntityHandle ActiveTrip() const {
        const auto* active = entity.IsValid() ? entity.TryGet<BusinessTripsActiveTripState>() : nullptr;
        return active && active->activeTripEntity.IsValid() ? active->activeTripEntity : EntityHandle::Null;
    }

    // Offers are asked for only if none have been generated; otherwise each opening would ask for
    // a new set. The show event is set in both cases, and `SelectTripScreenSystem` answers it.
    void OnSelectTripShow() const {
        if (!entity.Has<BusinessTripsGeneratedState>()) entity.Set<BusinessTripsGenerateEvent>();
        entity.Set<SelectTripScreenShowEvent>();
    }

    // The rewards are generated at the first collection only. Later taps on the same trip just ask
    // for the next one, so the set being handed out is not drawn again.
    void OnReceiveReward() const {
        const EntityHandle trip = ActiveTrip();
        if (trip.IsNull()) return;
        if (!trip.Has<BusinessTripRewardGeneratedState>()) trip.Set<BusinessTripRewardGenerateEvent>();
        trip.Set<BusinessTripRewardReceiveEvent>();
    }

    SceneObject& selectTripState = Child("selectTripState");
    Button& selectTripButton =
        Child<Button>("selectTripState/selectTripButton").OnClick(*this, &BusinessTripsScreen::OnSelectTripShow);
    TripView& activeTrip = Child<TripView>("activeTrip");
    SceneObject& normalBgState = Child("activeTrip/normalBgState");
    SceneObject& completedBgState = Child("activeTrip/completedBgState");
    Button& receiveRewardButton =
        Child<Button>("activeTrip/receiveRewardButton").OnClick(*this, &BusinessTripsScreen::OnReceiveReward);
    Button& closeButton = Child<Button>("closeButton").OnClick(*this, &ScreenView::Hide);
    std::vector<Ref<ScreenView>> dependentScreens;
};

/// Bound to the trips entity. Each offer has the place of its index.
class SelectTripScreen final : public ScreenView {
    BEHAVIOUR(SelectTripScreen, ScreenView, trips, paidIconString, freeString, paidString);

    void Awake() override {
        for (const Ref<TripView>& trip : trips) {
            TripView* view = trip.Get();
            if (!view) continue;
            // One subscription serves a place for good: it captures the view, not the offer, and
            // reads the view's entity at the time of the tap.
            view->object.GetOrAddBehaviour<Button>().onClick.Subscribe(
                *this, [this, view] { OnSelectManagerScreenShow(*view); });
        }
    }

    /// A place stays empty until an offer of its index is shown.
    void ClearTrips() const {
        for (const Ref<TripView>& trip : trips) {
            if (trip) trip->object.SetActive(false);
        }
    }

    void ShowTrip(EntityHandle tripEntity) {
        // Shows the offer as free for now; `OnStatus`, which `ShowTrips` calls last, puts the
        // price here if generating is paid.
        costText.text = Format(LocalizeString(paidString), LocalizeString(freeString));
        const int index = tripEntity.Get<BusinessTripComponent>().index;
        // An offer without a place is skipped: with three places the indices 0 to 2 pass, while -1
        // and 3 do not. A place whose reference is empty is skipped too.
        if (index < 0 || index >= static_cast<int>(trips.size()) || !trips[index]) return;
        TripView& view = *trips[index];
        view.object.SetActive(true);
        view.SetEntity(tripEntity);
        view.globalEntity = globalEntity;
        view.Show();
    }

    // While generating is free the button is enabled whatever the player owns. Once it is paid,
    // the diamonds must cover the cost: at a cost of 5, having 5 enables it and 4 does not.
    // Without a global entity it stays disabled.
    void OnStatus() const {
        if (!entity.Get<BusinessTripsInfoComponent>().isPaidGenerate) {
            costText.text = Format(LocalizeString(paidString), LocalizeString(freeString));
            generateButton.SetInteractable(true);
            return;
        }
        const int cost = entity.Get<BusinessTripsComponent>().costDiamondsGenerate;
        // Built from the inside out: the icon and the number are joined first, and the result
        // fills the gap in the translated text.
        costText.text = Format(LocalizeString(paidString), Format("{0} {1}", paidIconString, cost));
        generateButton.SetInteractable(globalEntity.IsValid() &&
                                       globalEntity.Get<DiamondsComponent>().diamonds >= cost);
    }

    void OnScreenHide() override {
        ScreenView::OnScreenHide();
        SetIsShow(false);
    }

    EntityHandle globalEntity;

private:
    // Hides this screen directly. A hide request on the trips entity, which the hub shares, would
    // close the hub as well.
    void OnBack() { HideAnimation(); }
    void OnBusinessTripsGenerate() const { entity.Set<BusinessTripsGenerateEvent>(); }

    void OnSelectManagerScreenShow(const TripView& trip) const {
        // The event goes on the trips entity and carries the offer along, because that is where
        // `SelectManagerScreenSystem` looks for it. A place with no valid offer does nothing.
        if (trip.Entity().IsValid()) entity.Set(SelectManagerScreenShowEvent{trip.Entity()});
    }

    std::vector<Ref<TripView>> trips;
    Button& generateButton = Child<Button>("generateButton").OnClick(*this, &SelectTripScreen::OnBusinessTripsGenerate);
    Text& costText = Child<Text>("generateButton/costText");
    Button& backButton = Child<Button>("backButton").OnClick(*this, &SelectTripScreen::OnBack);
    Button& backdrop = Child<Button>("backdrop").OnClick(*this, &SelectTripScreen::OnBack);
    /// Stands before the price, untranslated.
    std::string paidIconString;
    TextKey freeString;
    /// Takes the price, or the word for free.
    TextKey paidString;
};

/// Bound to the trips entity; `tripEntity` is the offer chosen.
class SelectManagerScreen final : public ScreenView {
    BEHAVIOUR(SelectManagerScreen, ScreenView, managerAssignViewTemplate);

    void ShowManager(EntityHandle managerEntity) {
        auto& entry = GetEngine().loader.Instantiate<ManagerAssignView>(*managerAssignViewTemplate, &managers.object);
        // The new entry is already counted, so one is taken off: the first is named "0", the
        // second "1".
        entry.object.SetName(std::to_string(managers.Count() - 1));
        entry.SetEntity(managerEntity);
        entry.Show();
        // The entry is captured by reference, which holds because the button that runs this
        // belongs to the entry itself.
        entry.button.onClick.Subscribe(*this, [this, &entry] { OnBusinessTripStart(entry); });
    }

    // Expects `tripEntity` to be set and the managers to be listed already, since the number of
    // entries decides whether the empty state shows.
    void UpdateContent() override {
        trip.SetEntity(tripEntity);
        trip.globalEntity = globalEntity;
        trip.Show();
        emptyState.SetActive(managers.Count() == 0);
        managersScroll.ScrollTo(0);
    }

    void OnScreenHide() override {
        ScreenView::OnScreenHide();
        SetIsShow(false);
        // `ShowManager` only appends, so without this a list of three managers would hold six
        // entries at the next showing.
        managers.Clear();
        managersScroll.ScrollTo(0);
    }

    EntityHandle tripEntity;
    EntityHandle globalEntity;

private:
    // The offers are asked for again through their event, so going back leads to the previous step
    // and not to the bare hub.
    void OnBack() {
        HideAnimation();
        entity.Set<SelectTripScreenShowEvent>();
    }

    // The offer or the manager may have gone while the list was open, and then the tap is ignored.
    // After a start the request goes to the trips entity, so the hub closes together with this
    // screen.
    void OnBusinessTripStart(const ManagerAssignView& entry) const {
        if (!entry.Entity().IsValid() || !tripEntity.IsValid()) return;
        tripEntity.Set(BusinessTripStartEvent{entry.Entity()});
        entity.Set<ScreenHideRequest>();
    }

    TripView& trip = Child<TripView>("trip");
    ScrollView& managersScroll = Child<ScrollView>("managersScroll");
    ChildList& managers = Child<ChildList>("managersScroll/managers");
    SceneObject& emptyState = Child("emptyState");
    Button& backButton = Child<Button>("backButton").OnClick(*this, &SelectManagerScreen::OnBack);
    Button& backdrop = Child<Button>("backdrop").OnClick(*this, &SelectManagerScreen::OnBack);
    const SceneTemplate* managerAssignViewTemplate = nullptr;
};

/// Bound to the trip under way. It shows the reward that was collected last.
class RewardReceiveScreen final : public ScreenView {
    BEHAVIOUR(RewardReceiveScreen, ScreenView);

    // The reward lies on an entity of its own, which may be missing; its view is then switched
    // off. The last reward swaps the button for the next one for the button that finishes.
    void UpdateContent() override {
        const auto& offer = entity.Get<BusinessTripComponent>();
        const bool hasReward = offer.rewardReceiveEntity.IsValid();
        reward.object.SetActive(hasReward);
        if (hasReward) {
            reward.SetEntity(offer.rewardReceiveEntity);
            reward.Show();
        }
        nextCollectState.SetActive(!offer.isLastRewardReceive);
        finishState.SetActive(offer.isLastRewardReceive);
    }

    void OnScreenHide() override {
        ScreenView::OnScreenHide();
        SetIsShow(false);
    }

private:
    // Asks for the next reward on the same trip. `RewardReceiveScreenSystem` sees the event and,
    // as this screen is open, refreshes it in place.
    void OnNextCollect() const { entity.Set<BusinessTripRewardReceiveEvent>(); }

    RewardBigView& reward = Child<RewardBigView>("reward");
    SceneObject& nextCollectState = Child("nextCollectState");
    Button& nextButton =
        Child<Button>("nextCollectState/nextButton").OnClick(*this, &RewardReceiveScreen::OnNextCollect);
    SceneObject& finishState = Child("finishState");
    Button& finishButton = Child<Button>("finishState/finishButton").OnClick(*this, &ScreenView::Hide);
};

namespace {

class BusinessTripsIndicatorSystem final : public IRunSystem {
public:
    void Run() override {
        const bool running = runningTrips.Any();
        for (auto [global, menu] : menus) {
            const bool lit = menu.value->IsIndicatorActive(MainActionButtons::BusinessTrip);
            // The indicator should be lit exactly when no trip is running, so equal values mean
            // that it is wrong. If it is lit while a trip runs, it is put out; if they already
            // differ, the menu is left alone.
            if (lit == running) menu.value->SetActiveButtonIndicator(MainActionButtons::BusinessTrip, !running);
        }
    }

private:
    EntityFilter<MainMenuScreenRef> menus{this};
    EntityFilter<With<BusinessTripProgressState>> runningTrips{this};
};

class BusinessTripsScreenSystem final : public IRunSystem {
public:
    void Run() override {
        for (const EntityHandle office : unbound) {
            auto& hub = uiSystem->GetEntityView<BusinessTripsScreen>();
            office.Set(BusinessTripsScreenRef{&hub});
            hub.SetEntity(office);
            hub.globalEntity = FindEntity(globals);
        }
        // Nothing below can work without a bound hub. From here on the first trips entity found is
        // the one used.
        if (views.Empty()) return;
        const EntityHandle office = views.Entity(0);
        BusinessTripsScreen& hub = *office.Get<BusinessTripsScreenRef>().value;

        if (showRequests.Any()) {
            // The selections are bound to the same entity, and its link names whichever was bound
            // last. Binding the hub again makes the request open the hub and not one of them.
            hub.SetEntity(office);
            office.Set<ScreenShowRequest>();
        }
        if (completions.Any()) hub.OnStatus();
        for (auto [trip, offer] : collections) {
            // A closed hub is left alone, as its content is filled when it is next shown.
            if (offer.isLastRewardReceive && hub.IsShow()) hub.UpdateContent();
        }
        // Drops the hub as the active screen too, when the request was served for a screen over it.
        for (auto [entity, view] : closed) uiSystem->ScreenAfterHide(*view.value);
        // Done in each pass that has a bound hub, whether or not it is open, because the button
        // with its timer is not part of the hub's own showing.
        hub.businessTripMainButtonView->SetEntity(office);
        hub.businessTripMainButtonView->UpdateTimer();
    }

private:
    EntityFilter<With<BusinessTripsComponent>, Without<BusinessTripsScreenRef>> unbound{this};
    EntityFilter<With<BusinessTripsComponent, BusinessTripsScreenRef>> views{this};
    EntityFilter<BusinessTripsScreenShowEvent> showRequests{this};
    EntityFilter<BusinessTripCompleteEvent> completions{this};
    EntityFilter<BusinessTripComponent, With<BusinessTripRewardReceiveEvent>> collections{this};
    EntityFilter<BusinessTripsScreenRef, With<ScreenAfterHideEvent>> closed{this};
    EntityFilter<With<GlobalComponent, ProductionComponent>> globals{this};
    Injected<UISystem> uiSystem{this};
};

class RewardReceiveScreenSystem final : public IRunSystem {
public:
    void Run() override {
        // Each new active trip binds the screen to itself, so the rewards shown are those of the
        // trip under way and not of one before it.
        for (const EntityHandle trip : unbound) {
            auto& screen = uiSystem->GetEntityView<RewardReceiveScreen>();
            trip.Set(RewardReceiveScreenRef{&screen});
            screen.SetEntity(trip);
        }
        for (auto [trip, view] : collections) {
            // A request that found no reward leaves nothing to show.
            if (!trip.Get<BusinessTripComponent>().rewardReceiveEntity.IsValid()) continue;
            // Collecting one reward after another keeps the screen open and changes only its
            // content; the first collection has to open it.
            if (view.value->IsShow()) {
                view.value->UpdateContent();
            } else {
                view.value->Show();
            }
        }
    }

private:
    EntityFilter<With<BusinessTripComponent, BusinessTripActiveState>, Without<RewardReceiveScreenRef>> unbound{this};
    EntityFilter<RewardReceiveScreenRef, With<BusinessTripRewardReceiveEvent>> collections{this};
    Injected<UISystem> uiSystem{this};
};

class SelectManagerScreenSystem final : public IRunSystem {
public:
    void Run() override {
        for (const EntityHandle office : unbound) {
            auto& screen = uiSystem->GetEntityView<SelectManagerScreen>();
            office.Set(SelectManagerScreenRef{&screen});
            screen.SetEntity(office);
            screen.globalEntity = FindEntity(globals);
        }
        for (auto [office, view, request] : requests) {
            SelectManagerScreen& screen = *view.value;
            screen.FinishHiding();  // Which empties the list of an earlier showing.
            // Binding again makes the trips entity's link name this screen, after the hub or the
            // offers may have taken it.
            screen.SetEntity(office);
            screen.tripEntity = request.tripEntity;
            // The list is filled before `Show`, since the empty state depends on how many entries
            // there are.
            for (const EntityHandle manager : managers) screen.ShowManager(manager);
            screen.Show();
        }
    }

private:
    EntityFilter<With<BusinessTripsComponent>, Without<SelectManagerScreenRef>> unbound{this};
    EntityFilter<SelectManagerScreenRef, SelectManagerScreenShowEvent> requests{this};
    EntityFilter<With<ManagerComponent, ManagerAssignedInCityState>> managers{this};
    EntityFilter<With<GlobalComponent, ProductionComponent>> globals{this};
    Injected<UISystem> uiSystem{this};
};

class SelectTripScreenSystem final : public IRunSystem {
public:
    void Run() override {
        for (const EntityHandle office : unbound) {
            auto& screen = uiSystem->GetEntityView<SelectTripScreen>();
            office.Set(SelectTripScreenRef{&screen});
            screen.SetEntity(office);
            screen.globalEntity = FindEntity(globals);
        }
        // The first opening may set both events at once. The offers are then laid out here and
        // once more below, but the screen is shown only for the show request.
        for (auto [office, view] : redrawn) ShowTrips(*view.value);
        for (auto [office, view] : showRequests) {
            view.value->SetEntity(office);
            ShowTrips(*view.value);
            view.value->Show();
        }
        // More or fewer diamonds affect only the button and its price, so the offers are not laid
        // out again.
        if (diamondChanges.Any() && !views.Empty()) views.Entity(0).Get<SelectTripScreenRef>().value->OnStatus();
    }

private:
    // The places are emptied first, so one whose offer is gone does not keep its old card. The
    // status comes last, because `ShowTrip` writes the text for a free set.
    void ShowTrips(SelectTripScreen& screen) const {
        screen.ClearTrips();
        for (const EntityHandle trip : trips) screen.ShowTrip(trip);
        screen.OnStatus();
    }

    EntityFilter<With<BusinessTripsComponent>, Without<SelectTripScreenRef>> unbound{this};
    EntityFilter<SelectTripScreenRef, With<BusinessTripsGenerateEvent>> redrawn{this};
    EntityFilter<SelectTripScreenRef, With<SelectTripScreenShowEvent>> showRequests{this};
    EntityFilter<With<SelectTripScreenRef>> views{this};
    EntityFilter<With<BusinessTripComponent>> trips{this};
    // Unlike the filters of the other trip screens, this one also asks for the diamonds, which
    // `OnStatus` reads from the entity found here.
    EntityFilter<With<GlobalComponent, DiamondsComponent, ProductionComponent>> globals{this};
    EntityFilter<With<GlobalComponent, DiamondsChangedEvent>> diamondChanges{this};
    Injected<UISystem> uiSystem{this};
};

}  // namespace

void RegisterBusinessTripScreens(Catalog& catalog) {
    catalog.AddBehaviour<BusinessTripsScreen>();
    catalog.AddBehaviour<SelectTripScreen>();
    catalog.AddBehaviour<SelectManagerScreen>();
    catalog.AddBehaviour<RewardReceiveScreen>();
    catalog.AddBehaviour<TripView>();
    catalog.AddBehaviour<ManagerAssignView>();
    SystemRegistry& systems = catalog.systems;
    systems.Add<BusinessTripsIndicatorSystem>(UISystemGroupType::UI).Handler();
    systems.Add<BusinessTripsScreenSystem>(UISystemGroupType::UI).Handler();
    systems.Add<RewardReceiveScreenSystem>(UISystemGroupType::UI).Handler();
    systems.Add<SelectManagerScreenSystem>(UISystemGroupType::UI).Handler();
    systems.Add<SelectTripScreenSystem>(UISystemGroupType::UI).Handler();
}

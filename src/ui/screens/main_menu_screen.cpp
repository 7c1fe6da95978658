/*
 * Keeps the main menu's balances, buttons and layers in step with the game, and turns taps into
 * show events. MainMenuScreenSystem binds the menu to the global entity, then in each run answers
 * change events by calling the narrow refresh methods of the menu. UpdateContent fills in all the
 * figures and reapplies the hidden buttons kept in MainActionButtonsHidedState. That state on the
 * global entity and `enabledIndicators` in the view are both sets of flags, read through Contains
 * and changed through SetFlags.
 */
#include "ui/screens/main_menu_screen.h"

#include "core/catalog.h"
#include "core/config/config.h"
#include "core/helpers/idle_number.h"
#include "core/lifecycle/components.h"
#include "economy/citybuilder/components.h"
#include "economy/trading/components.h"
#include "entities/operations.h"
#include "persistence/services/components.h"
#include "progression/rewards/shop/components.h"
#include "progression/trips/components.h"
#include "progression/visitors/components.h"

// A declaration is enough, as the type serves only as an argument of RefComponent in the filter
// for closed shops.
class ShopScreen;

namespace {

bool Contains(MainActionButtons set, MainActionButtons buttons) {
    // True only if every bit of `buttons` is in `set`: 0110 contains 0010, but not 0011, since
    // 0110 | 0011 is 0111.
    return (set | buttons) == set;
}

void SetFlags(MainActionButtons& set, MainActionButtons buttons, bool value) {
    // Clearing 0010 from 0110 gives 0110 & ~0010, which is 0100; bits outside `buttons` keep their
    // value.
    set = value ? set | buttons : static_cast<MainActionButtons>(static_cast<int>(set) & ~static_cast<int>(buttons));
}

}  // namespace

void MainMenuScreen::Awake() {
    cityBuilderButton.button.OnClick(*this, &MainMenuScreen::OnCityBuilderScreenShow);
    researchButton.button.OnClick(*this, &MainMenuScreen::OnResearchScreenShow);
    businessTripButton.button.OnClick(*this, &MainMenuScreen::OnBusinessTripScreenShow);
    specialProjectButtonView.button.OnClick(*this, &MainMenuScreen::OnSpecialProjectScreenShow);
    shopButton.button.OnClick(*this, &MainMenuScreen::OnShopScreenShow);
    Child<Button>("topButtons/incomeButton").OnClick(*this, &MainMenuScreen::OnTotalIncomeScreenShow);
    Child<Button>("sideButtons/questButton").OnClick(*this, &MainMenuScreen::OnQuestScreenShow);
    Child<Button>("sideButtons/noAdsButton").OnClick(*this, &MainMenuScreen::OnNoAdsScreenShow);
    ResetTopButtonsSortingOrder();
}

void MainMenuScreen::UpdateContent() {
    OnMoney();
    OnDiamonds();
    OnStars();
    OnIncome();
    OnResearchPoints();
    businessTripButton.SetEntity(businessTripsEntity);
    // Without this state no button has been recorded as hidden. Leaving here also keeps
    // SetShowMainActionButton from adding the component through GetOrAdd.
    if (!entity.Has<MainActionButtonsHidedState>()) return;
    for (const auto& [type, view] : actionButtons) SetShowMainActionButton(type, !Contains(HiddenButtons(), type));
}

void MainMenuScreen::OnMoney() {
    moneyText.text = ToIdleNumber(entity.Get<MoneyComponent>().money);
}

void MainMenuScreen::OnDiamonds() {
    diamondsText.text = ToIdleNumber(entity.Get<DiamondsComponent>().diamonds);
}

void MainMenuScreen::OnStars() {
    specialProjectButtonView.SetValue(entity.Get<SPCurrencyComponent>().amount);
}

void MainMenuScreen::OnIncome() {
    incomeText.text = "+" + ToIdleNumber(entity.Get<ProductionComponent>().production) + "/" +
                      GlobalDataContainer::Captions().MinutesShort();
}

void MainMenuScreen::OnResearchPoints() {
    researchPointsText.text = ToIdleNumber(entity.Get<ResearchPointComponent>().researchPoint);
}

void MainMenuScreen::SetShowMainActionButton(MainActionButtons button, bool isShow) {
    for (const auto& [type, view] : actionButtons) {
        // The match is exact, so a combination of flags finds no entry with a single flag;
        // SetShowMainActionButtons splits such a value up. The loop goes on after a match because
        // views may share a type, and a type without an entry is not recorded.
        if (type != button) continue;
        isShow ? view->Show() : view->Hide();
        SetFlags(entity.GetOrAdd<MainActionButtonsHidedState>().hidedButtons, button, !isShow);
    }
}

void MainMenuScreen::SetShowMainActionButtons(MainActionButtons buttons, bool isShow) {
    for (const auto& [type, view] : actionButtons) {
        if (Contains(buttons, type)) SetShowMainActionButton(type, isShow);
    }
}

void MainMenuScreen::SetActiveButtonIndicator(MainActionButtons indicatorType, bool isActive) {
    // `enabledIndicators` stays as it was too, so a dot meant for a hidden button has to be set
    // again once the button is shown.
    if (Contains(HiddenButtons(), indicatorType)) return;
    for (const auto& [type, image] : mainIndicators) {
        if (!Contains(indicatorType, type)) continue;
        image->color.a = isActive ? 1 : 0;
        SetFlags(enabledIndicators, indicatorType, isActive);
    }
}

bool MainMenuScreen::IsIndicatorActive(MainActionButtons indicatorType) const {
    return Contains(enabledIndicators, indicatorType);
}

MainActionButtons MainMenuScreen::HiddenButtons() const {
    // Gives None while the menu is not bound, so SetActiveButtonIndicator can be called that
    // early.
    const auto* state = entity.IsValid() ? entity.TryGet<MainActionButtonsHidedState>() : nullptr;
    return state ? state->hidedButtons : MainActionButtons::None;
}

void MainMenuScreen::SetShowButtons(bool isShow) {
    SetShow(bottomButtonsCanvasGroup, isShow);
    SetShow(additionalButtonsCanvasGroup, isShow);
}

void MainMenuScreen::OnCityBuilderScreenShow() const {
    NewEventEntity(entity.World()).Set<CityBuilderScreenShowEvent>();
}

void MainMenuScreen::OnResearchScreenShow() const {
    NewEventEntity(entity.World()).Set<ResearchScreenShowEvent>();
}

void MainMenuScreen::OnBusinessTripScreenShow() const {
    NewEventEntity(entity.World()).Set<BusinessTripsScreenShowEvent>();
}

void MainMenuScreen::OnSpecialProjectScreenShow() const {
    NewEventEntity(entity.World()).Set<SpecialProjectScreenShowEvent>();
}

void MainMenuScreen::OnQuestScreenShow() const {
    NewEventEntity(entity.World()).Set<QuestScreenShowEvent>();
}

void MainMenuScreen::OnNoAdsScreenShow() const {
    NewEventEntity(entity.World()).Set<NoAdsShowEvent>();
}

void MainMenuScreen::OnTotalIncomeScreenShow() const {
    entity.Set<TotalIncomeScreenShowEvent>();
}

void MainMenuScreen::OnShopScreenShow() const {
    // Set on the global entity itself, not on a new event entity. RefreshLayers looks for this
    // event to give the top bar its sorting order for the shop.
    entity.Set<ShopScreenShowEvent>();
}

namespace {

class MainMenuScreenSystem final : public IRunSystem {
public:
    void Run() override {
        for (const EntityHandle global : unbound) Bind(global);
        for (auto [global, menu] : menus) {
            RefreshFigures(global, *menu.value);
            RefreshButtons(*menu.value);
            RefreshLayers(*menu.value);
        }
    }

private:
    void Bind(EntityHandle global) const {
        auto& menu = uiSystem->GetEntityView<MainMenuScreen>();
        // Takes the entity out of `unbound`, whose filter excludes this ref, so Bind does not run
        // again while the entity keeps it.
        global.Set(MainMenuScreenRef{&menu});
        menu.SetEntity(global);
        menu.businessTripsEntity = FindEntity(trips);
        menu.Show();
        // RefreshButtons touches this button only on a LockChangedEvent, so its first state has to
        // be set here.
        SetShow(menu.specialOfferButtonState, offersOnSale.Any());
    }

    void RefreshFigures(EntityHandle global, MainMenuScreen& menu) const {
        // Money, diamonds and project currency events count only on the global entity itself;
        // production and research changes count on any entity.
        if (global.Has<MoneyChangedEvent>()) menu.OnMoney();
        if (global.Has<DiamondsChangedEvent>()) menu.OnDiamonds();
        if (global.Has<SPCurrencyChangedEvent>()) menu.OnStars();
        if (productionChanges.Any()) menu.OnIncome();
        if (researchChanges.Any()) menu.OnResearchPoints();
    }

    void RefreshButtons(MainMenuScreen& menu) const {
        // Build mode switches the bar's object, while SetShowButtons works on its canvas group, so
        // leaving build mode does not undo a SetShowButtons(false).
        for (const EntityHandle builder : buildModeChanges) menu.bottomButtons.SetActive(!builder.Has<BuilderState>());
        if (hideButtonsEvents.Any()) menu.SetShowButtons(false);
        // Comes after the hide events, so when both arrive in one run the buttons end up shown.
        if (showButtonsEvents.Any()) menu.SetShowButtons(true);
        for (auto [entity, event] : actionButtonEvents) menu.SetShowMainActionButtons(event.buttons, event.isShow);
        for (auto [ship, state] : cruiseShipChanges) {
            SetShow(menu.cruiseShipButtonState, state.cruiseShipState == CruiseShipState::InCity);
        }
        // Asks whether any offer is on sale, not whether the changed one is: locking one of two
        // open offers leaves the button up.
        if (offerChanges.Any()) SetShow(menu.specialOfferButtonState, offersOnSale.Any());
    }

    void RefreshLayers(MainMenuScreen& menu) const {
        if (shopShowEvents.Any()) menu.SetTopButtonsSortingOrderToMax();
        if (closedShops.Any()) menu.ResetTopButtonsSortingOrder();
        if (showEvents.Any()) menu.OnScreenShow();
        if (hideEvents.Any()) menu.OnScreenHide();
    }

    // The balance components are all required because OnMoney, OnDiamonds, OnStars, OnIncome and
    // OnResearchPoints read them with an unchecked Get. Until the global entity has each of them,
    // the menu is not bound.
    EntityFilter<With<GlobalComponent, MoneyComponent, DiamondsComponent, SPCurrencyComponent, ResearchPointComponent,
                      ProductionComponent>,
                 Without<MainMenuScreenRef>>
        unbound{this};
    EntityFilter<MainMenuScreenRef> menus{this};
    EntityFilter<With<BusinessTripsComponent>> trips{this};
    EntityFilter<ProductionChangedEvent> productionChanges{this};
    EntityFilter<ResearchPointChangedEvent> researchChanges{this};
    EntityFilter<With<CityBuilderComponent, BuilderStateChangedEvent>> buildModeChanges{this};
    EntityFilter<HideMainMenuButtonsEvent> hideButtonsEvents{this};
    EntityFilter<ShowMainMenuButtonsEvent> showButtonsEvents{this};
    EntityFilter<SetShowMainActionButtonEvent> actionButtonEvents{this};
    EntityFilter<CruiseShipStateComponent, With<CruiseShipComponent, CruiseShipStateChangedEvent>> cruiseShipChanges{
        this};
    EntityFilter<With<SpecialOfferPremiumPackComponent>, Without<LockComponent, PurchasedState>> offersOnSale{this};
    EntityFilter<With<SpecialOfferPremiumPackComponent, LockChangedEvent>> offerChanges{this};
    EntityFilter<With<ShopScreenShowEvent>> shopShowEvents{this};
    EntityFilter<With<RefComponent<ShopScreen>, ScreenAfterHideEvent>> closedShops{this};
    EntityFilter<ShowMainMenuScreenEvent> showEvents{this};
    EntityFilter<HideMainMenuScreenEvent> hideEvents{this};
    Injected<UISystem> uiSystem{this};
};

}  // namespace

void RegisterMainMenu(Catalog& catalog) {
    catalog.AddBehaviour<MainMenuScreen>();
    catalog.AddBehaviour<MainScreenBottomButton>();
    catalog.AddBehaviour<MainScreenTopButton>();
    catalog.AddBehaviour<MainScreenAdditionalButton>();
    catalog.systems.Add<MainMenuScreenSystem>(UISystemGroupType::MainMenuScreen).Handler();
}

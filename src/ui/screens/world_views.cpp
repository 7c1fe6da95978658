/*
 * Draws the state of an entity into its floating label and turns taps into events or a modal. A
 * label must have its entities set before Show, which fills in everything once; after that the
 * On... methods each refresh one part when something changes. Derived classes extend Show and call
 * the base version first. Labels do not track movement: they are placed when bound or when a
 * vehicle's loading state changes.
 */
#include "ui/screens/world_views.h"

#include "core/helpers/idle_number.h"
#include "economy/trading/views.h"
#include "ui/framework/modal_view.h"
#include "ui/screens/components.h"

void WorldView::Show() {
    EntityView::Show();
    object.SetActive(true);
}

void WorldView::Hide() {
    EntityView::Hide();
    object.SetActive(false);
}

void WorldView::SetPositionFromEntity() {
    if (const SceneObject* subject = EntityObject()) PlaceAt(*subject);
}

SceneObject* WorldView::EntityObject() const {
    const auto* link = entity.IsValid() ? entity.TryGet<EntityObjectComponent>() : nullptr;
    return link ? link->gameObject.Get() : nullptr;
}

void StockWorldView::SetEntity(EntityHandle shown) {
    WorldView::SetEntity(shown);
    SetPositionFromEntity();
    if (SceneObject* model = EntityObject())
        model->GetOrAddBehaviour<Button>().OnClick(*this, &StockWorldView::OnModelTap);
}

void StockWorldView::Show() {
    WorldView::Show();
    cargoIcon.sprite = tradingCityEntity.Get<CargoIconComponent>().icon;
    // The lock call is virtual, so a factory label updates its offer here too.
    OnCapacity();
    OnLockStatus();
}

void StockWorldView::OnCapacity() {
    const auto& stock = entity.Get<CapacityComponent>();
    capacityText.text = ToIdleNumber(stock.amount);
    progressFill.SetFillAmount(stock.amount / stock.maxCapacity);
}

void StockWorldView::OnLockStatus() {
    unlockState.SetActive(!entity.Has<LockComponent>());
}

void StockWorldView::OnTradingCityShow() const {
    tradingCityEntity.Set<TradingCityScreenShowEvent>();
}

/// By way of the buttons, so that whatever hides or disables the label holds for the model too.
void StockWorldView::OnModelTap() const {
    // The action comes first: collecting for a town, buying for a factory. This relies on a button
    // in a hidden branch not being interactable, so that a bought factory falls through to its
    // city screen.
    const Button& button = ActionButton().IsInteractable() ? ActionButton() : cityButton;
    if (button.IsInteractable()) button.onClick();
}

void CityWorldView::Show() {
    StockWorldView::Show();
    OnCollectChanged();
}

void CityWorldView::OnCollectChanged() {
    // The presence of the component decides, not its amount.
    const auto* waiting = entity.TryGet<CollectComponent>();
    coinsState.SetActive(waiting != nullptr);
    if (waiting) {
        coinsText.text = ToIdleNumber(waiting->amount);
    } else {
        moneyParticleSystem.Play();
    }
}

void FactoryWorldView::Show() {
    StockWorldView::Show();
    offeredCargoIcon.sprite = tradingCityEntity.Get<CargoIconComponent>().icon;
    costText.text = "<sprite=0>" + ToIdleNumber(FactoryCost());
    OnMoney();
}

void FactoryWorldView::OnLockStatus() {
    StockWorldView::OnLockStatus();
    lockState.SetActive(entity.Has<LockComponent>());
}

void FactoryWorldView::OnMoney() {
    const bool affordable = globalEntity.Get<MoneyComponent>().money >= FactoryCost();
    buyButton.SetInteractable(affordable);
    // With 100 money and a cost of 250, a locked factory fades to unaffordableAlpha, while a
    // bought one stays at 1. A concealed label is left alone, or a money change would make it
    // visible.
    if (isActive) canvasGroup.alpha = affordable || !entity.Has<LockComponent>() ? 1 : unaffordableAlpha;
}

void FactoryWorldView::OnBuy() const {
    ModalShow(entity);
}

void FactoryWorldView::SetActive(bool active) {
    isActive = isActive || active;
    SetShow(canvasGroup, isActive);
    // Last, so that the fading of an unaffordable offer has the final say over the alpha.
    OnMoney();
}

void VehicleWorldView::Show() {
    WorldView::Show();
    OnLoadingStatus();
    OnUnloadingStatus();
}

void VehicleWorldView::OnLoadingStatus() {
    OnPosition();
    isLoading = entity.Has<LoadingState>();
    loadingState.SetActive(isLoading);
    loadingProgressFill.SetFillAmount(0);
}

void VehicleWorldView::OnUnloadingStatus() {
    OnPosition();
    isUnloading = entity.Has<UnloadingState>();
    unloadingState.SetActive(isUnloading);
    unloadingProgressFill.SetFillAmount(0);
}

void VehicleWorldView::OnPosition() {
    // A train's label goes to the train inside its view, not to the entity's own scene object, and
    // stays put until that view exists.
    if (entity.Get<TransportTypeComponent>().transportType != TransportType::Train) return SetPositionFromEntity();
    const auto* look = entity.TryGet<TrainViewComponent>();
    if (EntityObject() && look && look->trainView) PlaceAt(*look->trainView->train);
}

void VehicleWorldView::Update() {
    // The timer is read only during a stop; 3 seconds out of 12 fill a quarter of the bar.
    if (!(isLoading || isUnloading) || !entity.IsValid()) return;
    const auto& timer = entity.Get<ProcessingComponent>();
    (isLoading ? loadingProgressFill : unloadingProgressFill).SetFillAmount(timer.currentTime / timer.processingTime);
}

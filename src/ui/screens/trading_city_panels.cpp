/*
 * Fills the upgrade panels for the parts of a trading city and keeps them current. An outer view
 * hands its entity and the global one to an inner `UpgradePanel`, and a click on the inner button
 * comes back as an `UpgradeEvent` on the part. `PanelSystem` finds the views through the
 * references that the parts carry: a new level or price refreshes the whole panel, a change of
 * money only what depends on it.
 */
#include "ui/screens/trading_city_panels.h"

#include "core/catalog.h"
#include "core/config/config.h"
#include "core/helpers/idle_number.h"
#include "economy/modifiers/components.h"
#include "ui/screens/components.h"

// An object without an `UpgradePanel` leaves the pointer null, and the methods that use it check
// for that.
void TradingCityUpgradePanel::Awake() {
    upgradePanel = object.GetBehaviour<UpgradePanel>();
    if (upgradePanel) upgradePanel->upgradeButton.OnClick(*this, &TradingCityUpgradePanel::OnUpgrade);
}

void TradingCityUpgradePanel::Show() {
    EntityView::Show();
    OnChanged();
}

// Both entities are passed on before `Show`, and again at each change, so the inner panel follows
// when the outer view is bound to another part.
void TradingCityUpgradePanel::OnChanged() {
    if (!upgradePanel) return;
    upgradePanel->SetEntity(entity);
    upgradePanel->globalEntity = globalEntity;
    upgradePanel->Show();
}

void TradingCityUpgradePanel::OnMoney() const {
    // The screen is bound a pass before it is filled, and until then the inner panel has another part or none.
    if (upgradePanel && upgradePanel->Entity() == entity) upgradePanel->OnMoney();
}

void TradingCityUpgradePanel::OnUpgrade() const {
    if (entity.IsValid()) entity.Set<UpgradeEvent>();
}

// The check is needed here because `OnProduction` reads the part's components directly.
void TradingCityCategoryView::OnChanged() {
    if (!entity.IsValid()) return;
    TradingCityUpgradePanel::OnChanged();
    OnProduction();
}

// Productivity counts per second: 2 units at a price of 5 make 2 * 5 * 60 = 600 a minute. The
// plain number is returned as well as shown. `tradingCityEntity` must be set before the call.
double TradingCityCategoryView::OnProduction() const {
    constexpr double secondsPerMinute = 60;
    const double cargoPrice = tradingCityEntity.Get<CargoCostComponent>().CurrentValue;
    const double income = entity.Get<ProductivityComponent>().productivity * cargoPrice * secondsPerMinute;
    productionText.text = PerMinuteText(income);
    return income;
}

void TradingCityFactoryView::Show() {
    TradingCityCategoryView::Show();
    iconImage.sprite = entity.Get<IconComponent>().icon;
}

// Reads the icon again at each change, while the factory view does so only in `Show`.
void TradingCityTransportView::OnChanged() {
    TradingCityUpgradePanel::OnChanged();
    iconImage.sprite = entity.Get<IconComponent>().icon;
}

std::string PerMinuteText(double amount) {
    return ToIdleNumber(amount) + "/" + GlobalDataContainer::Captions().MinutesShort();
}

namespace {

/// Keeps the panels of one kind up to date.
template <class PanelRef>
class PanelSystem : public IRunSystem {
public:
    // Level and price events concern their own part, but a change of money reaches every panel of
    // the kind.
    void Run() override {
        for (auto [part, panel] : levelChanged) panel.value->OnChanged();
        for (auto [part, panel] : priceChanged) panel.value->OnChanged();
        if (moneyChanged.Empty()) return;
        for (auto [part, panel] : panels) panel.value->OnMoney();
    }

private:
    EntityFilter<PanelRef, LevelUpEvent> levelChanged{this};
    EntityFilter<PanelRef, UpgradeCostChangedEvent> priceChanged{this};
    EntityFilter<PanelRef> panels{this};
    EntityFilter<MoneyComponent, MoneyChangedEvent> moneyChanged{this};
};

class TradingCityDeliveryViewSystem final : public PanelSystem<TradingCityDeliveryViewRef> {};
class TradingCityFactoryViewSystem final : public PanelSystem<TradingCityFactoryViewRef> {};
class TradingCityTransportViewSystem final : public PanelSystem<TradingCityTransportViewRef> {};
class TradingCityViewSystem final : public PanelSystem<TradingCityViewRef> {};

}  // namespace

void RegisterTradingCityPanels(Catalog& catalog) {
    catalog.AddBehaviour<TradingCityTransportView>();
    catalog.systems.Add<TradingCityDeliveryViewSystem>(UISystemGroupType::UI).Handler();
    catalog.systems.Add<TradingCityFactoryViewSystem>(UISystemGroupType::UI).Handler();
    catalog.systems.Add<TradingCityTransportViewSystem>(UISystemGroupType::UI).Handler();
    catalog.systems.Add<TradingCityViewSystem>(UISystemGroupType::UI).Handler();
}

/*
 * Draws the trading-city screen from the city entity it is bound to, and lets go of that city and
 * its parts afterwards. UpdateContent has the bound panels redraw themselves, then fills in what
 * belongs to the city as a whole. Transport panels are kept in a list that grows as lines are
 * bound and that ClearScreen empties. The arrow and manager buttons change nothing here: they set
 * an event on the city's entity for systems to answer. A data check compares the presets with the
 * screen's set-up.
 */
#include "ui/screens/trading_city_screen.h"

#include <algorithm>

#include "core/catalog.h"
#include "engine/data/assets.h"
#include "engine/scene/scene.h"
#include "entities/preset.h"

namespace {

template <class PanelRef>
void Unbind(TradingCityUpgradePanel& panel) {
    // The reference goes first: the part is reached through the panel, and the next line cuts that
    // link.
    if (panel.Entity().IsValid()) panel.Entity().Remove<PanelRef>();
    panel.SetEntity(EntityHandle::Null);
}

}  // namespace

void TradingCityScreen::UpdateContent() {
    delivery.Show();
    factory.Show();
    city.Show();
    for (TradingCityTransportView* transport : transports) transport->Show();
    OnProduction();
    OnStatus();
    // Comes after OnStatus, which shows the manager icon without asking the config. In the other
    // order a button that the config hides would reappear.
    ScreenButtonsUpdate();
    nameText.text = entity.Get<NameComponent>().Name();
}

void TradingCityScreen::OnScreenHide() {
    ScreenView::OnScreenHide();
    ClearScreen();
}

void TradingCityScreen::OnProduction() const {
    productionText.text = "<sprite=0>" + PerMinuteText(entity.Get<ProductionComponent>().production);
    const double deliveryOutput = delivery.OnProduction();
    const double factoryOutput = factory.OnProduction();
    const double cityOutput = city.OnProduction();
    const double largest = std::max({deliveryOutput, factoryOutput, cityOutput});
    // The bars compare the parts with each other: outputs of 50, 100 and 200 fill 0.25, 0.5 and 1.
    // The shortest bar marks the bottleneck.
    deliveryProgress.SetFillAmount(deliveryOutput / largest);
    factoryProgress.SetFillAmount(factoryOutput / largest);
    cityProgress.SetFillAmount(cityOutput / largest);
}

void TradingCityScreen::OnStatus() const {
    managerIconAssign.SetEntity(managerEntity);
    managerIconAssign.Show();
}

void TradingCityScreen::ScreenButtonsUpdate() const {
    const auto& config = screenConfigEntity.GetOrAdd<TradingCityScreenShowHideButtonsComponent>();
    if (config.Hides(TradingCityScreenButtonType::ManagerButton)) {
        managerIconAssign.Hide();
    } else {
        managerIconAssign.Show();
    }
}

TradingCityTransportView* TradingCityScreen::TransportView(TransportType type) const {
    const auto entry = std::ranges::find(transportViews, type, &TradingCityTransportViewType::type);
    return entry != transportViews.end() ? entry->view.Get() : nullptr;
}

TradingCityTransportView* TradingCityScreen::CreateTradingCityTransportView(EntityHandle line) {
    TradingCityTransportView* panel = TransportView(line.Get<TransportTypeComponent>().transportType);
    if (!panel) return nullptr;
    panel->object.SetActive(true);
    // UpdateContent shows and ClearScreen unbinds what is in this list, so a bound panel has to be
    // entered here.
    return transports.emplace_back(Bind(panel, line));
}

// Only switches the objects off. The list of bound panels stays as it is until ClearScreen.
void TradingCityScreen::ClearTransportViews() const {
    for (const TradingCityTransportViewType& entry : transportViews) entry.view->object.SetActive(false);
}

void TradingCityScreen::ClearScreen() {
    // A second call in a row does nothing, so a caller need not know whether a finished hide has
    // already cleared the screen.
    if (!entity.IsValid()) return;
    entity.Set<TradingCityScreenHideEvent>();
    for (TradingCityTransportView* transport : transports) Unbind<TradingCityTransportViewRef>(*transport);
    transports.clear();
    Unbind<TradingCityDeliveryViewRef>(delivery);
    Unbind<TradingCityFactoryViewRef>(factory);
    Unbind<TradingCityViewRef>(city);
    tradingCityType = TradingCityType::None;
    SetEntity(EntityHandle::Null);
}

void TradingCityScreen::OnNextButtonClicked() const {
    if (entity.IsValid()) entity.Set<TradingCityScreenShowNextEvent>();
}

void TradingCityScreen::OnPrevButtonClicked() const {
    if (entity.IsValid()) entity.Set<TradingCityScreenShowPreviousEvent>();
}

void TradingCityScreen::OnSalesManagerScreenShow() const {
    if (entity.IsValid()) entity.Set(SalesManagerScreenShowEvent{tradingCityType});
}

namespace {

void CheckScreen(const Assets& assets, const Scene& scene) {
    const auto* screen = scene.FindBehaviour<TradingCityScreen>();
    if (!screen) return;
    bool configured = false;
    for (const EntityPreset* preset : assets.All<EntityPreset>()) {
        // Tested before the city type below, because the preset with the config need not belong to
        // a city.
        configured |= preset->AutoInit() && preset->HasComponent<TradingCityScreenConfigComponent>();
        if (!preset->HasComponent<TradingCityTypeIdentifierComponent>()) continue;
        if (preset->HasComponent<FactoryComponent>() && !preset->GetComponent<IconComponent>().icon) {
            preset->FailData("a factory needs an IconComponent");
        }
        const TransportType type = preset->GetComponent<TransportTypeComponent>().transportType;
        // Finds at check time the transport types for which CreateTradingCityTransportView would
        // return null.
        if (preset->HasComponent<TransportComponent>() && !screen->TransportView(type)) {
            screen->object.FailData(fmt::format("transportViews has no panel for \"{}\"", preset->name));
        }
    }
    if (!configured) screen->object.FailData("no autoInit preset has a TradingCityScreenConfigComponent");
}

}  // namespace

void RegisterTradingCityScreen(Catalog& catalog) {
    catalog.AddBehaviour<TradingCityScreen>();
    catalog.dataChecks.push_back(CheckScreen);
}

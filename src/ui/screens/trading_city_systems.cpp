// What drives the trading-city screen. The order of this file matters: the show event that an arrow leads to is seen
// by the indicator and by the screen in the same pass.

#include "core/camera/camera_movement.h"
#include "core/catalog.h"
#include "core/lifecycle/components.h"
#include "economy/managers/components.h"
#include "economy/trading/family.h"
#include "entities/operations.h"
#include "ui/screens/trading_city_screen.h"

namespace {

using ShowRequests = EntityFilter<TradingCityScreenRef, CityId, TradingCityScreenShowEvent>;

// Turns the arrows' requests into a show event on the neighbouring city, decides which arrows are
// of use there, and moves the camera along.
class TradingCitiesScreenNavigationSystem final : public IRunSystem {
public:
    // The arrow requests come first because GoTo sets the events that the two later loops read.
    // One press can so choose the city, set its arrows and start the camera within a single run.
    void Run() override {
        // Each city's flag is twice that of the one before.
        for (auto [shown, city] : nextRequests) GoTo(static_cast<int>(city.type) * 2);
        // From the city with flag 4, next leads to 8 and previous to 2.
        for (auto [shown, city] : previousRequests) GoTo(static_cast<int>(city.type) / 2);
        for (auto [shown, screen, city] : showRequests) ShowArrows(*screen.value, city.type);
        for (auto [requester, destination] : cameraRequests) MoveCamera({destination.type});
    }

private:
    void GoTo(int flag) const {
        const CityId city{static_cast<TradingCityType>(flag)};
        const EntityHandle tradingCity = FindInCity(openCities, city);
        // No open city has that flag, as past either end of the row or when the city is still
        // locked. The screen then stays where it is.
        if (tradingCity.IsNull()) return;
        tradingCity.Set<TradingCityScreenShowEvent>();
        // The camera follows this second event alone, so a show event set without it opens the
        // screen and leaves the camera in place.
        tradingCity.Set(TradingCityNavigateEvent{city.type});
    }

    // Compares flags, which rise from city to city. With 1, 2 and 4 open and 4 shown, only the
    // previous arrow appears; with a single open city the whole switch panel goes. The shown city
    // is neither above nor below itself, so it need not be left out.
    void ShowArrows(const TradingCityScreen& screen, TradingCityType shown) const {
        bool hasNext = false;
        bool hasPrevious = false;
        for (auto [tradingCity, city] : openCities) {
            hasNext |= city.type > shown;
            hasPrevious |= city.type < shown;
        }
        screen.SetActiveSwitchPanel(hasNext || hasPrevious);
        screen.SetActiveNextSwitch(hasNext);
        screen.SetActivePrevSwitch(hasPrevious);
    }

    void MoveCamera(CityId city) const {
        constexpr float seconds = 0.3f;
        // The camera aims at the city's factory, which must have an object in the scene to be in
        // this filter. Without one the camera does not move.
        const EntityHandle factory = FindInCity(factories, city);
        if (factory.IsNull()) return;
        camera->FocusOnWorldPointAnimated(factory.Get<EntityObjectComponent>().gameObject->Position(), seconds);
    }

    EntityFilter<CityId, TradingCityScreenShowNextEvent> nextRequests{this};
    EntityFilter<CityId, TradingCityScreenShowPreviousEvent> previousRequests{this};
    ShowRequests showRequests{this};
    EntityFilter<TradingCityNavigateEvent> cameraRequests{this};
    // A locked city can be neither reached by an arrow nor counted when the arrows are shown.
    EntityFilter<CityId, With<TradingCityComponent>, Without<LockComponent>> openCities{this};
    EntityFilter<FactoryComponent, EntityObjectComponent, CityId> factories{this};
    Injected<CameraMovementController> camera{this};
};

/// The dot on the manager's seat: nobody has been hired for this city, and the money is there.
class TradingCityIndicatorSystem final : public IRunSystem {
public:
    void Run() override {
        // Until the screen's own system has run, it still names the city that is being left, so the request goes last.
        if (moneyChanged.Any() && screens.Any()) {
            // All cities refer to the same screen, so the first reference will do.
            const TradingCityScreen& screen = *screens.Entity(0).Get<TradingCityScreenRef>().value;
            if (screen.IsShow()) Update(screen, {screen.tradingCityType});
        }
        for (auto [tradingCity, screen, city] : showRequests) Update(*screen.value, city);
    }

private:
    // The wallets are added up over all entities with money, and without an office the cost counts
    // as 0. The city comes as a parameter because on a show request the screen does not yet name
    // the new one.
    void Update(const TradingCityScreen& screen, CityId city) const {
        const double price = offices.Any() ? offices.Entity(0).Get<ManagersInfoComponent>().cost : 0;
        double money = 0;
        for (auto [global, wallet] : wallets) money += wallet.money;
        screen.managerIconAssign.SetActiveIndicator(FindInCity(managers, city).IsNull() && price < money);
    }

    ShowRequests showRequests{this};
    EntityFilter<MoneyChangedEvent> moneyChanged{this};
    EntityFilter<MoneyComponent> wallets{this};
    EntityFilter<ManagersComponent, ManagersInfoComponent> offices{this};
    // Any manager with the city's id counts, assigned or not, whereas the screen's portrait needs
    // the assigned state.
    EntityFilter<ManagerComponent, CityId> managers{this};
    EntityFilter<TradingCityScreenRef> screens{this};
};

// Ties the one screen to the city that asks for it, and keeps its income and manager up to date
// while it is bound.
class TradingCityScreenSystem final : public IRunSystem {
public:
    void Run() override {
        // Goes first, because a show request is only seen on a city that already has its screen
        // reference.
        for (const EntityHandle tradingCity : unboundCities) Introduce(tradingCity);
        // There is one screen, so one request is served in a run, even if several cities ask.
        if (showRequests.Any()) Open(showRequests.Entity(0));
        for (auto [tradingCity, screen] : productionChanged) {
            // Every city refers to this screen, so a change in a city that is not on it has to be
            // passed over.
            if (screen.value->Entity() == tradingCity) screen.value->OnProduction();
        }
        for (auto [manager, city] : justAssigned) ShowManager(city);
    }

private:
    template <class Kind>
    using Parts = EntityFilter<CityId, With<Kind>>;

    // Runs once for a city, since the reference set here takes it out of unboundCities. The global
    // entity has to be known before the first Open, as binding a panel copies it from the screen.
    void Introduce(EntityHandle tradingCity) const {
        auto& screen = uiSystem->GetEntityView<TradingCityScreen>();
        tradingCity.Set(TradingCityScreenRef{&screen});
        screen.globalEntity = FindEntity(globals);
        screen.screenConfigEntity = FindEntity(configs);
    }

    void Open(EntityHandle tradingCity) const {
        TradingCityScreen& screen = *tradingCity.Get<TradingCityScreenRef>().value;
        screen.FinishHiding();  // The end of a hide clears the screen, which must not happen to the new binding.
        // Must precede Bind, which overwrites the links to the old city's parts. Those links are
        // needed to take the panel references off them.
        screen.ClearScreen();
        Bind(screen, tradingCity);
        // With an arrow the screen is already up and is only redrawn; otherwise the city asks for
        // it to be shown.
        if (screen.IsShow()) {
            screen.UpdateContent();
        } else {
            tradingCity.Set<ScreenShowRequest>();
        }
    }

    void Bind(TradingCityScreen& screen, EntityHandle tradingCity) const {
        const CityId city = tradingCity.Get<CityId>();
        // The city is set before any panel is bound, because each panel copies it as its
        // tradingCityEntity. The code below relies on the city having a delivery, a factory and a
        // town; the lines may be any number.
        screen.SetEntity(tradingCity);
        screen.tradingCityType = city.type;
        screen.managerEntity = FindInCity(assignedManagers, city);

        const EntityHandle delivery = FindInCity(deliveries, city);
        delivery.Set(TradingCityDeliveryViewRef{screen.GetTradingCityDeliveryView(delivery)});
        // Switches all transport panels off, so that only those switched on again for this city's
        // lines are seen.
        screen.ClearTransportViews();
        for (auto [line, lineCity] : lines) {
            if (lineCity == city) line.Set(TradingCityTransportViewRef{screen.CreateTradingCityTransportView(line)});
        }
        const EntityHandle factory = FindInCity(factories, city);
        factory.Set(TradingCityFactoryViewRef{screen.GetTradingCityFactoryView(factory)});
        const EntityHandle town = FindInCity(towns, city);
        town.Set(TradingCityViewRef{screen.GetTradingCityView(town)});
    }

    void ShowManager(CityId city) const {
        if (screens.Empty()) return;
        TradingCityScreen& screen = *screens.Entity(0).Get<TradingCityScreenRef>().value;
        // An unbound screen has the type None, so an assignment then changes nothing. The next
        // showing looks the manager up afresh.
        if (screen.tradingCityType != city.type) return;
        screen.managerEntity = FindInCity(assignedManagers, city);
        screen.OnStatus();
    }

    EntityFilter<With<TradingCityComponent>, Without<TradingCityScreenRef>> unboundCities{this};
    EntityFilter<TradingCityScreenRef> screens{this};
    ShowRequests showRequests{this};
    EntityFilter<TradingCityScreenRef, With<ProductionComponent, ProductionChangedEvent>> productionChanged{this};
    Parts<DeliveryComponent> deliveries{this};
    Parts<TransportComponent> lines{this};
    Parts<FactoryComponent> factories{this};
    Parts<CityComponent> towns{this};
    EntityFilter<CityId, With<ManagerComponent, ManagerAssignInCityEvent>> justAssigned{this};
    EntityFilter<CityId, With<ManagerComponent, ManagerAssignedInCityState>> assignedManagers{this};
    EntityFilter<GlobalComponent, MoneyComponent> globals{this};
    EntityFilter<TradingCityScreenConfigComponent> configs{this};
    Injected<UISystem> uiSystem{this};
};

}  // namespace

// The screen's system comes last: the indicator has to compare against the city still bound, and
// both need the show events that navigation sets.
void RegisterTradingCitySystems(Catalog& catalog) {
    catalog.systems.Add<TradingCitiesScreenNavigationSystem>(UISystemGroupType::UI).Handler();
    catalog.systems.Add<TradingCityIndicatorSystem>(UISystemGroupType::UI).Handler();
    catalog.systems.Add<TradingCityScreenSystem>(UISystemGroupType::UI).Handler();
}

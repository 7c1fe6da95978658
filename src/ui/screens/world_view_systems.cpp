// Binds the labels of the map to their entities, and keeps them up to date.

#include "core/catalog.h"
#include "core/lifecycle/components.h"
#include "economy/citybuilder/components.h"
#include "engine/engine.h"
#include "entities/operations.h"
#include "ui/framework/ui_system.h"
#include "ui/screens/city_table.h"
#include "ui/screens/components.h"
#include "ui/screens/world_views.h"

namespace {

using CityId = TradingCityTypeIdentifierComponent;
using OnMap = With<CityId, TradingCityRefComponent, EntityObjectComponent>;
using BuildModeChanges = EntityFilter<With<CityBuilderComponent, BuilderStateChangedEvent>>;

// Fails unless the canvas carries WorldLabels. The dereference below relies on FailData not
// returning.
const WorldLabels& LabelsOf(const UISystem& uiSystem) {
    const auto* labels = uiSystem.WorldCanvas().GetBehaviour<WorldLabels>();
    if (!labels) uiSystem.WorldCanvas().FailData("the world canvas needs WorldLabels");
    return *labels;
}

// Ties a ready-made label to a town or a factory; `table` picks the list in which ViewForCity
// searches. Both entity fields are set here because Show reads them. The caller must still put the
// label's reference on the part, or the next pass would bind it again, and then call Show.
template <class Table>
auto& BindLabel(const UISystem& uiSystem, Table WorldLabels::*table, EntityHandle part) {
    auto* label = ViewForCity(LabelsOf(uiSystem).*table, part);
    if (!label) uiSystem.WorldCanvas().FailData("every city needs a label for its town and one for its factory");
    label->SetEntity(part);
    label->tradingCityEntity = part.Get<TradingCityRefComponent>().tradingCityEntity;
    return *label;
}

void SetShown(EntityView& label, bool shown) {
    shown ? label.Show() : label.Hide();
}

class WorldUIHandler final : public IRunSystem {
public:
    void Run() override {
        if (showEvents.Any()) SetAllShown(true);
        // Comes second, so when both events arrive in one pass the labels end up hidden.
        if (hideEvents.Any()) SetAllShown(false);
    }

private:
    // Show also reads the state of the entity again. A factory label that RevealLabels has not
    // revealed stays concealed even so, because its canvas group follows a flag of its own.
    void SetAllShown(bool shown) const {
        for (auto [factory, label] : factories) SetShown(*label.value, shown);
        for (auto [town, label] : towns) SetShown(*label.value, shown);
        for (auto [vehicle, label] : vehicles) SetShown(*label.Value, shown);
    }

    EntityFilter<ShowWorldUIEvent> showEvents{this};
    EntityFilter<HideWorldUIEvent> hideEvents{this};
    EntityFilter<FactoryWorldViewRef> factories{this};
    EntityFilter<CityWorldViewRef> towns{this};
    EntityFilter<RefComponent<VehicleWorldView>> vehicles{this};
};

class VehicleWorldViewSystem final : public IRunSystem {
public:
    void Run() override {
        // Vehicles have no table of ready labels, so each gets its own instance of the template
        // below the world canvas. Setting the reference takes the vehicle out of `unbound`;
        // without it every pass would add another label.
        for (const EntityHandle vehicle : unbound) {
            auto& label = engine->loader.Instantiate<VehicleWorldView>(*LabelsOf(*uiSystem).vehicleWorldViewTemplate,
                                                                       &uiSystem->WorldCanvas());
            vehicle.Set(RefComponent<VehicleWorldView>{&label});
            label.SetEntity(vehicle);
            label.Show();
        }
        for (auto [vehicle, label] : loadingChanges) label.Value->OnLoadingStatus();
        for (auto [vehicle, label] : unloadingChanges) label.Value->OnUnloadingStatus();
    }

private:
    EntityFilter<With<VehicleComponent, EntityObjectComponent>, Without<RefComponent<VehicleWorldView>>> unbound{this};
    EntityFilter<RefComponent<VehicleWorldView>, LoadingChangedEvent> loadingChanges{this};
    EntityFilter<RefComponent<VehicleWorldView>, UnloadingChangedEvent> unloadingChanges{this};
    Injected<UISystem> uiSystem{this};
    Injected<Engine> engine{this};
};

class FactoryWorldViewSystem final : public IRunSystem {
public:
    void Run() override {
        // Binding counts too: a factory that starts out bought has no lock event.
        const bool offersChanged = unbound.Any() || lockChanges.Any();
        // The flag above is taken before this loop because binding gives a factory its
        // FactoryWorldViewRef, which removes it from `unbound`.
        for (const EntityHandle factory : unbound) {
            FactoryWorldView& label = BindLabel(*uiSystem, &WorldLabels::factoryWorldViews, factory);
            factory.Set(FactoryWorldViewRef{&label});
            // Must precede Show, which ends in OnMoney and reads the money of this entity.
            label.globalEntity = FindEntity(globals);
            label.Show();
        }
        for (auto [factory, label] : stockChanges) label.value->OnCapacity();
        for (auto [factory, label] : lockChanges) label.value->OnLockStatus();
        // Runs after the binding so that new labels take part. SetActive also works out the alpha
        // again, so a factory bought just now loses its faded look without waiting for a money
        // event.
        if (offersChanged) RevealLabels();
        // The event only tells that the mode changed, so the state itself is read: labels hide
        // while BuilderState is present and return once it is gone.
        for (const EntityHandle builder : buildModeChanges) {
            for (auto [factory, label, city] : factories) SetShown(*label.value, !builder.Has<BuilderState>());
        }
        // Anything added below this line would run only in passes in which money changed.
        if (moneyChanges.Empty()) return;
        for (auto [factory, label, city] : factories) label.value->OnMoney();
    }

private:
    /// Those of the first city, of every bought city and of the city after each bought one.
    void RevealLabels() const {
        // A set of city types, one bit each. The shift below needs each city to have twice the
        // value of the one before.
        int revealed = static_cast<int>(TradingCityType::City1);
        for (auto [factory, label, city] : factories) {
            const int bit = static_cast<int>(city.type);
            // A bought city of value 4 adds 4 and 8, so the offer of the next city appears as
            // well.
            if (!factory.Has<LockComponent>()) revealed |= bit | bit << 1;
        }
        // Needs a loop of its own, since a bought city may come later in the filter than the city
        // that it reveals.
        for (auto [factory, label, city] : factories) label.value->SetActive(revealed & static_cast<int>(city.type));
    }

    EntityFilter<With<FactoryComponent>, OnMap, Without<FactoryWorldViewRef>> unbound{this};
    EntityFilter<FactoryWorldViewRef, CityId> factories{this};
    EntityFilter<FactoryWorldViewRef, CapacityChangedEvent> stockChanges{this};
    EntityFilter<FactoryWorldViewRef, LockChangedEvent> lockChanges{this};
    BuildModeChanges buildModeChanges{this};
    EntityFilter<With<MoneyComponent, MoneyChangedEvent>> moneyChanges{this};
    EntityFilter<With<GlobalComponent, MoneyComponent>> globals{this};
    Injected<UISystem> uiSystem{this};
};

class CityWorldViewSystem final : public IRunSystem {
public:
    void Run() override {
        for (const EntityHandle town : unbound) {
            CityWorldView& label = BindLabel(*uiSystem, &WorldLabels::cityWorldViews, town);
            town.Set(CityWorldViewRef{&label});
            label.Show();
        }
        for (auto [town, label] : stockChanges) label.value->OnCapacity();
        for (auto [town, label] : lockChanges) label.value->OnLockStatus();
        for (auto [town, label] : incomeChanges) label.value->OnCollectChanged();
        for (const EntityHandle builder : buildModeChanges) {
            for (auto [town, label] : towns) SetShown(*label.value, !builder.Has<BuilderState>());
        }
    }

private:
    // OnMap holds a town back until it has the city reference that BindLabel reads and the
    // component that leads to its model.
    EntityFilter<With<CityComponent>, OnMap, Without<CityWorldViewRef>> unbound{this};
    EntityFilter<CityWorldViewRef> towns{this};
    EntityFilter<CityWorldViewRef, CapacityChangedEvent> stockChanges{this};
    EntityFilter<CityWorldViewRef, LockChangedEvent> lockChanges{this};
    EntityFilter<CityWorldViewRef, CollectChangedEvent> incomeChanges{this};
    BuildModeChanges buildModeChanges{this};
    Injected<UISystem> uiSystem{this};
};

}  // namespace

void RegisterWorldViews(Catalog& catalog) {
    catalog.AddBehaviour<WorldLabels>();
    catalog.AddBehaviour<CityWorldView>();
    catalog.AddBehaviour<FactoryWorldView>();
    catalog.AddBehaviour<VehicleWorldView>();
    SystemRegistry& systems = catalog.systems;
    // The handler runs in the WorldUI group, apart from the three systems that bind and refresh
    // the labels.
    systems.Add<WorldUIHandler>(UISystemGroupType::WorldUI).Handler();
    systems.Add<VehicleWorldViewSystem>(UISystemGroupType::UI).Handler();
    systems.Add<FactoryWorldViewSystem>(UISystemGroupType::UI).Handler();
    systems.Add<CityWorldViewSystem>(UISystemGroupType::UI).Handler();
}

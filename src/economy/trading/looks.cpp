// What the map shows of a family's progress: the town's stage, the vehicles' models, and what is bought.

#include <ranges>

#include "core/catalog.h"
#include "economy/trading/family.h"
#include "economy/trading/views.h"
#include "engine/engine.h"
#include "engine/graphics/drawing.h"

namespace {

/// The last entry that the part has reached, or null. The lists rise by level.
template <class Entry>
const Entry* Reached(const SharedList<Entry>& progression, const LevelComponent& level) {
    // Walking from the highest entry down makes the first match the furthest one reached. An empty
    // list, or a level below every entry, falls through to null. The result points into the list
    // itself, so it is good only as long as that list is.
    for (const Entry& entry : progression | std::views::reverse) {
        // Entries count levels from one and levelIndex counts from zero, hence the subtraction.
        // With entries at levels 1, 10 and 25, index 9 fails 24 <= 9 and passes 9 <= 9, so the
        // entry for level 10 is taken.
        if (entry.level - 1 <= level.levelIndex) return &entry;
    }
    return nullptr;
}

// Towns

class LoadCityProgressionInitSystem final : public IInitSystem {
public:
    void Init() override {
        // CityProgressionHandler answers only to this event, so a town that has not just levelled
        // up must be given it here to get a stage that fits its level.
        for (const EntityHandle city : cities) city.Set<ViewProgressionChangeEvent>();
    }

private:
    EntityFilter<CityComponent> cities{this};
};

// Turns a level-up into the event that loading raises too, so that the stage is chosen in one
// place for both.
class CityLevelUpHandler final : public IRunSystem {
public:
    void Run() override {
        for (const EntityHandle city : cities) city.Set<ViewProgressionChangeEvent>();
    }

private:
    EntityFilter<CityComponent, LevelUpEvent> cities{this};
};

class CityProgressionHandler final : public IRunSystem {
public:
    void Run() override {
        for (auto [city, stages, level] : cities) {
            const CityProgressionLevel* chosen = Reached(stages.progression, level);
            // Nothing is touched when no stage is reached, when the reached one has no object, or
            // when its object is already showing. In the first two cases the town keeps the look
            // it has.
            if (!chosen || !chosen->view || chosen->view->ActiveSelf()) continue;
            for (const CityProgressionLevel& stage : stages.progression) {
                // Compares objects and not entries, so an object shared by several entries stays
                // on if any of them is chosen.
                if (stage.view) stage.view->SetActive(stage.view == chosen->view);
            }
        }
    }

private:
    EntityFilter<CityComponent, CityViewProgressionListComponent, LevelComponent, ViewProgressionChangeEvent> cities{
        this};
};

// Factories

class FactoryUnlockHandler final : public IRunSystem {
public:
    void Run() override {
        for (auto [factory, link] : factories) {
            if (!link.gameObject) continue;
            // Only the first renderer found is switched; the factory's other meshes keep their
            // state. The event tells that the lock changed but not which way, so the present
            // LockComponent decides.
            const std::vector<MeshRenderer*> meshes = link.gameObject->GetBehavioursInChildren<MeshRenderer>();
            if (!meshes.empty()) meshes.front()->SetEnabled(!factory.Has<LockComponent>());
        }
    }

private:
    EntityFilter<FactoryComponent, EntityObjectComponent, LockChangedEvent> factories{this};
};

// Vehicles

using VehicleLooks = EntityFilter<LineId, VehicleViewProgressionListComponent>;

/// The look that the line's level has earned, or null.
const VehicleProgressionLevel* EarnedLook(const VehicleLooks& lists, LineId line, const LevelComponent& level) {
    for (auto [entity, kind, looks] : lists) {
        // The first list of this kind settles the answer, even when it is null. The city plays no
        // part, so lines of one kind share their looks across cities.
        if (kind == line) return Reached(looks.progression, level);
    }
    return nullptr;
}

// The template must be on the line along with the event, because
// ChangeVehicleViewProgressionHandler reads it from there when it swaps the models.
void Adopt(EntityHandle line, const VehicleProgressionLevel& look) {
    line.Set(VehicleViewTemplateComponent{look.viewTemplate});
    line.Set(IconComponent{look.icon});
    line.Set<ViewProgressionChangeEvent>();
}

/// Neither the template nor the icon is saved.
class LoadVehicleProgressionInitSystem final : public IInitSystem {
public:
    void Init() override {
        for (auto [line, kind, level] : lines) {
            // Adopts without comparing to the current template, unlike VehicleProgressionHandler,
            // so that the models are rebuilt even where the two agree.
            if (const auto* look = EarnedLook(lists, kind, level)) Adopt(line, *look);
        }
    }

private:
    EntityFilter<LineId, LevelComponent, With<CityId, VehicleViewTemplateComponent>> lines{this};
    VehicleLooks lists{this};
};

class VehicleProgressionHandler final : public IRunSystem {
public:
    void Run() override {
        for (auto [line, kind, level, current] : lines) {
            const auto* look = EarnedLook(lists, kind, level);
            // Most levels bring no new look. With looks at levels 1 and 10, going from index 4 to
            // 5 yields the first template again, and the models are left alone.
            if (look && look->viewTemplate != current.viewTemplate) Adopt(line, *look);
        }
    }

private:
    EntityFilter<LineId, LevelComponent, VehicleViewTemplateComponent, LevelUpEvent> lines{this};
    VehicleLooks lists{this};
};

class ChangeVehicleViewProgressionHandler final : public IRunSystem {
public:
    void Run() override {
        for (auto [line, city, kind, look] : lines) {
            for (auto [vehicle, vehicleCity, vehicleLine, views] : vehicles) {
                if (vehicleCity != city || vehicleLine != kind) continue;
                // The old model is destroyed inside Replace, so the component must be pointed at
                // the new one at once.
                views.view = &Replace(*views.view, *look.viewTemplate);
                if (kind.transportType == TransportType::Train) CoupleTrain(vehicle, *views.view);
            }
        }
    }

private:
    // The new model takes the old one's parent, visibility and local placement, all of which must
    // be read before the old one is destroyed. A vehicle that is hidden therefore stays hidden
    // through a change of look. Scale is not carried over.
    SceneObject& Replace(SceneObject& old, const SceneTemplate& look) const {
        SceneObject& model = engine->loader.Instantiate(look, old.Parent());
        model.SetActive(old.ActiveSelf());
        model.localPosition = old.localPosition;
        model.localRotation = old.localRotation;
        old.Destroy();
        return model;
    }

    /// A train that stands at a stop would otherwise show its new carriages off the rails until it leaves.
    static void CoupleTrain(EntityHandle train, const SceneObject& model) {
        // This component refers to a behaviour of the model, so after a swap it has to be renewed,
        // and before the train is placed again.
        train.Set(TrainViewComponent{model.GetBehaviour<TrainView>()});
        PlaceVehicle(train);
    }

    EntityFilter<CityId, LineId, VehicleViewTemplateComponent, ViewProgressionChangeEvent> lines{this};
    // Locked vehicles are included, so they already wear the right look when they are unlocked.
    EntityFilter<CityId, LineId, ViewComponent, With<SplineComponent>> vehicles{this};
    Injected<Engine> engine{this};
};

// Reacts to locking as well as unlocking, since the filter does not ask for the present state of
// the lock.
class UnlockTransportViewHandler final : public IRunSystem {
public:
    void Run() override {
        for (const EntityHandle vehicle : vehicles) PlaceVehicle(vehicle);
    }

private:
    EntityFilter<VehicleComponent, LockChangedEvent, With<EntityObjectComponent, SplineInfoComponent>> vehicles{this};
};

/// Overrules `UnlockViewHandler`, which knows only `LockComponent`.
class TransportLevelLockHandler final : public IRunSystem {
public:
    void Run() override {
        for (auto [vehicle, views] : vehicles) {
            // Either mark is enough to hide the vehicle. One that needs level index 5 on a line at
            // index 3 carries TransportLevelLockState, and stays hidden whatever LockComponent
            // says.
            const bool hidden = vehicle.Has<LockComponent>() || vehicle.Has<TransportLevelLockState>();
            if (views.view) views.view->SetActive(!hidden);
            if (views.disabledView) views.disabledView->SetActive(hidden);
        }
    }

private:
    EntityFilter<VehicleComponent, ViewComponent, LockChangedEvent, With<TransportLevelLockComponent>> vehicles{this};
};

// Content elsewhere in the game that opens with a city

using AwaitingProgress = EntityFilter<CityProgression, Without<ProgressionUnlockedState>>;

// A city opens its own content and that of every lower type: type 2 opens entries that need 0, 1
// or 2, but not 3. Entries already opened are not in the filter, so repeated calls for several
// cities add up to what the highest of them opens.
void UnlockUpTo(const AwaitingProgress& awaiting, CityId city) {
    for (auto [entity, needed] : awaiting) {
        if (needed.type <= city.type) entity.Set<ProgressionUnlockedState>();
    }
}

// Covers the cities that are already open at loading, for which TradingCityProgressionHandler
// would wait for a purchase.
class LoadTradingCityProgressionInitSystem final : public IInitSystem {
public:
    void Init() override {
        for (auto [tradingCity, city] : openCities) UnlockUpTo(awaiting, city);
    }

private:
    EntityFilter<CityId, With<TradingCityComponent>, Without<LockComponent>> openCities{this};
    AwaitingProgress awaiting{this};
};

namespace TradingCity::Systems {

/// Trusts the request: the interface sends it only when the factory is affordable.
class TradingCityProgressionHandler final : public IRunSystem {
public:
    void Run() override {
        // Goes by the purchase event and not by the lock, so it does not matter whether the city
        // has been unlocked yet.
        for (auto [tradingCity, city] : purchases) UnlockUpTo(awaiting, city);
    }

private:
    EntityFilter<CityId, BuyFactoryEvent> purchases{this};
    AwaitingProgress awaiting{this};
};

}  // namespace TradingCity::Systems

}  // namespace

void RegisterTradingLooks(Catalog& catalog) {
    using enum SystemsGroupsType;
    catalog.AddBehaviour<CityViewProgressionListComponentWrapper>();
    SystemRegistry& systems = catalog.systems;
    systems.Add<LoadTradingCityProgressionInitSystem>(LoadingSystemGroupsType::GameLoading);
    systems.Add<LoadCityProgressionInitSystem>(LoadingSystemGroupsType::GameLoading);
    systems.Add<LoadVehicleProgressionInitSystem>(LoadingSystemGroupsType::GameLoading);
    systems.Add<CityLevelUpHandler>(TradingSystem).HandlerRun().UpdateAfter("LevelUpHandler");
    systems.Add<CityProgressionHandler>(TradingSystem).HandlerRun().UpdateAfter("CityLevelUpHandler");
    systems.Add<VehicleProgressionHandler>(TradingSystem).HandlerRun().UpdateAfter("LevelUpHandler");
    systems.Add<ChangeVehicleViewProgressionHandler>(TradingSystem).Handler();
    systems.Add<UnlockTransportViewHandler>(TradingSystem).Handler();
    systems.Add<FactoryUnlockHandler>(TradingSystem).Handler();
    systems.Add<TradingCity::Systems::TradingCityProgressionHandler>(Global).Handler();
    // Both handlers set the visibility of the same views, so this one has to write last.
    systems.Add<TransportLevelLockHandler>(View).Handler().UpdateAfter("UnlockViewHandler");
}

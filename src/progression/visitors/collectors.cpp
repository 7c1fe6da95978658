// Collector cars drive in from the open cities, reverse into a free parking slot, and pay a drop when tapped.
// A car's entity lives while its pooled scene object is in use, and is never saved.

#include "core/catalog.h"
#include "core/helpers/object_pool.h"
#include "engine/base/integers.h"
#include "engine/paths/spline.h"
#include "engine/time/frame_time.h"
#include "entities/operations.h"
#include "progression/visitors/views.h"
#include "progression/visitors/visits.h"

namespace {

class CollectorPathsComponentWrapper final : public ComponentWrapper<CollectorPathsComponent> {
    BEHAVIOUR(CollectorPathsComponentWrapper, ComponentWrapper<CollectorPathsComponent>);
};

/// The car has no `SplineInfoComponent` until the next pass, so no system takes it to be at the end already.
template <class From, class To>
void TakePath(EntityHandle car, const Ref<Spline>& path) {
    car.Set(SplineComponent{path});
    car.Remove<SplineInfoComponent>();
    car.Set<To>();
    car.Remove<From>();
}

// Flag and model change together. The rotation is absolute, not added to the last one, so
// repeating a call with the same value leaves the model as it was, which lets
// CollectorParkingInSystem call this on pass after pass.
void SetBackwards(EntityHandle car, bool backwards) {
    car.Get<CollectorComponent>().isBackwards = backwards;
    car.Get<ViewComponent>().view->localRotation = backwards ? EulerRotation({0, 180, 0}) : noRotation;
}

/// A system that works with the manager's paths.
class CollectorSystem : public IRunSystem {
protected:
    EntityHandle Manager() const { return FindEntity(managers); }
    CollectorPathsComponent& Paths() const { return Manager().Get<CollectorPathsComponent>(); }

    // Finds the paths of the slot that the car holds. The result is dereferenced without a test,
    // so call this only for a car to which CollectorInSystem has given a slot. A car on the skip
    // route still has `None`.
    const CollectorParkingPaths& Bay(EntityHandle car) const {
        const auto& bays = Paths().parkingPaths;
        return *std::ranges::find(bays, car.Get<CollectorComponent>().slot, &CollectorParkingPaths::slot);
    }

    // `slotsBusy` holds one bit for each taken slot. With Slot1 and Slot3 taken it is 5: for
    // Slot2, 5 & 2 is 0, so that slot is free, and for Slot3, 5 & 4 is 4, so that one is busy.
    bool IsBusy(CollectorSlotType slot) const {
        return (static_cast<int>(Paths().slotsBusy) & static_cast<int>(slot)) != 0;
    }

    // Flips one bit, so the same call both takes and frees a slot: 1 becomes 5 when Slot3 is
    // taken, and 5 becomes 1 when it is freed. Calls must come in pairs, one as the car claims the
    // slot and one as it is tapped. An extra call would mark a taken slot as free.
    void ToggleBusy(CollectorSlotType slot) const {
        CollectorSlotType& busy = Paths().slotsBusy;
        busy = static_cast<CollectorSlotType>(static_cast<int>(busy) ^ static_cast<int>(slot));
    }

private:
    EntityFilter<CollectorManagerComponent> managers{this};
};

/// Deals with the cars that have reached the end of the leg that `State` stands for.
template <class State>
class LegSystem : public CollectorSystem {
public:
    // TakePath removes SplineInfoComponent, so a car that has just changed legs drops out of
    // `cars` until it has that component again. Without this, the old distances could end the new
    // leg at once.
    void Run() override {
        for (auto [car, place] : cars) {
            if (IsAtEnd(place)) OnArrival(car);
        }
    }

protected:
    virtual void OnArrival(EntityHandle car) = 0;

    EntityFilter<With<CollectorComponent>, SplineInfoComponent, State> cars{this};
};

class CollectorManagerInitSystem final : public IInitSystem {
public:
    void Init() override {
        for (auto [manager, schedule, looks] : managers) {
            // The pool is transient, so it is built anew at every start, and `viewTemplate` must
            // be set by then.
            manager.Set(CollectorPoolComponent{std::make_shared<SceneObjectsPool<CollectorView>>(*looks.viewTemplate)});
            ScheduleFirstVisit(manager, schedule);
        }
    }

private:
    EntityFilter<CollectorManagerComponent, CollectorTemplateComponent> managers{this};
};

class CollectorManagerRunSystem final : public IRunSystem {
public:
    void Run() override {
        // Leaves before the timer is touched, so time without an open city does not count towards
        // the next car. It also keeps cars from being created when RandomCity would have nothing
        // to draw from.
        if (cities.Empty()) return;
        for (auto [manager, schedule, cars, link] : managers) {
            if (IsVisitDue(schedule, time->deltaTime))
                cars.pool->CreateInstance().object.SetParent(link.gameObject.Get());
        }
    }

private:
    // A manager in its cooldown is left out, so its timer stands still until `DelayState` goes.
    EntityFilter<CollectorManagerComponent, CollectorPoolComponent, EntityObjectComponent, Without<DelayState>>
        managers{this};
    OpenCities cities{this};
    Injected<FrameTime> time{this};
};

class CollectorSpawnHandler final : public CollectorSystem {
public:
    void Run() override {
        for (const EntityHandle car : newCars) {
            const auto& ways = Paths().cityPaths;
            // The city is drawn once, as an argument, and then compared with the entries. Drawing
            // inside the comparison would test every entry against a different city.
            const auto* way = std::ranges::find(ways, RandomCity(cities, *random), &CollectorCityPath::type);
            if (way != ways.end()) {
                car.Set(SplineComponent{way->spline});
                // Puts the car at the start of its road now, so that it does not show at another
                // place before the first movement.
                PlaceVisitor(car, *way->spline, 0);
            }
            // A reference, so that the increment below reaches the manager. The car takes the
            // number from before it: with `lastId` at 7 the car gets 7 and the next one 8.
            int& lastId = Manager().Get<CollectorManagerComponent>().lastId;
            car.Set(IdComponent{lastId});
            SaturatingIncrement(lastId);
            car.Set<MovementState>();
            car.Set<CollectorInState>();
        }
    }

private:
    EntityFilter<With<CollectorComponent>, NewHybridEntityEvent> newCars{this};
    OpenCities cities{this};
    Injected<Random> random{this};
};

class CollectorInSystem final : public LegSystem<CollectorInState> {
    // A slot is claimed here, at the end of the road from the city, and not when the car is
    // created. The bit is set before the next car is handled, so two cars that arrive in one pass
    // get different slots. With Slot1 busy and Slot2 next in the list, the car takes Slot2 and
    // `slotsBusy` goes from 1 to 3.
    void OnArrival(EntityHandle car) override {
        for (const CollectorParkingPaths& bay : Paths().parkingPaths) {
            if (IsBusy(bay.slot)) continue;
            ToggleBusy(bay.slot);
            // Bay looks the car up by this value for the rest of its stay.
            car.Get<CollectorComponent>().slot = bay.slot;
            if (bay.splinePreIn) return TakePath<CollectorInState, CollectorParkingPreInState>(car, bay.splinePreIn);
            return TakePath<CollectorInState, CollectorParkingInState>(car, bay.splineIn);
        }
        // Reached when no listed slot is free. The car claims nothing, so its way out must not
        // toggle a bit.
        TakePath<CollectorInState, CollectorSkipOutState>(car, Paths().splineSkipOut);
    }
};

class CollectorParkingPreInSystem final : public LegSystem<CollectorParkingPreInState> {
    void OnArrival(EntityHandle car) override {
        TakePath<CollectorParkingPreInState, CollectorParkingInState>(car, Bay(car).splineIn);
    }
};

class CollectorParkingInSystem final : public LegSystem<CollectorParkingInState> {
public:
    void Run() override {
        // Must come before the arrivals are handled: a car that arrives loses
        // CollectorParkingInState and with it its place in `cars`.
        for (const EntityHandle car : cars.Entities()) SetBackwards(car, true);
        LegSystem::Run();
    }

private:
    // The car stands still until it is tapped, and its slot stays busy for that time.
    // SplineComponent is kept, because CollectorActivateHandler looks for it.
    void OnArrival(EntityHandle car) override {
        car.Set<CollectorParkingState>();
        car.Remove<MovementState>();
        car.Remove<CollectorParkingInState>();
    }
};

class CollectorActivateHandler final : public CollectorSystem {
public:
    void Run() override {
        for (const EntityHandle car : tapped) {
            // The events go to the manager and not to the car, because the manager owns the drop.
            Manager().Set<DropEvent>();
            Manager().Set<RewardsReceiveEvent>();
            const CollectorParkingPaths& bay = Bay(car);
            // The slot is freed at the tap, not when the car has driven off, so another car may
            // claim it while this one is still leaving.
            ToggleBusy(bay.slot);
            TakePath<CollectorParkingState, CollectorParkingOutState>(car, bay.splineOut);
            SetBackwards(car, false);
            PlaceVisitor(car, *bay.splineOut, 0);
            // Parking took this state away, and without it the car would not set off.
            car.Set<MovementState>();
        }
    }

private:
    EntityFilter<With<CollectorComponent, SplineComponent>, CollectorParkingState, ActivateEvent> tapped{this};
};

// Paid and turned-away cars both join the shared `splineOut` here. `this->` is required, since the
// base class depends on `State` and a plain `Paths()` would not be looked up in it.
template <class State>
class ExitSystem : public LegSystem<State> {
    void OnArrival(EntityHandle car) override { TakePath<State, CollectorOutState>(car, this->Paths().splineOut); }
};

class CollectorParkingOutSystem final : public ExitSystem<CollectorParkingOutState> {};

class CollectorSkipOutSystem final : public ExitSystem<CollectorSkipOutState> {};

class CollectorOutSystem final : public LegSystem<CollectorOutState> {
    void OnArrival(EntityHandle car) override {
        // The end of the visit: the scene object goes back to the pool it was created from, ready
        // for a later car.
        Manager().Get<CollectorPoolComponent>().pool->RemoveInstance(*car.Get<RefComponent<CollectorView>>().Value);
    }
};

class CollectorViewSystem final : public IRunSystem {
public:
    void Run() override {
        for (auto [car, view] : tapped) view.Value->ActivateReward();
    }

private:
    EntityFilter<RefComponent<CollectorView>, ActivateEvent> tapped{this};
};

}  // namespace

void RegisterCollectors(Catalog& catalog) {
    catalog.AddBehaviour<CollectorView>();
    catalog.AddBehaviour<CollectorPathsComponentWrapper>();
    SystemRegistry& systems = catalog.systems;
    constexpr auto group = SystemsGroupsType::InteractiveObjects;
    systems.Add<CollectorManagerInitSystem>(group);
    systems.Add<CollectorActivateHandler>(group);
    systems.Add<CollectorInSystem>(group);
    systems.Add<CollectorOutSystem>(group);
    systems.Add<CollectorParkingInSystem>(group);
    systems.Add<CollectorParkingOutSystem>(group);
    systems.Add<CollectorParkingPreInSystem>(group);
    systems.Add<CollectorSkipOutSystem>(group);
    systems.Add<CollectorManagerRunSystem>(group).HandlerRun();
    systems.Add<CollectorSpawnHandler>(group).Handler();
    systems.Add<CollectorViewSystem>(SystemsGroupsType::View).Handler();
}

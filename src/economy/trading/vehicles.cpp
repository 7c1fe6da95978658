// A vehicle's round: wait for a full load, load, drive to the city, wait for room, unload, drive on to the warehouse.
// A factory or a city serves one vehicle at a time. Vehicles and stocks exchange cargo through the cargo events, so a
// stock that has such an event waiting is out of date and serves nobody until the next pass.

#include "core/catalog.h"
#include "core/mechanics/movement.h"
#include "economy/modifiers/components.h"
#include "economy/trading/family.h"
#include "economy/trading/views.h"
#include "engine/base/amounts.h"
#include "engine/time/frame_time.h"

namespace {

using enum VehicleDirectionType;

// Stops are stored as shares of the path length: a stop at 0.25 on a path of 200 lies at 50.
float StopDistance(const VehicleStopPointsComponents& stops, VehicleDirectionType stop,
                   const SplineInfoComponent& place) {
    return place.totalDistance * stops.points.At(stop);
}

/// Also restarts every vehicle after a load, since the states of the round are not saved.
class StartVehicleHandler final : public IRunSystem {
public:
    void Run() override {
        for (auto [vehicle, role, place, stops] : vehicles) {
            vehicle.Set(VehicleDirectionComponent{ToCity});
            // The first vehicle starts with the wait for a load, without being moved to a stop.
            if (role.vehicleType == VehicleType::One) vehicle.Set<WaitLoadingState>();
            if (role.vehicleType == VehicleType::Two) {
                // Half a round from the first. `VehicleStopPointsCheckerRunSystem` halts it there in this pass.
                place.currentDistance = StopDistance(stops, ToCity, place);
                // The stop checker looks only at vehicles with this state, so it is needed even
                // though the vehicle already stands at the stop.
                vehicle.Set<MovementState>();
                PlaceVehicle(vehicle);
            }
            // The filter leaves out vehicles with this mark, so each is set up once. A locked
            // vehicle stays unmarked and is set up when its lock is gone.
            vehicle.Set<InitializedComponent<VehicleComponent>>();
        }
    }

private:
    EntityFilter<VehicleComponent, VehicleTypeComponent, SplineInfoComponent, VehicleStopPointsComponents,
                 Without<InitializedComponent<VehicleComponent>, LockComponent>>
        vehicles{this};
};

class WaitLoadingRunSystem final : public IRunSystem {
public:
    void Run() override {
        for (auto [vehicle, city, load] : vehicles) {
            const EntityHandle factory = FindInCity(freeFactories, city);
            // Only a full load will do: a vehicle for 50 waits at a stock of 49 and starts at 50.
            if (factory.IsNull() || load.maxCapacity > factory.Get<CapacityComponent>().amount) continue;
            vehicle.Remove<WaitLoadingState>();
            vehicle.Set<LoadingState>();
            vehicle.Set<LoadingChangedEvent>();
            // Takes the factory out of `freeFactories`, so that another vehicle of the same city
            // cannot claim the same stock.
            factory.Set<LoadingState>();
        }
    }

private:
    EntityFilter<CityId, CapacityComponent, WaitLoadingState, With<SpeedComponent>> vehicles{this};
    EntityFilter<With<CargoGeneratorComponent, CityId, CapacityComponent>, Without<LoadingState, CargoRemovedEvent>>
        freeFactories{this};
};

namespace TradingCity::Systems::Vehicles {

// Ends a loading when its cycle is complete. The cargo is booked as two events of equal size, one
// adding to the vehicle and one taking from the factory, so none appears or vanishes on the way.
class LoadingRunSystem final : public IRunSystem {
public:
    void Run() override {
        for (auto [vehicle, city, load, cycle] : vehicles) {
            if (!AdvanceCycle(cycle, time->deltaTime)) continue;
            vehicle.Remove<LoadingState>();
            vehicle.Set<LoadingChangedEvent>();
            double& loaded = vehicle.GetOrAdd<CargoAddedEvent>().value;
            // Adds to the event's value instead of replacing it, so an amount already waiting
            // there is not lost.
            loaded = SaturatingAdd(loaded, load.maxCapacity);
            // The vehicle keeps no link to its factory, which is found again by city and
            // `LoadingState`.
            for (auto [factory, factoryCity] : busyFactories) {
                if (factoryCity != city) continue;
                factory.Remove<LoadingState>();
                // As the state goes, this event takes over in keeping the factory out of
                // `freeFactories`, until the stock has been brought up to date.
                double& taken = factory.GetOrAdd<CargoRemovedEvent>().value;
                taken = SaturatingAdd(taken, load.maxCapacity);
            }
            vehicle.Set<MovementState>();
        }
    }

private:
    EntityFilter<CityId, CapacityComponent, ProcessingComponent, LoadingState, With<SpeedComponent>> vehicles{this};
    EntityFilter<CityId, LoadingState, With<CargoGeneratorComponent, CapacityComponent>> busyFactories{this};
    Injected<FrameTime> time{this};
};

}  // namespace TradingCity::Systems::Vehicles

/// Waits for room for a full load, whatever is aboard.
class WaitUnloadingRunSystem final : public IRunSystem {
public:
    void Run() override {
        for (auto [vehicle, city, load] : vehicles) {
            for (auto [town, townCity, store] : freeTowns) {
                // A store of 100 that holds 60 has room for 40, so a vehicle with a capacity of 50
                // waits, even with 30 aboard.
                if (townCity != city || load.maxCapacity > store.maxCapacity - store.amount) continue;
                vehicle.Remove<WaitUnloadingState>();
                vehicle.Set<UnloadingState>();
                vehicle.Set<UnloadingChangedEvent>();
                // Takes the town out of `freeTowns`, so that the next vehicle has to wait.
                town.Set<UnloadingState>();
            }
        }
    }

private:
    EntityFilter<CityId, CapacityComponent, WaitUnloadingState, With<SpeedComponent>> vehicles{this};
    EntityFilter<CityId, CapacityComponent, With<CargoConsumerComponent>, Without<UnloadingState, CargoAddedEvent>>
        freeTowns{this};
};

// The counterpart of `LoadingRunSystem`, except that it moves `amount`, what is really aboard, and
// not the capacity. Both events read the same figure, which this system leaves unchanged, so the
// vehicle loses what the town gains.
class UnloadingRunSystem final : public IRunSystem {
public:
    void Run() override {
        for (auto [vehicle, city, load, cycle] : vehicles) {
            if (!AdvanceCycle(cycle, time->deltaTime)) continue;
            vehicle.Remove<UnloadingState>();
            vehicle.Set<UnloadingChangedEvent>();
            double& unloaded = vehicle.GetOrAdd<CargoRemovedEvent>().value;
            unloaded = SaturatingAdd(unloaded, load.amount);
            for (auto [town, townCity] : busyTowns) {
                if (townCity != city) continue;
                town.Remove<UnloadingState>();
                double& delivered = town.GetOrAdd<CargoAddedEvent>().value;
                delivered = SaturatingAdd(delivered, load.amount);
            }
            // The heading was already turned to the warehouse when the vehicle arrived, so setting
            // it moving is enough.
            vehicle.Set<MovementState>();
        }
    }

private:
    EntityFilter<CityId, CapacityComponent, ProcessingComponent, UnloadingState, With<SpeedComponent>> vehicles{this};
    EntityFilter<CityId, UnloadingState, With<CargoConsumerComponent, CapacityComponent>> busyTowns{this};
    Injected<FrameTime> time{this};
};

/// The warehouse stop lies before the city stop, so the way back leads over the end of the path.
class VehicleStopPointsCheckerRunSystem final : public IRunSystem {
public:
    void Run() override {
        for (auto [vehicle, place, direction, stops] : vehicles) {
            if (!place.spline) continue;
            VehicleDirectionType& heading = direction.vehicleDirectionType;
            // Take a path of 100 with the warehouse stop at 10 and the city stop at 60. On the way
            // back from 60 the distance is beyond both stops, so `pastCity` has to rule out a
            // halt. Once the distance has gone round to 0 it is false, and the vehicle halts at
            // 10. Without this test it would stop for the warehouse while still at the city.
            const bool pastCity = place.currentDistance >= StopDistance(stops, ToCity, place);
            if (heading == ToCity && pastCity) {
                // Losing this state also takes the vehicle out of this filter, so it is not
                // checked again until loading or unloading sends it on.
                vehicle.Remove<MovementState>();
                // The heading turns on arrival, not on departure, so it is right as soon as
                // `MovementState` returns.
                heading = ToWarehouse;
                vehicle.Set<WaitUnloadingState>();
            } else if (heading == ToWarehouse && !pastCity &&
                       place.currentDistance >= StopDistance(stops, ToWarehouse, place)) {
                vehicle.Remove<MovementState>();
                heading = ToCity;
                vehicle.Set<WaitLoadingState>();
            }
        }
    }

private:
    EntityFilter<SplineInfoComponent, VehicleDirectionComponent, VehicleStopPointsComponents, MovementState> vehicles{
        this};
};

// Moves the vehicles that have `MovementOverrideState`, whose parts must each be placed on the
// path. The distance advances first, so the view shows this frame's position. Without a view the
// train still advances and keeps its round.
class TrainMovementRunSystem final : public IRunSystem {
public:
    void Run() override {
        for (auto [train, speed, place] : trains) {
            AdvanceAlongPath(place, speed.CurrentValue, time->deltaTime);
            if (const auto& view = train.GetOrAdd<TrainViewComponent>().trainView) view->Place(place);
        }
    }

private:
    EntityFilter<SpeedComponent, SplineInfoComponent, MovementState, MovementOverrideState, Without<LockComponent>>
        trains{this};
    Injected<FrameTime> time{this};
};

}  // namespace

void RegisterVehicles(Catalog& catalog) {
    constexpr auto group = SystemsGroupsType::TradingSystem;
    catalog.AddBehaviour<TrainView>();
    SystemRegistry& systems = catalog.systems;
    systems.Add<TradingCity::Systems::Vehicles::LoadingRunSystem>(group);
    systems.Add<TrainMovementRunSystem>(group);
    systems.Add<UnloadingRunSystem>(group);
    systems.Add<WaitLoadingRunSystem>(group);
    systems.Add<WaitUnloadingRunSystem>(group);
    systems.Add<StartVehicleHandler>(group);
    // The stop check asks for a place after the named system. The text has to match that system's
    // name.
    systems.Add<VehicleStopPointsCheckerRunSystem>(group).UpdateAfter("CityConsumptionRunSystem");
}

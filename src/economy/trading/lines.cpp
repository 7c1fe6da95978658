// What a transport line decides for its vehicles: which are in service, and how much each carries.

#include <algorithm>

#include "core/catalog.h"
#include "core/mechanics/locks.h"
#include "economy/modifiers/components.h"
#include "economy/trading/family.h"
#include "engine/base/amounts.h"
#include "engine/paths/spline.h"

namespace {

/// Sizes loads so that the vehicles in service together carry what their line's productivity promises.
class LoadPlanner {
public:
    explicit LoadPlanner(System* owner) : inService(owner), factories(owner), towns(owner) {}

    void Plan(EntityHandle line) const {
        const CityId city = line.Get<CityId>();
        const double largestLoad = SizeLoads(city, line.Get<LineId>(), line.Get<ProductivityComponent>().productivity);
        GrowStocks(factories, city, largestLoad);
        GrowStocks(towns, city, largestLoad);
    }

private:
    template <class Part>
    using Stocks = EntityFilter<Part, CityId, CapacityComponent, CapacityLimitFromVehicleComponent>;

    /// At the base speed, so that a speed bonus brings more cargo and not smaller loads.
    static double RoundTripSeconds(EntityHandle vehicle) {
        const float length = vehicle.Get<SplineComponent>().spline->CalculateLength();
        return length / vehicle.Get<SpeedComponent>().Value + 2 * vehicle.Get<ProcessingComponent>().processingTime;
    }

    double SizeLoads(CityId city, LineId line, double productivity) const {
        int count = 0;
        for (auto [vehicle, vehicleCity, vehicleLine, load] : inService) {
            if (vehicleCity == city && vehicleLine == line) ++count;
        }
        double largest = 0;
        for (auto [vehicle, vehicleCity, vehicleLine, load] : inService) {
            if (vehicleCity != city || vehicleLine != line) continue;
            load.maxCapacity = Saturated(productivity * RoundTripSeconds(vehicle) / count);
            largest = std::max(largest, load.maxCapacity);
        }
        return largest;
    }

    template <class Part>
    static void GrowStocks(const Stocks<Part>& stocks, CityId city, double largestLoad) {
        for (auto [part, partCity, stock, limit] : stocks) {
            if (partCity != city) continue;
            stock.maxCapacity = std::max(stock.maxCapacity, Saturated(largestLoad * limit.coefficientVehicleCapacity));
            part.template Set<CapacityChangedEvent>();
        }
    }

    /// A save may bring a vehicle that the scene no longer has. It has no path, and carries nothing.
    EntityFilter<VehicleComponent, CityId, LineId, CapacityComponent,
                 With<SplineComponent, SpeedComponent, ProcessingComponent>, Without<TransportLevelLockState>>
        inService;
    Stocks<FactoryComponent> factories;
    Stocks<CityComponent> towns;
};

class VehicleProductivityHandler final : public IRunSystem {
public:
    void Run() override {
        for (const EntityHandle line : lines) loads.Plan(line);
    }

private:
    EntityFilter<TransportComponent, ProductivityChangedEvent, With<CityId, LineId, ProductivityComponent>> lines{this};
    LoadPlanner loads{this};
};

class TransportLevelUpHandler final : public IRunSystem {
public:
    void Run() override {
        for (auto [line, city, kind] : lines) {
            const int levelIndex = line.GetOrAdd<LevelComponent>().levelIndex;
            bool fleetChanged = false;
            for (auto [vehicle, vehicleCity, vehicleLine, needed] : vehicles) {
                if (vehicleCity != city || vehicleLine != kind) continue;
                fleetChanged |= SetInService(vehicle, levelIndex >= needed.levelIndex);
            }
            // `VehicleProductivityHandler` has already run, and shared the cargo among the former fleet.
            if (fleetChanged) loads.Plan(line);
        }
    }

private:
    /// Whether that was a change.
    static bool SetInService(EntityHandle vehicle, bool inService) {
        if (vehicle.Has<TransportLevelLockState>() != inService) return false;
        if (inService) {
            vehicle.Remove<TransportLevelLockState>();
        } else {
            vehicle.Set<TransportLevelLockState>();
        }
        SetLocked(vehicle, !inService);
        return true;
    }

    EntityFilter<TransportComponent, CityId, LineId, LevelUpEvent> lines{this};
    EntityFilter<VehicleComponent, CityId, LineId, TransportLevelLockComponent> vehicles{this};
    LoadPlanner loads{this};
};

/// Runs after `TransportLevelUpHandler`, which has taken out of service the vehicles that must stay locked.
class UnlockTransportHandler final : public IRunSystem {
public:
    void Run() override {
        for (auto [line, city, kind] : openedLines) {
            for (auto [vehicle, vehicleCity, vehicleLine] : lockedVehicles) {
                if (vehicleCity == city && vehicleLine == kind) SetLocked(vehicle, false);
            }
        }
    }

private:
    EntityFilter<TransportComponent, CityId, LineId, LockChangedEvent, Without<LockComponent>> openedLines{this};
    EntityFilter<VehicleComponent, CityId, LineId, LockComponent, Without<TransportLevelLockState>> lockedVehicles{
        this};
};

}  // namespace

void RegisterLines(Catalog& catalog) {
    constexpr auto group = SystemsGroupsType::TradingSystem;
    SystemRegistry& systems = catalog.systems;
    systems.Add<VehicleProductivityHandler>(group).HandlerRun().UpdateAfter("LevelUpHandler");
    systems.Add<TransportLevelUpHandler>(group).HandlerRun().UpdateAfter("LevelUpHandler");
    systems.Add<UnlockTransportHandler>(group).HandlerRun();
}

// Factories make cargo, cities turn it into waiting money, and collecting moves that into the wallet.

#include <algorithm>

#include "core/catalog.h"
#include "economy/modifiers/components.h"
#include "economy/trading/family.h"
#include "economy/trading/wallet.h"
#include "engine/base/amounts.h"
#include "engine/time/frame_time.h"

namespace {

class FactoriesGenerateRunSystem final : public IRunSystem {
public:
    void Run() override {
        for (auto [factory, batch, cycle] : factories) {
            // The event carries the whole batch. The factory's stock changes only when
            // CargoAddedHandler applies it, and that is also where it is capped.
            if (AdvanceCycle(cycle, time->deltaTime)) factory.Set(CargoAddedEvent{batch.CurrentValue});
        }
    }

private:
    EntityFilter<CargoGeneratorComponent, ProcessingComponent, Without<LockComponent>> factories{this};
    Injected<FrameTime> time{this};
};

/// Sees the store as it stood before this pass's unloading, which `CargoAddedHandler` books later.
class CityConsumptionRunSystem final : public IRunSystem {
public:
    void Run() override {
        for (auto [city, batch, cycle, store, family] : cities) {
            // The timer moves on before the store is looked at, so a cycle that ends on an empty
            // store is spent without a sale.
            if (!AdvanceCycle(cycle, time->deltaTime)) continue;
            // A short store sells what it has: a batch of 10 with 4 in store sells 4.
            const double cargo = std::min(batch.CurrentValue, store.amount);
            if (cargo > 0) Sell(city, cargo, family.tradingCityEntity);
        }
    }

private:
    // Price and bonus belong to the trading city, while the money waits on the town until it is
    // collected. Selling 4 at a price of 3 with a bonus of 2 adds 24. The stock itself is left to
    // CargoRemovedHandler.
    static void Sell(EntityHandle city, double cargo, EntityHandle tradingCity) {
        const double price = tradingCity.GetOrAdd<CargoCostComponent>().CurrentValue;
        const double passingBonus = tradingCity.GetOrAdd<CargoCostTempComponent>().CurrentValue;
        double& waiting = city.GetOrAdd<CollectComponent>().amount;
        waiting = AddIncome(waiting, cargo * price * passingBonus);
        city.Set<CollectChangedEvent>();
        city.Set(CargoRemovedEvent{cargo});
    }

    EntityFilter<CargoConsumerComponent, ProcessingComponent, CapacityComponent, TradingCityRefComponent,
                 Without<LockComponent>>
        cities{this};
    Injected<FrameTime> time{this};
};

/// Puts delivered cargo into a stock. What does not fit is lost, and a delivery below zero brings nothing.
class CargoAddedHandler final : public IRunSystem {
public:
    void Run() override {
        for (auto [entity, stock, added] : deliveries) {
            // With 8 in stock and room for 10, a delivery of 5 makes 13 and is cut to 10.
            stock.amount = std::max(0.0, std::min(stock.maxCapacity, AddIncome(stock.amount, added.value)));
            entity.Set<CapacityChangedEvent>();
        }
    }

private:
    EntityFilter<CapacityComponent, CargoAddedEvent> deliveries{this};
};

class CargoRemovedHandler final : public IRunSystem {
public:
    void Run() override {
        for (auto [entity, stock, removed] : withdrawals) {
            // The stock may differ from what the sender of the event saw, so the withdrawal is
            // bounded again: 5 out of 3 takes 3, and a negative amount takes nothing.
            stock.amount -= std::max(0.0, std::min(stock.amount, removed.value));
            entity.Set<CapacityChangedEvent>();
        }
    }

private:
    EntityFilter<CapacityComponent, CargoRemovedEvent> withdrawals{this};
};

class CollectHandler final : public IRunSystem {
public:
    void Run() override {
        // Leaving before the loop keeps the waiting money on the towns when there is no wallet to
        // receive it.
        if (wallets.Empty()) return;
        for (auto [city, income] : requests) {
            AddMoney(wallets.Entity(0), income.amount);
            // The amount must be paid out before its component goes. Without the component a
            // further request no longer matches the filter, so the same money is not paid twice;
            // the next sale adds it anew.
            city.Remove<CollectComponent>();
            city.Set<CollectChangedEvent>();
        }
    }

private:
    EntityFilter<CollectComponent, CollectEvent> requests{this};
    EntityFilter<MoneyComponent> wallets{this};
};

}  // namespace

// The first two systems only raise cargo events, and the two cargo handlers alone change the
// stocks.
void RegisterProduction(Catalog& catalog) {
    constexpr auto group = SystemsGroupsType::TradingSystem;
    SystemRegistry& systems = catalog.systems;
    systems.Add<CityConsumptionRunSystem>(group);
    systems.Add<FactoriesGenerateRunSystem>(group);
    systems.Add<CargoAddedHandler>(group).HandlerRun();
    systems.Add<CargoRemovedHandler>(group).HandlerRun();
    systems.Add<CollectHandler>(group).HandlerRun();
}

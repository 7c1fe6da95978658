// Buying factories and levels, and all that follows from a level: the next price, the productivity, the quality step,
// the bottleneck, the batches and the production. One pass settles it all, in the order of this file.

#include <algorithm>
#include <limits>

#include "core/catalog.h"
#include "core/mechanics/locks.h"
#include "economy/modifiers/components.h"
#include "economy/trading/family.h"
#include "economy/trading/wallet.h"
#include "engine/base/amounts.h"
#include "engine/base/integers.h"
#include "entities/operations.h"
#include "progression/rewards/components.h"

// Takes each length off the level until the rest falls inside a step. With lengths 10 and 20,
// level 15 leaves 5 after the first step and ends in the second, at index 1. A level equal to a
// length belongs to the next step, so level 10 also gives index 1. Past the last length the last
// step stays, and an empty list leaves the index at -1.
QualityLevelComponent QualityStepAt(const SharedList<int>& stepLengths, int level) {
    QualityLevelComponent step{.qualityLevelIndex = -1};
    for (const int length : stepLengths) {
        step = {length, SaturatingAdd(step.qualityLevelIndex, 1)};
        if (level < length) break;
        level -= length;
    }
    return step;
}

namespace {

class BuyFactoryHandler final : public IRunSystem {
public:
    void Run() override {
        for (auto [tradingCity, terms, city] : requests) {
            if (TrySpendMoney(FindEntity(wallets), terms.factoryCost)) opener.Open(tradingCity);
        }
    }

private:
    // The lock is part of the filter, so a request for a city that is already open matches nothing
    // and costs nothing.
    EntityFilter<TradingCityComponent, CityId, LockComponent, BuyFactoryEvent> requests{this};
    CityOpener opener{this};
    EntityFilter<MoneyComponent> wallets{this};
};

class UpgradeHandler final : public IRunSystem {
public:
    void Run() override {
        for (auto [part, level, price] : requests) {
            // The order matters: a part at its last level is passed over before any money is
            // taken. A refused payment leaves level and lock as they were.
            if (level.IsLast() || !TrySpendMoney(FindEntity(wallets), price.CurrentValue)) continue;
            if (part.Has<LockComponent>()) SetLocked(part, false);
            SaturatingIncrement(level.levelIndex);
            if (level.IsLast()) {
                part.Set<MaxUpgradeState>();
                // Announces a last level reached by purchase. `FitToTables` sets the state alone,
                // so a level that was merely cut to the table raises no such event.
                part.Set<TradingCityPartMaxUpgradedEvent>();
            }
            // `LevelUpHandler` picks parts by this event and derives everything else from the new
            // index.
            part.Set<LevelUpEvent>();
        }
    }

private:
    EntityFilter<LevelComponent, UpgradeCostComponent, UpgradeEvent> requests{this};
    EntityFilter<MoneyComponent> wallets{this};
};

/// A save may come from a game with longer tables than this one's.
void FitToTables(EntityHandle part, LevelComponent& level, int tableLength) {
    level.maxLevel = std::min(level.maxLevel, tableLength);
    // Keeps the index usable for the table lookup in `LevelUpHandler`. With an empty table both
    // bounds are -1, which `std::clamp` allows, and the lookup is then skipped.
    level.levelIndex = std::clamp(level.levelIndex, -1, tableLength - 1);
    if (level.Number() == tableLength) part.Set<MaxUpgradeState>();
}

/// The reward pipeline runs later in the pass and pays it.
void RewardForLeaving(EntityHandle part, int qualityLevelIndex) {
    const auto* table = part.TryGet<QualityRewardsComponent>();
    if (!table) return;
    // The first entry for the step wins. A part without a table, or without an entry for this
    // step, gets neither preset nor event.
    const auto entry = std::ranges::find(table->rewards, qualityLevelIndex, &QualityLevelReward::qualityLevelIndex);
    if (entry == table->rewards.end()) return;
    part.GetOrAdd<RewardPresetComponent>().rewardPreset = entry->reward;
    part.Set<RewardsReceiveEvent>();
}

// Recomputes what depends on the level of each part that has a `LevelUpEvent`. The level is fitted
// to the tables first, because the lookups below rely on its range. The trading city is then
// marked, so that `TradingCityLevelUpHandler` finds its bottleneck anew.
class LevelUpHandler final : public IRunSystem {
public:
    void Run() override {
        for (auto [part, city, level, price, costs, output] : parts) {
            FitToTables(part, level, static_cast<int>(output.productivityLevels.size()));
            const auto next = static_cast<std::size_t>(level.Number());
            // Beyond the end of the cost table the price is 0: with three entries, a `Number()` of
            // 3 finds none. This sets `Value`, while `UpgradeHandler` charges `CurrentValue`.
            price.Value = next < costs.costLevels.size() ? costs.costLevels[next] : 0;
            NewEventEntity(World()).Set<UpgradeCostChangedEvent>();

            // An index of -1 means that no level is held, and gives a productivity of 0 instead of
            // a lookup.
            part.Set(ProductivityComponent{level.levelIndex >= 0 ? output.productivityLevels[level.levelIndex] : 0});
            part.Set<ProductivityChangedEvent>();

            if (const EntityHandle tradingCity = FindInCity(tradingCities, city); !tradingCity.IsNull()) {
                UpdateQuality(part, level, tradingCity.Get<TradingCityComponent>());
                tradingCity.Set<LevelUpEvent>();
            }
            // Comes after the part's own productivity is stored, so that a line enters the sum
            // with its new value.
            if (output.isDelivery) SumLines(city);
        }
    }

private:
    // The reward belongs to the step being left, so the old index must be read before `quality` is
    // overwritten. Going from step 0 to step 1 pays the entry for 0. A step that stays the same or
    // falls pays nothing, but is still stored.
    static void UpdateQuality(EntityHandle part, const LevelComponent& level, const TradingCityComponent& terms) {
        QualityLevelComponent& quality = part.GetOrAdd<QualityLevelComponent>();
        const QualityLevelComponent reached = QualityStepAt(terms.qualityLevelFrequencies, level.Number());
        if (reached.qualityLevelIndex > quality.qualityLevelIndex) RewardForLeaving(part, quality.qualityLevelIndex);
        quality = reached;
    }

    // Lines work side by side, so their productivities add up: lines of 2 and 3.5 give each
    // delivery of the city 5.5. The sum starts from 0 on each call, so repeated calls do not pile
    // up.
    void SumLines(CityId city) const {
        double sum = 0;
        for (auto [line, lineCity, output] : lines) {
            if (lineCity == city) sum += output.productivity;
        }
        for (auto [delivery, deliveryCity, output] : deliveries) {
            if (deliveryCity != city) continue;
            output.productivity = sum;
            delivery.Set<LevelUpEvent>();
        }
    }

    EntityFilter<CityId, LevelComponent, UpgradeCostComponent, CostLevelsComponent, ProductivityLevelsComponent,
                 LevelUpEvent>
        parts{this};
    EntityFilter<DeliveryComponent, CityId, ProductivityComponent> deliveries{this};
    EntityFilter<TransportComponent, CityId, ProductivityComponent> lines{this};
    EntityFilter<TradingCityComponent, CityId> tradingCities{this};
};

/// Finds the bottleneck.
class TradingCityLevelUpHandler final : public IRunSystem {
public:
    void Run() override {
        // The starting value for the minimum, and the sign that no part was found. In that case it
        // is stored as it is, but no change is announced.
        constexpr double unlimited = std::numeric_limits<double>::max();
        for (auto [tradingCity, city, bottleneck] : tradingCities) {
            double weakest = unlimited;
            for (auto [part, partCity, table, output] : parts) {
                // Delivery lines are left out because their sum counts through the delivery entity
                // below. With lines of 2 and 3 the delivery offers 5, and taking the lines singly
                // would wrongly limit the city to 2.
                if (partCity == city && !table.isDelivery) weakest = std::min(weakest, output.productivity);
            }
            for (auto [delivery, deliveryCity, output] : deliveries) {
                if (deliveryCity == city) weakest = std::min(weakest, output.productivity);
            }
            bottleneck.productivity = weakest;
            if (weakest < unlimited) tradingCity.Set<ProductivityChangedEvent>();
        }
    }

private:
    // `LevelUpHandler` puts the `LevelUpEvent` on the trading city, so only cities with a changed
    // part are searched.
    EntityFilter<CityId, ProductivityComponent, LevelUpEvent, With<TradingCityComponent>> tradingCities{this};
    EntityFilter<CityId, ProductivityLevelsComponent, ProductivityComponent> parts{this};
    EntityFilter<DeliveryComponent, CityId, ProductivityComponent> deliveries{this};
};

/// Turns cargo per second into cargo per cycle. The stat's modifier handler follows, and adds the boosts.
template <class Part, class Batch, class BatchChangedEvent>
class BatchHandler : public IRunSystem {
public:
    void Run() override {
        for (auto [part, output, batch] : parts) {
            // A productivity of 2.5 per second and a processing time of 4 seconds make a batch of
            // 10.
            batch.Value = output.productivity * part.template GetOrAdd<ProcessingComponent>().processingTime;
            part.template Set<BatchChangedEvent>();
        }
    }

private:
    EntityFilter<Part, ProductivityComponent, Batch, ProductivityChangedEvent> parts{this};
};

class FactoryProductivityHandler final
    : public BatchHandler<FactoryComponent, CargoGeneratorComponent, CargoGeneratorChangedEvent> {};
class CityProductivityHandler final
    : public BatchHandler<CityComponent, CargoConsumerComponent, CargoConsumerChangedEvent> {};

// Works out a city's income per minute when its bottleneck, its cargo price or its lock changes. A
// city found by two of the filters is computed twice, with the same result. Locked cities match
// none of them, which is why opening one has to trigger the sum.
class CityProductionHandler final : public IRunSystem {
public:
    void Run() override {
        for (const EntityHandle tradingCity : productivityChanged) Update(tradingCity);
        for (const EntityHandle tradingCity : priceChanged) Update(tradingCity);
        for (const EntityHandle tradingCity : opened) Update(tradingCity);
    }

private:
    template <class Event>
    using OpenCitiesWith = EntityFilter<With<TradingCityComponent, Event>, Without<LockComponent>>;

    static void Update(EntityHandle tradingCity) {
        constexpr double secondsPerMinute = 60;
        const double cargo = tradingCity.GetOrAdd<ProductivityComponent>().productivity;
        const double price = tradingCity.GetOrAdd<CargoCostComponent>().CurrentValue;
        // A bottleneck of 2 cargo per second at a price of 5 gives 2 * 5 * 60 = 600 per minute.
        // `Saturated` keeps an overflow finite and turns a NaN into 0, so the total over all
        // cities stays a number.
        tradingCity.Set(ProductionComponent{Saturated(cargo * price * secondsPerMinute)});
        tradingCity.Set<ProductionChangedEvent>();
    }

    OpenCitiesWith<ProductivityChangedEvent> productivityChanged{this};
    OpenCitiesWith<CargoCostChangedEvent> priceChanged{this};
    OpenCitiesWith<LockChangedEvent> opened{this};
};

}  // namespace

void RegisterUpgrades(Catalog& catalog) {
    constexpr auto group = SystemsGroupsType::TradingSystem;
    SystemRegistry& systems = catalog.systems;
    systems.Add<BuyFactoryHandler>(group);
    systems.Add<UpgradeHandler>(group);
    // Running after the purchase lets a level bought in this pass take effect in the same pass.
    // The names are plain text, so they must be changed along with the classes.
    systems.Add<LevelUpHandler>(group).HandlerRun().UpdateAfter("UpgradeHandler");
    systems.Add<TradingCityLevelUpHandler>(group).HandlerRun().UpdateAfter("LevelUpHandler");
    systems.Add<FactoryProductivityHandler>(group).HandlerRun().UpdateAfter("LevelUpHandler");
    systems.Add<CityProductivityHandler>(group).HandlerRun().UpdateAfter("LevelUpHandler");
    systems.Add<CityProductionHandler>(group).Handler();
}

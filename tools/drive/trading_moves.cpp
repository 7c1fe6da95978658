// The core loop as a player goes about it: collect, open the next city, and until then mend the bottlenecks.

#include <algorithm>
#include <limits>
#include <memory>

#include "core/lifecycle/components.h"
#include "drive/driver.h"
#include "drive/moves.h"
#include "economy/modifiers/components.h"
#include "economy/trading/family.h"
#include "entities/operations.h"

namespace {

constexpr double never = std::numeric_limits<double>::infinity();

class Trader {
public:
    explicit Trader(EntityWorld& world)
        : globals(world),
          offlineIncome(world),
          townsWithIncome(world),
          lockedCities(world),
          openCities(world),
          parts(world) {}

    void Collect() const {
        for (const EntityHandle town : townsWithIncome) town.Set<CollectEvent>();
        for (auto [account, waiting] : offlineIncome) {
            if (waiting.offlineIncome > 0) account.Set<OfflineIncomeCollectEvent>();
        }
    }

    void Invest() const {
        const EntityHandle global = FindEntity(globals);
        const double money = global.Get<MoneyComponent>().money;
        const EntityHandle nextCity = NextCity();
        const double goal = nextCity.IsNull() ? never : nextCity.Get<TradingCityComponent>().factoryCost;
        if (money >= goal) {
            nextCity.Set<BuyFactoryEvent>();
            return;
        }
        // An upgrade is worth its price when it pays for itself sooner than the next city can be saved up for.
        const double minutesToGoal = (goal - money) / global.Get<ProductionComponent>().production;
        for (auto [tradingCity, city, bottleneck, cargoPrice] : openCities) {
            const Offer offer = BestOffer(city, bottleneck.productivity);
            // The other two of factory, town and delivery must follow before the gain is real.
            const double minutesToPayBack = 3 * offer.pricePerGain / (cargoPrice.CurrentValue * 60);
            if (offer.price <= money && minutesToPayBack < minutesToGoal) offer.part.Set<UpgradeEvent>();
        }
    }

private:
    struct Offer {
        EntityHandle part;
        double price = never;
        /// Per unit of productivity gained.
        double pricePerGain = never;
    };

    EntityHandle NextCity() const {
        EntityHandle next;
        for (auto [tradingCity, city] : lockedCities) {
            if (next.IsNull() || city.type < next.Get<CityId>().type) next = tradingCity;
        }
        return next;
    }

    /// The best next level among the parts that hold the city back. When delivery does, that is any of its lines.
    Offer BestOffer(CityId city, double bottleneck) const {
        double delivery = 0;
        for (auto [part, partCity, level, price, table, output] : parts) {
            if (partCity == city && table.isDelivery) delivery += output.productivity;
        }
        Offer best;
        for (auto [part, partCity, level, price, table, output] : parts) {
            if (partCity != city || level.IsLast()) continue;
            if ((table.isDelivery ? delivery : output.productivity) > bottleneck) continue;
            const double gain = table.productivityLevels[level.Number()] - output.productivity;
            const Offer offer{part, price.CurrentValue, price.CurrentValue / gain};
            if (offer.pricePerGain < best.pricePerGain) best = offer;
        }
        return best;
    }

    EntityFilter<GlobalComponent> globals;
    EntityFilter<OfflineIncomeState> offlineIncome;
    EntityFilter<With<CollectComponent>> townsWithIncome;
    EntityFilter<CityId, With<TradingCityComponent, LockComponent>> lockedCities;
    EntityFilter<CityId, ProductivityComponent, CargoCostComponent, FactoryBoughtState> openCities;
    EntityFilter<CityId, LevelComponent, UpgradeCostComponent, ProductivityLevelsComponent, ProductivityComponent>
        parts;
};

}  // namespace

void AddTradingMoves(Moves& moves, Driver& driver) {
    const auto trader = std::make_shared<Trader>(driver.Region());
    moves.push_back([trader] { trader->Collect(); });
    moves.push_back([trader] { trader->Invest(); });
}

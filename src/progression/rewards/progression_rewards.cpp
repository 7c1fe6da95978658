// A one-time reward for opening a city.

#include "core/catalog.h"
#include "core/components.h"
#include "economy/trading/family.h"
#include "progression/rewards/components.h"

namespace {

/// Grants what is due for every city that has been bought, whenever that was.
class DueRewards {
public:
    explicit DueRewards(System* owner) : unclaimed(owner), boughtCities(owner) {}

    void Grant() const {
        for (auto [source, city] : unclaimed) {
            if (FindInCity(boughtCities, city).IsNull()) continue;
            source.Set<RewardsReceiveEvent>();
            source.Set<RewardedState>();
        }
    }

private:
    EntityFilter<ProgressionRewardComponent, CityId, Without<RewardedState>> unclaimed;
    EntityFilter<With<TradingCityComponent>, CityId, FactoryBoughtState> boughtCities;
};

namespace Rewards::Progression {

class TradingCityProgressionHandler final : public IRunSystem {
public:
    void Run() override {
        if (purchases.Any()) due.Grant();
    }

private:
    EntityFilter<With<TradingCityComponent>, FactoryBoughtState, LockChangedEvent, BuyFactoryEvent> purchases{this};
    DueRewards due{this};
};

}  // namespace Rewards::Progression

/// For a save that is older than a reward.
class TradingCityProgressionLoadSystem final : public IInitSystem {
public:
    void Init() override { due.Grant(); }

private:
    DueRewards due{this};
};

}  // namespace

void RegisterProgressionRewards(Catalog& catalog) {
    SystemRegistry& systems = catalog.systems;
    systems.Add<Rewards::Progression::TradingCityProgressionHandler>(SystemsGroupsType::RewardsBase).HandlerRun();
    systems.Add<TradingCityProgressionLoadSystem>(LoadingSystemGroupsType::GameLoading);
}

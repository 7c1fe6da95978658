// The start of a game: families are locked and linked, and everything derived from levels is asked for.
// These systems run before the save is restored, and their events last into the first pass after it.

#include "core/catalog.h"
#include "core/mechanics/locks.h"
#include "economy/trading/family.h"

namespace {

class TradingCityInitSystem final : public IInitSystem {
public:
    void Init() override {
        for (auto [member, city] : unlockedMembers) {
            if (!FindInCity(lockedTradingCities, city).IsNull()) SetLocked(member, true);
        }
        for (auto [member, city] : unlinkedMembers) {
            const EntityHandle tradingCity = FindInCity(tradingCities, city);
            if (!tradingCity.IsNull()) member.Set(TradingCityRefComponent{tradingCity});
        }
    }

private:
    EntityFilter<TradingCityComponent, CityId> tradingCities{this};
    EntityFilter<TradingCityComponent, CityId, LockComponent> lockedTradingCities{this};
    EntityFilter<CityId, Without<TradingCityComponent, LockComponent>> unlockedMembers{this};
    EntityFilter<CityId, Without<TradingCityComponent, TradingCityRefComponent>> unlinkedMembers{this};
};

class ParamsCalculateInitSystem final : public IInitSystem {
public:
    void Init() override {
        for (const EntityHandle part : parts) part.Set<LevelUpEvent>();
    }

private:
    EntityFilter<With<ProductivityLevelsComponent, CityId, LevelComponent>> parts{this};
};

class ProductivityInitSystem final : public IInitSystem {
public:
    void Init() override {
        for (const EntityHandle entity : productive) entity.Set<ProductivityChangedEvent>();
    }

private:
    EntityFilter<With<ProductivityComponent>> productive{this};
};

}  // namespace

void RegisterFamilies(Catalog& catalog) {
    SystemRegistry& systems = catalog.systems;
    systems.Add<TradingCityInitSystem>(SystemsGroupsType::TradingSystem);
    systems.Add<ParamsCalculateInitSystem>(SystemsGroupsType::TradingSystem);
    systems.Add<ProductivityInitSystem>(SystemsGroupsType::TradingSystem);
}

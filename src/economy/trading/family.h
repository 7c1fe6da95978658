#pragma once

// What the trading systems share: finding the members of a family, and the timer of their cycles.

#include "core/mechanics/cycles.h"
#include "core/mechanics/locks.h"
#include "economy/trading/components.h"
#include "engine/ecs/system.h"

/// Short names for the two identifiers that nearly every trading filter lists.
using CityId = TradingCityTypeIdentifierComponent;
using LineId = TransportTypeComponent;

/// The filter's first entity of that city, or the null handle. The filter must include `CityId`.
template <class... Terms>
EntityHandle FindInCity(const EntityFilter<Terms...>& filter, CityId city) {
    for (const EntityHandle entity : filter.Entities()) {
        if (entity.Get<CityId>() == city) return entity;
    }
    return EntityHandle::Null;
}

/// Unlocks a trading city with the members that come with its factory.
class CityOpener {
public:
    explicit CityOpener(System* owner) : lockedMembers(owner) {}

    void Open(EntityHandle tradingCity) const {
        SetLocked(tradingCity, false);
        tradingCity.Set<FactoryBoughtState>();
        for (auto [member, city] : lockedMembers) {
            // A vehicle is unlocked by its line.
            if (city == tradingCity.Get<CityId>() && !member.Has<VehicleComponent>()) SetLocked(member, false);
        }
    }

private:
    EntityFilter<CityId, LockComponent, Without<TradingCityComponent, NeedBuyComponent>> lockedMembers;
};

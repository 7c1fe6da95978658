#pragma once

// What the trading systems share: finding the members of a family, and the timer of their cycles.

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

/// Whether the cycle ends now. Time beyond its end is dropped, so one pass ends at most one cycle.
inline bool AdvanceCycle(ProcessingComponent& cycle, float seconds) {
    cycle.currentTime += seconds;
    if (cycle.currentTime < cycle.processingTime) return false;
    cycle.currentTime = 0;
    return true;
}

#pragma once

// What the visitors' systems share.

#include "core/mechanics/locks.h"
#include "economy/trading/family.h"
#include "engine/base/random.h"
#include "progression/rewards/components.h"
#include "progression/visitors/components.h"

using OpenCities = EntityFilter<With<TradingCityComponent, CityId>, Without<LockComponent>>;

/// There must be one.
inline TradingCityType RandomCity(const OpenCities& cities, Random& random) {
    return cities.Entity(random.Range(0, cities.EntityCount())).Get<CityId>().type;
}

/// Has the first visit of a launch come as soon as the cooldown is over.
inline void ScheduleFirstVisit(EntityHandle visitor, auto& schedule) {
    schedule.timer = schedule.frequencyTime;
    visitor.Set<DelayStartEvent>();
}

/// Counts the time between visits, and starts again when the next is due.
inline bool IsVisitDue(auto& schedule, float seconds) {
    schedule.timer += seconds;
    if (schedule.timer < schedule.frequencyTime) return false;
    schedule.timer = 0;
    return true;
}

/// Shows the visitor, sets it moving, and forgets the last visit with any reward that it left unclaimed.
inline void BeginVisit(EntityHandle visitor) {
    SetLocked(visitor, false);
    visitor.Set<MovementState>();
    if (!visitor.Has<ActivatedState>()) return;
    visitor.Remove<ActivatedState>();
    visitor.Set<RewardsRemoveEvent>();
}

inline bool IsAtEnd(const SplineInfoComponent& place) {
    return place.currentDistance >= place.totalDistance;
}

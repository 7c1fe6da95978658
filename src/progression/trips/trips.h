#pragma once

// What the systems of trips share.

#include <vector>

#include "core/helpers/array_extensions.h"
#include "economy/citybuilder/components.h"
#include "engine/ecs/system.h"
#include "progression/trips/components.h"

/// As many as the trip screens have places for.
constexpr int maxTripCount = 4;

/// The landmarks of the catalogue of buildings, which are the destinations.
using Landmarks = EntityFilter<BuildingUniqueTypeComponent, With<BuildingComponent, BuildingDataComponent>,
                               Without<BuildingCellInfoComponent>>;

/// A uniformly drawn entry whose type is not in `used`, which then gets it. Null when every type is used.
const RewardPreset* DrawReward(const SharedList<RewardPreset>& pool, std::vector<RewardType>& used, Random& random);

/// A reward of a trip, made from the preset. It waits in the world until it is collected.
EntityHandle MakeTripReward(EntityWorld& world, const EntityPreset& preset);

bool IsTripReward(EntityHandle reward);

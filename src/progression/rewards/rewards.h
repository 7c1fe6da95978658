#pragma once

#include "engine/ecs/entity.h"
#include "progression/rewards/components.h"

class DataAsset;

/// A new pending reward, for the create stage of this pass.
EntityHandle CreateReward(EntityWorld& world, const EntityPreset& preset, RewardsSourceType source);

/// For data checks: fails on `owner` unless `preset` is a reward that credits something.
void RequireRewardPreset(const EntityPreset* preset, const DataAsset& owner);

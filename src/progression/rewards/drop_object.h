#pragma once

#include <vector>

#include "engine/data/asset.h"

class EntityPreset;
class Random;

struct DropReward {
    const EntityPreset* rewardPreset = nullptr;
    /// Copies in one pool.
    int count = 0;
    /// The fewest slots between two copies, not counting the slots of rewards with a greater offset.
    int offset = 0;
};
RECORD(DropReward, rewardPreset, count, offset);

/// What a drop owner gives. It draws from a shuffled pool rather than by chance, so over one pool the player gets each
/// reward exactly `count` times. The files under drops/ hold these by name.
class DropObject final : public DataAsset {
    FIELDS(DropObject, DataAsset, rewardCount, poolSize, rewards);

    /// For each slot of a new pool, the index of its reward.
    std::vector<int> BuildPool(Random& random) const;

    void Link(const Assets& assets) override;

    /// Rewards in one drop.
    int rewardCount = 0;
    /// The sum of the rewards' counts, and a multiple of `rewardCount`.
    int poolSize = 0;
    std::vector<DropReward> rewards;

private:
    /// Refuses offsets that a pool could not always keep.
    void CheckSpacing() const;
};

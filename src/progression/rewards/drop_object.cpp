#include "progression/rewards/drop_object.h"

#include <algorithm>
#include <map>
#include <optional>

#include "core/helpers/array_extensions.h"
#include "engine/base/errors.h"
#include "engine/base/log.h"

namespace {

/// One copy of a reward in the pool.
struct DropRewardPool {
    const DropReward* dropReward = nullptr;
    /// Tells it from the other copies as it moves.
    int id = 0;
};

struct PoolInfo {
    std::optional<DropRewardPool> Reward;
    /// The slot is settled. Moves and distances pass over it.
    bool IsNotMove = false;
};

/// Fills a pool level by level, a level being the rewards of one offset. The widest-spaced are scattered, pushed apart
/// and fixed first; each later level does the same in the slots that are left.
class PoolBuilder {
public:
    PoolBuilder(const DropObject& drop, Random& random) : drop(drop), random(random), slots(drop.poolSize) {}

    std::vector<int> Build() {
        std::map<int, std::vector<DropRewardPool>, std::greater<>> levels;
        int copies = 0;
        for (const DropReward& reward : drop.rewards) {
            for (int copy = 0; copy < reward.count; ++copy) levels[reward.offset].push_back({&reward, copies++});
        }
        for (const auto& [offset, level] : levels) {
            for (const DropRewardPool& copy : level) Place(copy);
            if (offset > 0) SpreadAndFix(level);
        }
        std::vector<int> pool;
        for (const PoolInfo& slot : slots) pool.push_back(static_cast<int>(slot.Reward->dropReward - &drop.rewards[0]));
        return pool;
    }

private:
    using Position = std::optional<int>;
    enum Direction { Left = -1, Right = 1 };
    static constexpr int MaxIterations = 1000;

    void Place(const DropRewardPool& copy) {
        std::vector<PoolInfo*> empty;
        for (PoolInfo& slot : slots) {
            if (!slot.Reward) empty.push_back(&slot);
        }
        RandomElement(empty, random)->Reward = copy;
    }

    void SpreadAndFix(const std::vector<DropRewardPool>& level) {
        for (const DropRewardPool& copy : level) {
            operations = 0;
            Spread(copy.id);
        }
        for (PoolInfo& slot : slots) slot.IsNotMove = slot.Reward.has_value();
    }

    /// Moves the copy and its neighbours apart until it has room on both sides, then does the same for the last
    /// neighbour that it pushed each way.
    void Spread(int id) {
        std::optional<int> pushedLeft;
        std::optional<int> pushedRight;
        for (bool crowded = true; crowded;) {
            const int slot = SlotOf(id);
            const Position left = TooClose(slot, Left);
            const Position neighbour = left ? left : TooClose(slot, Right);
            crowded = neighbour.has_value();
            if (crowded && !MoveApart(slot, *neighbour, left ? pushedLeft : pushedRight)) {
                return Log::Warning("[DROP] {}: the pool has no room for its offsets", drop.name);
            }
            if (++operations >= MaxIterations) return Log::Info("генерация пула дропа достигла лимита операций");
        }
        if (pushedLeft) Spread(*pushedLeft);
        if (pushedRight) Spread(*pushedRight);
    }

    /// Pushes the neighbour away or, when that is hemmed in, steps back from it. False when neither can move.
    bool MoveApart(int slot, int neighbour, std::optional<int>& pushed) {
        const Direction towards = neighbour < slot ? Left : Right;
        const Direction away = neighbour < slot ? Right : Left;
        const bool atTheEnd = !Next(neighbour, towards);
        if ((atTheEnd || TooClose(neighbour, towards)) && Next(slot, away)) {
            Move(slot, away);
            return true;
        }
        if (atTheEnd) return false;
        pushed = slots[neighbour].Reward->id;
        Move(neighbour, towards);
        return true;
    }

    /// Swapping two copies of one level would change nothing, so then the whole row moves on and its end wraps round.
    void Move(int slot, Direction direction) {
        const bool rotates = slots[*Next(slot, direction)].Reward.has_value();
        for (Position other = Next(slot, direction); other; other = Next(*other, direction)) {
            std::swap(slots[slot], slots[*other]);
            if (!rotates) return;
        }
    }

    /// The nearest copy within the offset of the one in `slot`. Every copy that is not fixed is of the current level.
    Position TooClose(int slot, Direction direction) const {
        Position other = Next(slot, direction);
        for (int steps = slots[slot].Reward->dropReward->offset; other && steps > 0; --steps) {
            if (slots[*other].Reward) return other;
            other = Next(*other, direction);
        }
        return std::nullopt;
    }

    /// The nearest slot that is not fixed.
    Position Next(int slot, Direction direction) const {
        for (slot += direction; slot >= 0 && slot < drop.poolSize; slot += direction) {
            if (!slots[slot].IsNotMove) return slot;
        }
        return std::nullopt;
    }

    int SlotOf(int id) const {
        const auto holdsIt = [id](const PoolInfo& slot) { return slot.Reward && slot.Reward->id == id; };
        return static_cast<int>(std::ranges::find_if(slots, holdsIt) - slots.begin());
    }

    const DropObject& drop;
    Random& random;
    std::vector<PoolInfo> slots;
    /// Spent on the copy being spread, and on the neighbours that it has pushed.
    int operations = 0;
};

}  // namespace

std::vector<int> DropObject::BuildPool(Random& random) const {
    return PoolBuilder(*this, random).Build();
}

void DropObject::Link(const Assets& /*assets*/) {
    std::int64_t copies = 0;
    for (const DropReward& reward : rewards) {
        if (reward.count < 0 || reward.offset < 0) FailData("a count or an offset is negative");
        copies += reward.count;
    }
    if (rewardCount < 1 || poolSize < 1) FailData("rewardCount and poolSize must be positive");
    if (copies != poolSize) FailData(fmt::format("the counts add up to {}, but poolSize is {}", copies, poolSize));
    if (poolSize % rewardCount != 0) FailData("poolSize must be a multiple of rewardCount");
    CheckSpacing();
}

// A level holds the copies of every reward of one offset, and spreads them over the slots that the wider-spaced levels
// have left. Up to three copies, the spreading settles whenever the slots can hold the spacing at all; with four or
// more it can push them back and forth until it gives up, however much room there is.
void DropObject::CheckSpacing() const {
    constexpr int mostCopiesOfALevel = 3;
    std::map<int, std::vector<int>, std::greater<>> levels;
    for (int index = 0; index < std::ssize(rewards); ++index) {
        if (rewards[index].offset > 0 && rewards[index].count > 0) levels[rewards[index].offset].push_back(index);
    }
    int slotsLeft = poolSize;
    for (const auto& [offset, members] : levels) {
        int copies = 0;
        for (const int index : members) copies += rewards[index].count;
        const std::string place = fmt::format("{}/rewards/{}", name, members.back());
        if (copies > mostCopiesOfALevel) {
            throw DataError(file, place,
                            fmt::format("{} copies have the offset {}, but the pool can keep at most {} of one offset "
                                        "apart; give some of them another offset",
                                        copies, offset, mostCopiesOfALevel));
        }
        const int needed = (copies - 1) * (offset + 1) + 1;
        if (needed > slotsLeft) {
            throw DataError(file, place,
                            fmt::format("{} copies {} slots apart need {} slots, but the rewards with greater offsets "
                                        "leave {}",
                                        copies, offset, needed, slotsLeft));
        }
        slotsLeft -= copies;
    }
}

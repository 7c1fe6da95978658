/*
 * The first tests build reward pools directly and check their counts and spacing over many seeds.
 * The others write a drop table as data, start the game and open the drop, measuring the diamonds
 * it pays; the fixture poses as the statistics service to collect reported errors. A pool lists
 * reward indexes in the order they are paid, and it is saved with its position, so a restart must
 * go on in the middle of it.
 */
#include <algorithm>
#include <set>

#include "engine/services/game_statistics.h"
#include "progression/rewards/drop_object.h"
#include "progression/rewards/rewards_fixture.h"

using testing::ElementsAre;

namespace {

/// Each entry is a count and an offset.
std::vector<int> BuildPool(const std::vector<std::pair<int, int>>& rewards, std::uint64_t seed) {
    DropObject drop;
    for (const auto& [count, offset] : rewards) {
        // Only the order of indexes is tested here, so the rewards need no preset.
        drop.rewards.push_back({nullptr, count, offset});
        drop.poolSize += count;
    }
    Random random(seed);
    return drop.BuildPool(random);
}

/// The fewest slots between two copies of `reward`.
int SmallestGap(const std::vector<int>& pool, int reward) {
    int smallest = std::ssize(pool);
    // Starting `last` one pool length before the first slot keeps the first copy from counting as
    // a close pair. In a pool of 10 with copies at 2 and 6, the first gives 2 + 10 - 1 = 11 and
    // the second 6 - 2 - 1 = 3, so the result is 3.
    for (int slot = 0, last = -smallest; slot < std::ssize(pool); ++slot) {
        if (pool[slot] == reward) smallest = std::min(smallest, slot - std::exchange(last, slot) - 1);
    }
    return smallest;
}

TEST(DropPool, HoldsExactCountsWithRareRewardsApart) {
    std::set<std::vector<int>> orders;
    for (int seed = 0; seed < 300; ++seed) {
        std::vector<int> pool = BuildPool({{5, 0}, {2, 3}, {3, 1}}, seed);
        orders.insert(pool);
        ASSERT_THAT(pool, testing::UnorderedElementsAre(0, 0, 0, 0, 0, 1, 1, 2, 2, 2));
        ASSERT_GE(SmallestGap(pool, 1), 3) << "seed " << seed;
        // Without the rarer reward 1 in between, two copies of reward 2 must still have a 0
        // between them. This is stricter than measuring the full pool.
        std::erase(pool, 1);
        ASSERT_GE(SmallestGap(pool, 2), 1) << "seed " << seed;
    }
    // Correct counts and gaps could come from one fixed order; this shows that the seed matters.
    EXPECT_GT(orders.size(), 100U);
}

TEST(DropPool, IsCompleteEvenWhenItsOffsetsCannotBeKept) {
    for (int seed = 0; seed < 5; ++seed) {
        // Two copies cannot lie five slots apart in a pool of two. The offset gives way then, not
        // the number of rewards.
        EXPECT_THAT(BuildPool({{2, 5}}, seed), ElementsAre(0, 0));
        EXPECT_THAT(BuildPool({{4, 9}, {2, 0}}, seed), testing::UnorderedElementsAre(0, 0, 0, 0, 1, 1));
    }
}

class Drops : public RewardsTest, public IGameStatistics {
protected:
    Drops() {
        AddSavedSource(R"("DropComponent": { "dropData": "test" })");
        // Seven and three copies make ten, paid two at a time, so five openings empty one pool.
        AddDrop(2, 10);
        driver.onLaunch = [this](LocalPlatform& platform) { platform.services.Provide<IGameStatistics>(this); };
    }

    /// Seven times one diamond, and three times ten.
    void AddDrop(int rewardCount, int poolSize) {
        WriteData("drops/test.json", fmt::format(R"({{ "test": {{ "rewardCount": {}, "poolSize": {}, "rewards": [
            {{ "rewardPreset": "reward.diamonds.1", "count": 7 }},
            {{ "rewardPreset": "reward.diamonds.10", "count": 3, "offset": 1 }} ] }} }})",
                                                 rewardCount, poolSize));
    }

    int Open() { return DiamondsFor<DropEvent, RewardsReceiveEvent>(Find(source)); }
    void Initialize() override {}
    void DesignEvent(std::string_view, std::optional<int>) override {}
    void PurchaseEvent(const BusinessEvent&) override {}
    void ErrorEvent(std::string_view message) override { errors.emplace_back(message); }

    std::vector<std::string> errors;
};

TEST_F(Drops, EveryPoolPaysItsExactSumAcrossRestarts) {
    driver.Start();
    for (int pool = 0; pool < 3; ++pool) {
        int sum = 0;
        for (int drop = 0; drop < 5; ++drop) {
            sum += Open();
            // The restarts follow the second and the fourth opening, while the pool is partly
            // used.
            if (drop % 2 == 1) Script("quit\nstart");
        }
        // 7 times 1 and 3 times 10. A pool rebuilt or moved by a restart would give other sums.
        EXPECT_EQ(sum, 37);
    }
    EXPECT_THAT(errors, ElementsAre());
}

TEST_F(Drops, RewardsWaitUntilTheyAreReleased) {
    driver.Start();
    // The next two slots hold the rewards 1 and 0, worth 10 and 1 diamonds: 11 in all, but none
    // before the release.
    Find(source).Set(DropPoolComponent{.pool = {1, 0, 0, 0}});
    EXPECT_EQ(DiamondsFor<DropEvent>(Find(source)), 0);
    EXPECT_EQ(Script("count " + ourRewards + R"(+PresetNameComponent{"presetName":"reward.diamonds.10"})"), "1");
    EXPECT_EQ(DiamondsFor<RewardsReceiveEvent>(Find(source)), 11);
}

TEST_F(Drops, APoolFromOtherDataGivesTheFirstRewardAndIsRebuilt) {
    driver.Start();
    // The table has the rewards 0 and 1 only, and this pool has one slot for two rewards. The
    // first draw meets an unknown reward and the second the end of the pool; each falls back to
    // reward 0, which makes 2 diamonds.
    const auto& state = Find(source).Set(DropPoolComponent{.pool = {2}});
    EXPECT_EQ(Open(), 2);
    EXPECT_THAT(errors, ElementsAre("[DROP_HANDLER] index more than rewards pool size. RewardSourceType: Removed",
                                    "[DROP_HANDLER] index more than drop pool size. RewardSourceType: Removed"));
    EXPECT_EQ(state.pool.size(), 10U);
    EXPECT_EQ(state.currentIndex, 2);

    // The extreme values lie outside the pool at either end, and one step beyond them would
    // overflow. Both must pay the fallback and set the position back to 0.
    for (const int index : {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        Find(source).Get<DropPoolComponent>().currentIndex = index;
        EXPECT_EQ(Open(), 2);
        EXPECT_EQ(Find(source).Get<DropPoolComponent>().currentIndex, 0);
    }
}

TEST_F(Drops, ADropThatDoesNotAddUpIsRefused) {
    AddDrop(2, 12);
    EXPECT_FAILS_WITH(driver.Start(), "drops/test.json: test: the counts add up to 10, but poolSize is 12");
    // The counts fit again, so the fault is that 10 rewards cannot be paid three at a time.
    AddDrop(3, 10);
    EXPECT_FAILS_WITH(driver.Start(), "a multiple of rewardCount");
    AddDrop(0, 10);
    EXPECT_FAILS_WITH(driver.Start(), "must be positive");
}

TEST_F(Drops, ATableWhoseSpacingAPoolCouldNotAlwaysKeepIsRefused) {
    // The first entry takes all but five slots, so the rewards passed in must have five copies
    // between them. The counts then add up, and spacing is the only fault.
    const auto table = [](int poolSize, std::string_view rewards) {
        return fmt::format(R"({{ "test": {{ "rewardCount": 1, "poolSize": {}, "rewards": [
            {{ "rewardPreset": "reward.diamonds.1", "count": {} }}, {} ] }} }})",
                           poolSize, poolSize - 5, rewards);
    };
    // Copies kept apart need (count - 1) * (offset + 1) + 1 slots: 3 copies 4 apart need 2 * 5 + 1
    // = 11, and 2 copies 7 apart need 9. Rewards with greater offsets take their slots first,
    // which leaves 12 - 2 = 10 in the second case. In the first case, two entries share the offset
    // 6 and are counted together as 4 copies.
    const struct {
        std::string text, message;
    } faults[] = {
        {table(30, R"({ "rewardPreset": "reward.diamonds.10", "count": 2, "offset": 6 },
                      { "rewardPreset": "reward.diamonds.5", "count": 1, "offset": 2 },
                      { "rewardPreset": "reward.diamonds.5", "count": 2, "offset": 6 })"),
         "test/rewards/3: 4 copies have the offset 6, but the pool can keep at most 3 of one offset apart"},
        {table(12, R"({ "rewardPreset": "reward.diamonds.10", "count": 2, "offset": 8 },
                      { "rewardPreset": "reward.diamonds.5", "count": 3, "offset": 4 })"),
         "test/rewards/2: 3 copies 4 slots apart need 11 slots, but the rewards with greater offsets leave 10"},
        {table(12, R"({ "rewardPreset": "reward.diamonds.10", "count": 5, "offset": 2 })"),
         "test/rewards/1: 5 copies have the offset 2"},
        {table(8, R"({ "rewardPreset": "reward.diamonds.10", "count": 2, "offset": 7 },
                     { "rewardPreset": "reward.diamonds.5", "count": 3 })"),
         "test/rewards/1: 2 copies 7 slots apart need 9 slots, but the rewards with greater offsets leave 8"},
    };
    for (const auto& [text, message] : faults) {
        WriteData("drops/test.json", text);
        EXPECT_FAILS_WITH(driver.Start(), "drops/test.json: " + message);
    }
}

// However the random source falls, the spreading keeps every offset and never gives up.
TEST_F(Drops, EveryShippedTableIsSpreadInFull) {
    driver.Start();
    for (const DropObject* drop : GetEngine().assets.All<DropObject>()) {
        for (std::uint64_t seed = 0; seed < 500; ++seed) {
            // A new log for each seed ties a message to the seed that caused it. The pool itself
            // is not looked at: an empty log is the sign that the spreading worked.
            const CapturedLog log;
            Random random(seed);
            drop->BuildPool(random);
            ASSERT_EQ(log.Text(), "") << drop->name << ", seed " << seed;
        }
    }
}

}  // namespace

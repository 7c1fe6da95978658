// Visitors, pooled cars, quests, trips, boosts and rewards come and go all day; nothing they leave behind piles up.

#include <map>
#include <set>

#include "drive/late_game.h"
#include "engine/controls/controls.h"
#include "support/test_support.h"

namespace {

/// The kinds whose number follows what is under way at the moment: a car on its way in or out, a reward not yet
/// collected, a save being written. No entity is of two of them, and of none are there ever more than a few.
const std::set<std::string> passing = {"CollectorComponent", "RewardComponent", "SnapshotComponent"};
constexpr int few = 12;

class Day : public GameTest {
protected:
    /// The number of entities of each kind and in all, without the passing kinds, and of scene objects.
    std::map<std::string, int> Census() {
        std::map<std::string, int> census;
        int entities = std::stoi(Script("count *"));
        for (const ComponentTypeEntry& entry : ComponentTypeRegistry::Entries()) {
            const std::string name(entry.Name());
            const int count = std::stoi(Script("count " + name));
            if (passing.contains(name)) {
                entities -= count;
                EXPECT_LE(count, few) << name;
            } else if (entry.type->marks.Has(Marks::IdentifierMainComponent) && count > 0) {
                census[name] = count;
            }
        }
        census["entities"] = entities;
        census["scene objects"] = SceneObjects(GetEngine().scene.Root());
        return census;
    }

    /// A dialog's list of rewards keeps the tiles of the last showing until its next one.
    static int SceneObjects(const SceneObject& object) {
        if (object.Name() == "rewards" && object.GetBehaviour<ChildList>()) return 1;
        int count = 1;
        for (const auto& child : object.Children()) count += SceneObjects(*child);
        return count;
    }

    /// A sensible player, who taps every visitor and collects every reward, plays a late game for an hour to warm up,
    /// and then for `hours` more.
    void ExpectNothingPilesUp(double hours) {
        driver.Start();
        SkipToLateGame(driver);
        Script("play 3600 0.3333");
        const std::map<std::string, int> before = Census();
        Script(fmt::format("play {} 0.3333", hours * 3600));
        const std::map<std::string, int> after = Census();
        std::map<std::string, int> grown = after;
        for (const auto& [kind, count] : before) grown[kind] -= count;
        std::erase_if(grown, [](const auto& kind) { return kind.second == 0; });
        EXPECT_THAT(grown, testing::IsEmpty()) << "kinds whose number changed";
    }
};

TEST_F(Day, AnHourOfPlayLeavesTheNumberOfEntitiesAndSceneObjectsWhereItWas) {
    ExpectNothingPilesUp(1);
}

// A whole day takes minutes: tencities-tests --gtest_also_run_disabled_tests --gtest_filter='Day.*'
TEST_F(Day, DISABLED_ADayOfPlayLeavesTheNumberOfEntitiesAndSceneObjectsWhereItWas) {
    ExpectNothingPilesUp(24);
}

}  // namespace

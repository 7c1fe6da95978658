// Saves of the real game with everything in it.

#include "drive/late_game.h"

#include <nlohmann/json.hpp>

#include "core/helpers/array_extensions.h"
#include "engine/reflect/json.h"
#include "persistence/save/save_fixture.h"

namespace {

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    return text.replace(text.find(from), from.size(), to);
}

void CollectLeaves(Json& json, std::vector<Json*>& leaves) {
    if (!json.is_structured()) return leaves.push_back(&json);
    for (Json& child : json) CollectLeaves(child, leaves);
}

/// Damages a save so that it stays JSON, which gets the damage past the parser and into the game.
class Vandal {
public:
    explicit Vandal(std::uint64_t seed) : random(seed) {}

    std::string Damage(const std::string& text, int blows) {
        SaveSnapshot save = FromSaveText(text);
        entities.assign(save.snapshot.world.entities.begin(), save.snapshot.world.entities.end());
        for (int blow = 0; blow < blows; ++blow) Strike();
        save.snapshot.world.entities = entities;
        return ToSaveText(save, {});
    }

private:
    template <class T>
    auto AnyOf(std::vector<T>& list) {
        return list.begin() + random.Range(0, static_cast<int>(list.size()));
    }

    void Strike() {
        const auto entity = AnyOf(entities);
        const SaveEntity other = *AnyOf(entities);
        if (entity->components.empty() || other.components.empty()) return;
        const auto component = AnyOf(entity->components);
        switch (random.Range(0, 12)) {
            case 0: entities.erase(entity); break;
            case 1: entities.push_back(other); break;
            case 2: entity->components.erase(component); break;
            case 3: entity->components.push_back(RandomElement(other.components, random)); break;
            case 4: component->typeIndex += random.Range(-3, 4); break;
            case 5: component->value = "{}"; break;
            default: ReplaceAField(component->value);
        }
    }

    void ReplaceAField(std::string& value) {
        static const Json hostile = ParseJson(R"([0, -1, -2, 3, 1000, 2147483647, -2147483648, 1e-300, 1e30, 1e308,
            -1e308, "NaN", "Infinity", "-Infinity", null, true, "", "9999-12-31T23:59:59", "-9999999.00:00:00",
            "9999999.00:00:00"])");
        Json fields = ParseJson(value);
        std::vector<Json*> leaves;
        CollectLeaves(fields, leaves);
        if (!leaves.empty()) **AnyOf(leaves) = RandomElement(hostile, random);
        value = fields.dump();
    }

    Random random;
    std::vector<SaveEntity> entities;
};

class LateSave : public SaveTest {
protected:
    LateSave() {
        driver.Start();
        SkipToLateGame(driver);
    }

    /// The game starts from `text`, plays, and leaves a save that it starts from again.
    void ExpectToSurvive(const std::string& text) {
        PlantSave(text);
        driver.Start();
        driver.Run(6, 0.3);
        Script("away 7200\nrun 0.1\nquit\nstart\nkill");
    }

    std::string QuitAndReadSave() {
        driver.Quit();
        return Store().GetString("save");
    }
};

TEST_F(LateSave, FiveRestartsChangeNoLevelAndNoEntityCount) {
    // Entities that are never saved, such as snapshots, come and go.
    const auto census = [this] {
        const int saved = std::stoi(Script("count *")) - std::stoi(Script("count UnSavableEntityComponent"));
        return fmt::format("{}\n{}", saved,
                           Script("get * LevelComponent\ncount LockComponent\nget * DiamondsComponent"));
    };
    Script("run 1");
    const std::string before = census();
    ASSERT_THAT(before, testing::HasSubstr(R"("levelIndex":150)"));
    std::optional<std::string> everything;
    for (int restart = 0; restart < 5; ++restart) {
        Script("quit\nstart");
        EXPECT_EQ(census(), before);
        EXPECT_EQ(Script("count *"), everything.value_or(Script("count *")));
        everything = Script("count *");
    }
    EXPECT_FALSE(Store().HasKey("save.damaged-1")) << "the game's own save was taken for damaged";
}

// Renaming or removing a component is part of a release: each built building carries one whose type is gone.
TEST_F(LateSave, AComponentOfATypeThatIsGoneIsLeftOutAndTheRestRestored) {
    const std::string census = "count BuildedState+CellPositionComponent\ncount BuildingBuffRefEntityComponent";
    const std::string before = Script(census);
    ASSERT_EQ(before, "24\n24");
    const std::string text = QuitAndReadSave();
    const CapturedLog log;
    ExpectToSurvive(Replaced(text, "Components.BuffedState", "Components.RetiredBuffState"));
    driver.Start();
    EXPECT_EQ(Script(census), before);
    EXPECT_FALSE(Store().HasKey("save.damaged-1"));
    const std::string logged = log.Text();
    const std::string line = "There is no type Components.RetiredBuffState";
    EXPECT_THAT(logged, testing::HasSubstr(line));
    EXPECT_EQ(logged.find(line), logged.rfind(line)) << "logged once for all 24 buildings";
}

// Each repeat does other damage. For a long run: tencities-tests --gtest_filter='*Damage*Start' --gtest_repeat=100
TEST_F(LateSave, NoDamageBreaksTheStart) {
    static std::uint64_t seed = 0;
    const std::string sound = QuitAndReadSave();
    for (int round = 0; round < 16; ++round) {
        Random random(++seed);
        const auto place = [&] { return static_cast<std::size_t>(random.Range(0, static_cast<int>(sound.size()))); };
        std::string text = sound;
        if (round == 0) {
            text.resize(place());
        } else if (round < 4) {
            text[place()] ^= static_cast<char>(1 << random.Range(0, 8));
        } else {
            text = Vandal(seed).Damage(sound, round * round * 2);
        }
        ASSERT_NO_THROW(ExpectToSurvive(text)) << "seed " << seed;
    }
}

}  // namespace

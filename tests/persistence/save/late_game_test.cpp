// Saves of the real game with everything in it.

#include "drive/late_game.h"

#include <nlohmann/json.hpp>

#include "core/helpers/array_extensions.h"
#include "economy/trading/components.h"
#include "engine/reflect/json.h"
#include "persistence/save/save_fixture.h"

namespace {

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    return text.replace(text.find(from), from.size(), to);
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    for (std::size_t begin = 0, end = 0; end != std::string::npos; begin = end + 1) {
        end = text.find(separator, begin);
        parts.push_back(text.substr(begin, end == std::string::npos ? end : end - begin));
    }
    return parts;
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
    const std::string text = Replaced(QuitAndReadSave(), "Components.BuffedState", "Components.RetiredBuffState");
    const CapturedLog log;
    ExpectToSurvive(text);
    driver.Start();
    EXPECT_EQ(Script(census), before);
    EXPECT_EQ(Store().GetString("save.damaged-1"), text) << "kept aside, so that a release gone wrong can be undone";
    EXPECT_FALSE(Store().HasKey("save.damaged-2")) << "kept once, and not again at the starts after";
    const std::string logged = log.Text();
    const std::string line = "There is no type Components.RetiredBuffState";
    EXPECT_THAT(logged, testing::HasSubstr(line));
    EXPECT_EQ(logged.find(line), logged.rfind(line)) << "logged once for all 24 buildings";
}

// A release that retires a type by which entities are told apart: what is left of each saved entity is restored into
// the one entity of the presets that it can only be, and otherwise left out. It never stands beside one as its twin
// (a second global entity took the saved money), nor without a part that its kind has (a building's entry in the
// builder without its tag stopped the game).
TEST_F(LateSave, AnEntityThatLostWhatIdentifiedItIsRestoredWhereItCanOnlyBeOrLeftOut) {
    const std::string sound = QuitAndReadSave();
    std::string census;
    const SaveSnapshot save = FromSaveText(sound);
    for (const std::string& name : *save.snapshot.types.types) {
        const ComponentTypeEntry* entry = ComponentTypeRegistry::FindByFullName(name);
        if (entry->type->marks.Has(Marks::IdentifierMainComponent)) census += fmt::format("count {}\n", entry->Name());
    }
    census += "count *";
    driver.Start();
    const auto counts = [&] {
        std::vector<int> numbers;
        for (const std::string& line : Split(Script(census), '\n')) numbers.push_back(std::stoi(line));
        numbers.back() -= std::stoi(Script("count UnSavableEntityComponent"));
        return numbers;
    };
    const std::vector<int> before = counts();
    const struct {
        const char* type;
        /// Prints what is restored in full.
        std::string kept;
    } cases[] = {
        {"GlobalComponent", "get GlobalComponent MoneyComponent\nget MoneyComponent DiamondsComponent"},
        {"TradingCityComponent", "get TradingCityTypeIdentifierComponent+FactoryBoughtState LevelComponent"},
        {"FactoryComponent", "get FactoryComponent LevelComponent"},
        {"BuildingTagComponent", ""},
        {"CellPositionComponent", ""},
        {"TradingCityTypeIdentifierComponent", ""},
        {"IndexComponent", ""},
    };
    for (const auto& [type, kept] : cases) {
        SCOPED_TRACE(type);
        const std::string whole = kept.empty() ? "" : Script(kept);
        driver.Quit();
        const std::string name = fmt::format(R"("Components.{}")", type);
        const std::string text = Replaced(sound, name, fmt::format(R"("Components.Retired{}")", type));
        PlantSave(text);
        driver.Start();
        const std::vector<int> after = counts();
        for (std::size_t index = 0; index < before.size(); ++index) {
            EXPECT_LE(after[index], before[index]) << Split(census, '\n')[index];
        }
        if (!kept.empty()) {
            EXPECT_EQ(Script(kept), whole);
        }
        EXPECT_NO_THROW(Script("play 10"));
        EXPECT_EQ(Store().GetString("save.damaged-1"), text);
        Script("quit\nstart");
        const std::vector<int> again = counts();
        EXPECT_TRUE(std::equal(after.begin(), after.end() - 1, again.begin())) << "no kind gains or loses entities";
        EXPECT_FALSE(Store().HasKey("save.damaged-2"));
        driver.Quit();
        PlantSave(sound);
        driver.Start();
    }
}

/// Adds a copy of the first saved entity that holds a component of that type, as a careless hand would.
std::string WithTwin(const std::string& text, std::string_view type) {
    SaveSnapshot save = FromSaveText(text);
    const auto& names = *save.snapshot.types.types;
    const int index = static_cast<int>(std::ranges::find(names, fmt::format("Components.{}", type)) - names.begin());
    std::vector<SaveEntity> entities(save.snapshot.world.entities.begin(), save.snapshot.world.entities.end());
    const auto holds = [index](const SaveEntity& entity) {
        return std::ranges::any_of(entity.components,
                                   [index](const SaveComponent& part) { return part.typeIndex == index; });
    };
    entities.push_back(*std::ranges::find_if(entities, holds));
    save.snapshot.world.entities = entities;
    return ToSaveText(save, {});
}

/// Extra entities that hold nothing but a part of the wallet.
std::string WithStrays(const std::string& text, int count) {
    SaveSnapshot save = FromSaveText(text);
    const int index = save.snapshot.types.GetType(componentType<DiamondsComponent>);
    std::vector<SaveEntity> entities(save.snapshot.world.entities.begin(), save.snapshot.world.entities.end());
    entities.insert(entities.end(), count, SaveEntity{{{index, R"({"diamonds":5})"}}});
    save.snapshot.world.entities = entities;
    return ToSaveText(save, {});
}

// Whatever a load leaves out of a sound save, in any feature, is gone from the next save: the text is kept aside
// first, once, and the log says what was left out. The town lost every building this way, with a log line only.
TEST_F(LateSave, WhateverALoadLeavesOutKeepsTheTextAsideOnce) {
    const struct {
        const char* what;
        /// Driver lines that damage the game before it saves, and what is then done to the text.
        const char* damage;
        std::function<std::string(const std::string&)> edit;
        const char* logged;
        /// Prints what comes back.
        const char* check;
        const char* restored;
    } cases[] = {
        {"a building's tag",
         R"(set BuildedState BuildingTagComponent {"value":"parkRenamed"})",
         {},
         R"(the saved building "parkRenamed" is left out: its tag is unknown)",
         "count BuildedState",
         "0"},
        {"a building's cell",
         R"(set BuildedState CellPositionComponent {"position":{"x":300,"y":2}})",
         {},
         "is left out: its cells do not exist",
         "count BuildedState",
         "0"},
        {"a building's expansion",
         R"(set BuildedState IndexComponent {"index":99})",
         {},
         "is left out: its cells do not exist",
         "count BuildedState",
         "0"},
        {"a twin of a building", "", [](const std::string& text) { return WithTwin(text, "BuildedState"); },
         "is left out: another building stands on its cells", "count BuildedState", "24"},
        {"a catalogue building of a renamed tag",
         R"(set BuildingComponent+BuildingTagComponent{"value":"park"} BuildingTagComponent {"value":"parkRenamed"})",
         {},
         "A saved BuildingComponent matches no entity of the presets",
         "count BuildingComponent\ncount BuildingComponent+BuildingBuffComponent",
         "20\n20"},
        {"entities of a part of the wallet", "", [](const std::string& text) { return WithStrays(text, 2000); },
         "A saved entity of DiamondsComponent matches no entity of the presets", "count DiamondsComponent", "1"},
        {"a buff of no building",
         R"(set BuffTypeComponent+BuildingTagComponent BuildingTagComponent {"value":"gone"})",
         {},
         R"(the saved buff "gone" of no building is left out)",
         R"(count BuffTypeComponent+BuildingTagComponent{"value":"parkGone"})",
         "0"},
        {"the town's level",
         R"(set ExpansionComponent+SlotsAmountComponent LevelComponent {"levelIndex":2})",
         {},
         "the town's saved level 2 is left out",
         "get ExpansionComponent+SlotsAmountComponent LevelComponent",
         R"({"levelIndex":5,"implementationLevelIndex":0,"maxLevel":5})"},
        {"a daily pack",
         R"(set DailyPacksManagerComponent DailyPackIndexComponent {"index":99})",
         {},
         "the saved daily pack 99 is left out",
         "count DailyPacksManagerComponent",
         "1"},
    };
    for (const auto& [what, damage, edit, logged, check, restored] : cases) {
        SCOPED_TRACE(what);
        if (!driver.IsRunning()) driver.Start();
        SkipToLateGame(driver);
        std::cerr << "DEBUG " << what << " "
                  << Script("count BuffTypeComponent\ncount BuildedState\nget BuildedState BuildingTagComponent")
                  << "\n";
        if (*damage) Script(damage);
        std::string text = QuitAndReadSave();
        if (edit) text = edit(text);
        PlantSave(text);
        const CapturedLog log;
        driver.Start();
        EXPECT_EQ(Script(check), restored);
        EXPECT_EQ(Store().GetString("save.damaged-1"), text);
        EXPECT_THAT(log.Text(), testing::HasSubstr(logged));
        EXPECT_NO_THROW(Script("play 30\nquit\nstart"));
        EXPECT_FALSE(Store().HasKey("save.damaged-2")) << "kept once, and nothing left out after";
    }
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

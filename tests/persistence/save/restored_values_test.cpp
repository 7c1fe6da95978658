#include <fmt/format.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/reflect/json.h"
#include "entities/registry.h"
#include "persistence/save/save_fixture.h"

namespace {

class RestoredValues : public SaveTest {
protected:
    /// The game's own save of a new game, taken once the first city is bought, with one field of the first component of
    /// `type` on an entity that also holds `beside` set to `value`.
    std::string SaveWith(std::string_view type, std::string_view beside, std::string_view field, const Json& value) {
        if (sound.empty()) {
            Script("start\ntap WorldLabels/Factory1/lockState/buyButton\ntap BuyFactoryModal/buyButton\nrun 1\nquit");
            sound = Store().GetString("save");
        }
        Json save = ParseJson(sound);
        const Json& names = save["snapshot"]["types"]["types"];
        const auto named = [&](const Json& component, std::string_view name) {
            return names[component["typeIndex"].get<std::size_t>()].get<std::string>() ==
                   "Components." + std::string(name);
        };
        for (Json& entity : save["snapshot"]["world"]["entities"]) {
            Json& components = entity["components"];
            if (std::ranges::none_of(components, [&](const Json& component) { return named(component, beside); })) {
                continue;
            }
            for (Json& component : components) {
                if (!named(component, type)) continue;
                Json fields = ParseJson(component["value"].get<std::string>());
                fields[std::string(field)] = value;
                component["value"] = fields.dump();
                return save.dump();
            }
        }
        ADD_FAILURE() << "no " << type << " beside " << beside;
        return sound;
    }

    void StartFrom(const std::string& text) {
        if (driver.IsRunning()) driver.Kill();
        PlantSave(text);
        driver.Start();
    }

    std::string sound;
};

constexpr int largest = std::numeric_limits<int>::max();
constexpr int least = std::numeric_limits<int>::min();

// Each of these indexed a table, or was a count that the game steps on or divides by: a research level of -1 priced
// its next step at 0 and then stopped the game with a range error, a stage beyond the last did the same on the next
// raise, and a count of sub-levels of 0 made a price of no number.
TEST_F(RestoredValues, AnIndexOrACountComesBackWithinItsTable) {
    const struct {
        const char* type;
        const char* beside;
        const char* field;
        Json saved;
        const char* query;
        const char* restored;
    } cases[] = {
        {"ResearchCargoComponent", "ResearchCostLevelsComponent", "currentLevel", -1,
         R"(ResearchCargoComponent+TradingCityTypeIdentifierComponent{"type":1} ResearchCargoComponent)",
         R"({"subLevelsCount":5,"currentSubLevel":0,"currentLevel":0})"},
        // Eleven prices: the last index is 10.
        {"ResearchCargoComponent", "ResearchCostLevelsComponent", "currentLevel", largest,
         R"(ResearchCargoComponent+TradingCityTypeIdentifierComponent{"type":1} ResearchCargoComponent)",
         R"({"subLevelsCount":5,"currentSubLevel":0,"currentLevel":10})"},
        {"ResearchCargoComponent", "ResearchCostLevelsComponent", "currentSubLevel", largest,
         R"(ResearchCargoComponent+TradingCityTypeIdentifierComponent{"type":1} ResearchCargoComponent)",
         R"({"subLevelsCount":5,"currentSubLevel":5,"currentLevel":0})"},
        {"ResearchCargoComponent", "ResearchCostLevelsComponent", "subLevelsCount", 0,
         R"(ResearchCargoComponent+TradingCityTypeIdentifierComponent{"type":1} ResearchCargoComponent)",
         R"({"subLevelsCount":5,"currentSubLevel":0,"currentLevel":0})"},
        // Three stages: 3 is the finished project, and nothing lies beyond.
        {"SPStageComponent", "SPComponent", "stageNumber", largest, "SPComponent SPStageComponent",
         R"({"stageNumber":3})"},
        {"SPStageComponent", "SPComponent", "stageNumber", -1, "SPComponent SPStageComponent", R"({"stageNumber":0})"},
        {"ManagersInfoComponent", "ManagersComponent", "lastId", -1, "ManagersComponent ManagersInfoComponent",
         R"({"cost":600.0,"lastId":0})"},
        {"CostIntComponent", "LootBoxComponent", "value", least, "LootBoxComponent CostIntComponent",
         R"({"value":25})"},
        {"QuestAmountPerSystem", "QuestComponent", "amount", 0,
         R"(QuestComponent+QuestTypeComponent{"type":2} QuestAmountPerSystem)", R"({"amount":3})"},
    };
    for (const auto& [type, beside, field, saved, query, restored] : cases) {
        SCOPED_TRACE(fmt::format("{}.{} = {}", type, field, saved.dump()));
        const std::string text = SaveWith(type, beside, field, saved);
        StartFrom(text);
        EXPECT_EQ(Script(fmt::format("get {}", query)), restored);
        EXPECT_TRUE(Store().GetString("save.damaged-1") == text) << "the damaged save is not kept";
        Script("play 30\nquit\nstart");
        EXPECT_FALSE(Store().HasKey("save.damaged-2")) << "the game's own save taken for damaged";
    }
}

// The fault as a player met it: the research screen showed a price of 0, and the fifth tap stopped the game.
TEST_F(RestoredValues, AResearchLevelBelowItsTableIsPricedAndRaisedAsTheFirst) {
    StartFrom(SaveWith("ResearchCargoComponent", "ResearchCostLevelsComponent", "currentLevel", -1));
    Script(R"(set GlobalComponent ResearchPointComponent {"researchPoint":1000}
set GlobalComponent ResearchPointChangedEvent {}
tap MainMenuScreen/bottomButtons/researchButton)");
    // The first level's price, 10 points, in its five steps.
    EXPECT_EQ(Script("text ResearchScreen/cargo/flour/upgradeButton/defaultState/text"), "2");
    for (int tap = 0; tap < 5; ++tap) Script("tap ResearchScreen/cargo/flour/upgradeButton\nrun 0.2");
    EXPECT_EQ(Script("state ResearchUpgradeModal"), "shown");
    EXPECT_EQ(
        Script(R"(get ResearchCargoComponent+TradingCityTypeIdentifierComponent{"type":1} ResearchCargoComponent)"),
        R"({"subLevelsCount":5,"currentSubLevel":0,"currentLevel":1})");
}

// A counter at the largest int went round to the least: an identifier below zero, a stage that indexed its table at
// -2147483648, a sub-level that never reached its count. It stays at the largest.
TEST_F(RestoredValues, ACounterThatTheGameStepsOnStaysAtTheLargest) {
    const struct {
        const char* prepare;
        const char* query;
        const char* after;
    } cases[] = {
        {R"(set GlobalComponent MoneyComponent {"money":1e12}
set ManagersComponent ManagersInfoComponent {"lastId":2147483647}
set ManagersComponent ManagerGenerateEvent {"tradingCityType":"City1"})",
         "ManagersComponent ManagersInfoComponent", R"("lastId":2147483647)"},
        {R"(set SPComponent SPStageComponent {"stageNumber":2147483647}
set SPComponent LevelComponent {"levelIndex":0,"maxLevel":1}
set SPComponent SPUpgradeRequestEvent {})",
         "SPComponent SPStageComponent", R"({"stageNumber":2147483647})"},
        {R"(set GlobalComponent SPCurrencyComponent {"amount":1000000}
set SPBuffComponent LevelComponent {"levelIndex":2147483647,"maxLevel":0}
set SPBuffComponent SPBuffUpgradedEvent {})",
         "SPBuffComponent LevelComponent", R"("levelIndex":2147483647)"},
        {R"(set GlobalComponent ResearchPointComponent {"researchPoint":1000}
set ResearchCargoComponent+TradingCityTypeIdentifierComponent{"type":1} ResearchCargoComponent {"currentSubLevel":2147483647}
set ResearchCargoComponent+TradingCityTypeIdentifierComponent{"type":1} UpgradeResearchCargoEvent {})",
         R"(ResearchCargoComponent+TradingCityTypeIdentifierComponent{"type":1} ResearchCargoComponent)",
         R"({"subLevelsCount":5,"currentSubLevel":0,"currentLevel":1})"},
    };
    for (const auto& [prepare, query, after] : cases) {
        SCOPED_TRACE(prepare);
        if (driver.IsRunning()) driver.Kill();
        Store().DeleteAll();
        Script("start");
        Script(prepare);
        Script("run 0.5");
        EXPECT_THAT(Script(fmt::format("get {}", query)), testing::HasSubstr(after));
    }
}

// A bound that names another component is found by its name alone, so a misspelt one would hold nothing.
TEST(FieldBounds, EveryBoundNamesAFieldThatHoldsACount) {
    for (const ComponentTypeEntry& entry : ComponentTypeRegistry::Entries()) {
        for (const FieldInfo& field : entry.fields().fields) {
            const std::string_view bound = field.range.atMost;
            if (bound.empty()) continue;
            SCOPED_TRACE(fmt::format("{}.{}: {}", entry.Name(), field.name, bound));
            const std::size_t dot = bound.find('.');
            const TypeInfo* owner = &entry.fields();
            if (dot != std::string_view::npos) {
                const ComponentTypeEntry* other = ComponentTypeRegistry::FindByName(bound.substr(0, dot));
                ASSERT_NE(other, nullptr);
                owner = &other->fields();
            }
            const FieldInfo* count = owner->FindField(dot == std::string_view::npos ? bound : bound.substr(dot + 1));
            ASSERT_NE(count, nullptr);
            const TypeKind kind = count->type().kind;
            EXPECT_TRUE(kind == TypeKind::Int || kind == TypeKind::Double || kind == TypeKind::Float ||
                        kind == TypeKind::List || kind == TypeKind::Map);
        }
    }
}

}  // namespace

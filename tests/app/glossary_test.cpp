// One name for each thing in each language. A name that the game has given up for another must not come back in any
// text, and a screen that a button of the main menu opens is titled as that button says.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "engine/base/files.h"
#include "platform/local/home.h"

namespace {

/// Every text by key, in each language.
std::map<std::string, std::map<std::string, std::string>> ReadTexts() {
    std::map<std::string, std::map<std::string, std::string>> texts;
    for (const auto& file : std::filesystem::directory_iterator(FindDataFolder() / "text")) {
        const auto json = nlohmann::json::parse(ReadFile(file.path()), nullptr, true, /*ignore_comments=*/true);
        for (const auto& [key, languages] : json.items()) {
            for (const auto& [language, text] : languages.items()) texts[key][language] = text.get<std::string>();
        }
    }
    return texts;
}

TEST(Glossary, NoTextUsesANameThatTheGameHasGivenUp) {
    const struct {
        const char* language;
        const char* givenUp;
        const char* name;
    } names[] = {
        // A city's factory is a factory; only its own name says what it makes.
        {"en", R"(\b[Mm]ills?\b)", "factory"},
        {"en", R"(\b[Ss]awmills?\b)", "factory"},
        {"ru", "[Мм]ельниц", "фабрика"},
        {"ru", "[Лл]есопилк", "фабрика"},
        // The cars that bring coins to the car park.
        {"en", R"(\b[Vv]ans?\b)", "cars"},
        {"ru", "[Фф]ургон", "машины"},
        {"en", R"([Bb]usiness trips?)", "trips"},
        {"ru", "[Кк]омандировк", "поездки"},
        {"en", R"([Ss]ales manager)", "manager"},
        // The player's own town, whose button and screen are "Town".
        {"en", R"([Hh]ome town)", "town"},
        {"ru", "[Рр]одн(ой|ого|ом) город", "городок"},
        {"ru", "[Ии]сследовани", "наука"},
    };
    std::vector<std::regex> patterns;
    for (const auto& entry : names) patterns.emplace_back(entry.givenUp);
    const auto texts = ReadTexts();
    ASSERT_FALSE(texts.empty());
    for (const auto& [key, languages] : texts) {
        // The factories' own names and the names of people and places are names, not words for a thing.
        if (key.starts_with("factory.") || key.starts_with("city.") || key.starts_with("name.")) continue;
        for (std::size_t index = 0; index < std::size(names); ++index) {
            const auto found = languages.find(names[index].language);
            if (found == languages.end()) continue;
            EXPECT_FALSE(std::regex_search(found->second, patterns[index]))
                << key << " (" << names[index].language << "): \"" << found->second << "\" should say "
                << names[index].name;
        }
    }
}

TEST(Glossary, AScreenIsTitledAsTheMenuButtonThatOpensIt) {
    const auto texts = ReadTexts();
    for (const auto& [button, title] : {std::pair{"menu.builder", "builder.title"},
                                        {"menu.research", "research.title"},
                                        {"menu.trips", "trips.title"},
                                        {"menu.shop", "shop.title"}}) {
        ASSERT_TRUE(texts.contains(button) && texts.contains(title)) << button;
        EXPECT_EQ(texts.at(button), texts.at(title)) << button << " and " << title;
    }
}

}  // namespace

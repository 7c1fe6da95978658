#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

/// Every text that the player reads, by key, in each language.
class Phrases {
public:
    static constexpr std::array<std::string_view, 2> languages = {"en", "ru"};

    /// Adds the phrases of one file: `{ "key": { "en": "...", "ru": "..." } }`. Throws `DataError` for a repeated
    /// key, a missing translation, or translations that differ in their placeholders.
    void Load(std::string_view file, std::string_view json);
    /// Loads every file of `dataFolder`/text, as `Load` does.
    void LoadFolder(const std::filesystem::path& dataFolder);

    /// Any code but those of `languages` selects the first of them.
    void SetLanguage(std::string_view code);
    std::string_view Language() const { return languages[language]; }

    /// The text in the current language, or null.
    const std::string* Find(std::string_view key) const;

private:
    std::map<std::string, std::array<std::string, languages.size()>, std::less<>> texts;
    std::size_t language = 0;
};

/*
 * Reads tables of phrases from JSON into one map shared by all loaded files, and looks them up in
 * the selected language. Load stores texts while it checks them, so a throw leaves a partly filled
 * map behind; ReadPhrases then drops the whole object. The language is an index into each entry,
 * so it can change without loading again.
 */
#include "engine/text/phrases.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/base/errors.h"
#include "engine/data/assets.h"
#include "engine/reflect/json.h"

namespace {

// Gathers the first digit after each opening brace. Being a set, it ignores order and repetition,
// so "{0} of {1}" matches "{1}: {0}".
std::set<char> Placeholders(std::string_view text) {
    std::set<char> indexes;
    for (std::size_t at = 1; at < text.size(); ++at) {
        if (text[at - 1] == '{' && std::isdigit(static_cast<unsigned char>(text[at]))) indexes.insert(text[at]);
    }
    return indexes;
}

// The room between a caption and what fills its placeholder, an icon or a word, is one blank; more is the skin's to
// give, since the same phrase may take either.
bool HasTwoBlanksInARow(std::string_view text) {
    constexpr std::string_view noBreak = "\u00a0";
    for (std::size_t at = 0; at < text.size();) {
        // A no-break space takes more than one byte in UTF-8, hence the step by its size. A plain
        // space next to a no-break one also counts as two blanks.
        const std::size_t blank = text[at] == ' ' ? 1 : text.substr(at).starts_with(noBreak) ? noBreak.size() : 0;
        if (blank == 0) {
            ++at;
            continue;
        }
        at += blank;
        if (at < text.size() && (text[at] == ' ' || text.substr(at).starts_with(noBreak))) return true;
    }
    return false;
}

}  // namespace

void Phrases::Load(std::string_view file, std::string_view json) {
    const Json table = ParseJson(json, file);
    if (!table.is_object()) throw DataError(file, "", "expected an object of phrases");
    for (const auto& [key, translations] : table.items()) {
        const auto [entry, isNew] = texts.try_emplace(key);
        if (!isNew) throw DataError(file, key, "another file already has this phrase");
        for (std::size_t index = 0; index < languages.size(); ++index) {
            const auto text = translations.find(std::string(languages[index]));
            // The order matters: get_ref throws its own error on a value that is not a string, so
            // the type is checked first.
            if (text == translations.end() || !text->is_string() || text->get_ref<const std::string&>().empty()) {
                throw DataError(file, key, fmt::format("no \"{}\" text", languages[index]));
            }
            entry->second[index] = text->get<std::string>();
            // The first language is stored in the first round, so it is there for the later ones
            // to be compared with.
            if (Placeholders(entry->second[index]) != Placeholders(entry->second[0])) {
                throw DataError(file, key, "the translations differ in their placeholders");
            }
            if (HasTwoBlanksInARow(entry->second[index])) {
                throw DataError(file, key, fmt::format("the \"{}\" text has two blanks in a row", languages[index]));
            }
        }
        // Every known language has been found by now, so a different count can only mean extra
        // entries.
        if (translations.size() != languages.size()) throw DataError(file, key, "unknown language");
    }
}

void Phrases::LoadFolder(const std::filesystem::path& dataFolder) {
    ForEachDataFile(dataFolder, "text", [this](const auto& file, const auto& text) { Load(file, text); });
}

void Phrases::SetLanguage(std::string_view code) {
    // An unknown code gives the index one past the end, which the remainder turns into 0.
    language = static_cast<std::size_t>(std::ranges::find(languages, code) - languages.begin()) % languages.size();
}

// The pointer leads into the map and keeps to the language of this call; a later SetLanguage does
// not redirect it.
const std::string* Phrases::Find(std::string_view key) const {
    const auto entry = texts.find(key);
    return entry == texts.end() ? nullptr : &entry->second[language];
}

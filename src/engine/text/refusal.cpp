/*
 * Carries a failure as a phrase key with arguments, and puts it into words only when it is told.
 * Explain tries the refusal's own phrase, then a general one, and lastly the raw `what()`.
 * ReadPhrases supplies the phrases and returns none at all if any file fails to load.
 */
#include "engine/text/refusal.h"

#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/text/format.h"

namespace {

std::string Named(const std::string& key, const std::vector<Refusal::Argument>& arguments) {
    std::string text = key;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        text += (index == 0 ? ": " : ", ") + arguments[index].text;
    }
    return text;
}

}  // namespace

// The base class is initialised before the members, so Named reads both parameters before they are
// moved from.
Refusal::Refusal(std::string key, std::vector<Argument> arguments)
    : std::runtime_error(Named(key, arguments)), key(std::move(key)), arguments(std::move(arguments)) {}

std::optional<std::string> Refusal::Text(const Phrases& phrases) const {
    const std::string* pattern = phrases.Find(key);
    if (!pattern) return std::nullopt;
    std::vector<FormatArgument> values;
    for (const Argument& argument : arguments) {
        const std::string* phrase = argument.isKey ? phrases.Find(argument.text) : &argument.text;
        if (!phrase) return std::nullopt;
        // Only a view is kept. The string belongs to `phrases` or to this refusal, and both
        // outlast the call to FormatList.
        values.emplace_back(std::string_view(*phrase));
    }
    return FormatList(*pattern, values);
}

std::string Explain(const std::exception& error, const std::optional<Phrases>& phrases) {
    if (!phrases) return error.what();
    const auto* refusal = dynamic_cast<const Refusal*>(&error);
    if (refusal) {
        // A refusal that lacks a phrase falls through, and is logged and told like any other
        // error.
        if (std::optional<std::string> text = refusal->Text(*phrases)) return *std::move(text);
    }
    // Anything else is a fault that the player can do nothing about but start again, and its words are the log's.
    Log::Error("{}", error.what());
    if (const std::string* text = phrases->Find("refusal.unexpected")) return *text;
    return error.what();
}

std::optional<Phrases> ReadPhrases(const std::filesystem::path& dataFolder, std::string_view language) {
    Phrases phrases;
    try {
        phrases.LoadFolder(dataFolder);
    } catch (const std::exception& error) {
        Log::Warning("The texts cannot be read: {}", error.what());
        return std::nullopt;
    }
    phrases.SetLanguage(language);
    return phrases;
}

#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/phrases.h"

/// Why the game cannot start or go on, for the player to read in their language: the key of a phrase and the values
/// of its placeholders, put into words by the program that tells it. `what()` names the key and the values, for a log
/// that has no phrases.
class Refusal : public std::runtime_error {
public:
    /// The value of one placeholder: shown as it stands or, when `isKey`, as that phrase.
    struct Argument {
        std::string text;
        bool isKey = false;

        bool operator==(const Argument&) const = default;
    };

    explicit Refusal(std::string key, std::vector<Argument> arguments = {});

    const std::string& Key() const { return key; }
    const std::vector<Argument>& Arguments() const { return arguments; }

    /// In the language of `phrases`, or null when they lack one of its keys.
    std::optional<std::string> Text(const Phrases& phrases) const;

private:
    std::string key;
    std::vector<Argument> arguments;
};

/// What `error` tells the player: a refusal in the language of `phrases`, and anything else as the phrases' sentence
/// for a fault of the game's own, with `what()` in the log. Without phrases, `what()`.
std::string Explain(const std::exception& error, const std::optional<Phrases>& phrases);

/// The phrases of a data folder in one language, for telling the player something before any game exists. Null, with
/// the reason logged, when they cannot be read.
std::optional<Phrases> ReadPhrases(const std::filesystem::path& dataFolder, std::string_view language);

#pragma once

#include <optional>
#include <string_view>

#include "engine/text/unicode.h"

/// The rest of a script line, read from left to right. Whatever is missing or malformed throws.
class Arguments {
public:
    explicit Arguments(std::string_view text);

    bool AtEnd() const { return rest.empty(); }
    /// Up to the next blank that is outside braces, so a word may hold a JSON object. `what` names it in the error.
    std::string_view Word(std::string_view what);
    double Number(std::string_view what);
    double NumberOr(std::string_view what, double fallback) { return AtEnd() ? fallback : Number(what); }
    std::string_view Rest();
    void RequireEnd() const;

private:
    std::string_view rest;
};

/// The first place of one of `characters` that is outside braces and JSON strings, or the size of `text`.
std::size_t FindOutsideBraces(std::string_view text, std::string_view characters);

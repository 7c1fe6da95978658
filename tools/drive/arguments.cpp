#include "drive/arguments.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "engine/base/errors.h"

namespace {

constexpr std::string_view blanks = " \t\r\n";

}  // namespace

std::size_t FindOutsideBraces(std::string_view text, std::string_view characters) {
    int depth = 0;
    bool inString = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char character = text[at];
        if (inString) {
            if (character == '\\') ++at;
            inString = character != '"';
        } else if (depth == 0 && characters.find(character) != std::string_view::npos) {
            return at;
        } else {
            depth += (character == '{') - (character == '}');
            inString = depth > 0 && character == '"';
        }
    }
    return text.size();
}

Arguments::Arguments(std::string_view text) : rest(Trim(text)) {}

std::string_view Arguments::Word(std::string_view what) {
    Require(!AtEnd(), "{} is missing", what);
    const std::string_view word = rest.substr(0, FindOutsideBraces(rest, blanks));
    rest = Trim(rest.substr(word.size()));
    return word;
}

double Arguments::Number(std::string_view what) {
    const std::string_view word = Word(what);
    double number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    Require(error == std::errc() && end == word.data() + word.size() && std::isfinite(number),
            "{} must be a number, not \"{}\"", what, word);
    return number;
}

std::string_view Arguments::Rest() {
    return std::exchange(rest, {});
}

void Arguments::RequireEnd() const {
    Require(AtEnd(), "unexpected \"{}\"", rest);
}

/*
 * Takes the arguments of a line apart from left to right. `rest` holds what is still unread:
 * `Word` cuts the next word off its front, and the readers of numbers build on `Word` and add
 * their own limits. A word is already used up when its value is refused. `RequireEnd` comes last,
 * to reject what is left over.
 */
#include "drive/arguments.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "engine/base/errors.h"
#include "engine/time/frame_time.h"

namespace {

constexpr std::string_view blanks = " \t\r\n";

}  // namespace

// Gives the place of the first match, or the size of the text if there is none. Quotes matter only
// inside braces: in `{"a": "} x"} 5` the brace within the string does not count, so the first
// blank found is the one before the 5.
std::size_t FindOutsideBraces(std::string_view text, std::string_view characters) {
    int depth = 0;
    bool inString = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char character = text[at];
        if (inString) {
            // Skips the escaped character, so `\"` does not end the string. `character` still
            // holds the backslash, which keeps `inString` true.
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

double Arguments::Place(std::string_view what) {
    const double number = Number(what);
    Require(std::abs(number) <= mostPlace, "{} must lie within {:g} either way, not {:g}", what, mostPlace, number);
    return number;
}

void RequirePlayable(PlayTime time) {
    Require(time.seconds >= 0, "time cannot run backwards: {:g} s", time.seconds);
    // The step must be known to be above 0 before the division below.
    Require(time.step > 0 && time.step <= FrameTime::maximumDeltaTime,
            "a frame must last more than 0 s and at most 1/3 s, not {:g} s", time.step);
    Require(time.seconds / time.step <= Arguments::mostFrames,
            "{:g} s in frames of {:g} s is more than the {:.0f} frames that a line may play", time.seconds, time.step,
            Arguments::mostFrames);
}

PlayTime Arguments::Time(std::string_view what, double step) {
    const PlayTime time{Number(what), step};
    RequirePlayable(time);
    return time;
}

PlayTime Arguments::TimeAndStep(double step) {
    // The seconds are read in a statement of their own, because `AtEnd` tells whether a step
    // follows only once they are gone.
    const double seconds = Number("SECONDS");
    const PlayTime time{seconds, AtEnd() ? step : Number("STEP")};
    RequirePlayable(time);
    return time;
}

double Arguments::ClockMove(std::string_view what) {
    constexpr double secondsPerYear = 365.25 * 24 * 3600;
    const double seconds = Number(what);
    Require(std::abs(seconds) <= mostClockYears * secondsPerYear,
            "the clock moves by at most {:.0f} years at a time, not {:g} s", mostClockYears, seconds);
    return seconds;
}

int Arguments::Count(std::string_view what, int most) {
    // The word is looked up before `Number` removes it, so that the message can quote it as
    // written.
    const std::string_view word = rest.substr(0, FindOutsideBraces(rest, blanks));
    const double number = Number(what);
    // "3.0" passes as 3 and "2.5" fails. The upper limit is an int, so the cast cannot overflow.
    Require(number >= 0 && number <= most && number == std::floor(number),
            "{} must be a whole number from 0 to {}, not \"{}\"", what, most, word);
    return static_cast<int>(number);
}

std::string_view Arguments::Rest() {
    // Leaves `rest` empty, so the text handed out is not read a second time.
    return std::exchange(rest, {});
}

void Arguments::RequireEnd() const {
    Require(AtEnd(), "unexpected \"{}\"", rest);
}

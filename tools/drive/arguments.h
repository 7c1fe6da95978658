#pragma once

#include <optional>
#include <string_view>

#include "engine/text/unicode.h"

/// Game time that a line plays through, in frames of `step` seconds.
struct PlayTime {
    double seconds = 0;
    double step = 0;
};

/// Refuses a time that could not be played to its end: one below 0 s, frames that last 0 s or less or more than
/// 1/3 s, or more frames than a line may play.
void RequirePlayable(PlayTime time);

/// The rest of a script line, read from left to right. Whatever is missing or malformed throws. Every time, step
/// and count that a line takes is read here, so that no line can be given one that would never finish.
class Arguments {
public:
    /// Ten million: 46 hours of game at the default step.
    static constexpr double mostFrames = 1e7;
    /// Either way, as a player may set a device's clock back.
    static constexpr double mostClockYears = 100;

    explicit Arguments(std::string_view text);

    bool AtEnd() const { return rest.empty(); }
    /// Up to the next blank that is outside braces, so a word may hold a JSON object. `what` names it in the error.
    std::string_view Word(std::string_view what);
    /// Far beyond any window, but never more than a float can hold.
    static constexpr double mostPlace = 1e6;
    /// Any finite number.
    double Number(std::string_view what);
    /// A place on the screen or a number of wheel steps, within `mostPlace` either way.
    double Place(std::string_view what);
    /// A time that the line plays in frames of its own `step`.
    PlayTime Time(std::string_view what, double step);
    /// SECONDS [STEP]: a time that the line plays in frames of STEP, or of `step` when the line names none.
    PlayTime TimeAndStep(double step);
    /// Seconds by which the clock moves, forward or back.
    double ClockMove(std::string_view what);
    /// A whole number from 0 to `most`, of inputs, days or other things that each take a while.
    int Count(std::string_view what, int most);
    std::string_view Rest();
    void RequireEnd() const;

private:
    std::string_view rest;
};

/// The first place of one of `characters` that is outside braces and JSON strings, or the size of `text`.
std::size_t FindOutsideBraces(std::string_view text, std::string_view characters);

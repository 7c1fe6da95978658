/*
 * Reads, prints and adds up spans and dates counted in ticks. Both parsers ask a Scanner for the
 * parts in order and check only at the end whether all were valid, since one failure marks the
 * whole text. Both printers share TimeOfDayText, which needs a time that is not negative. Sums
 * that leave the range stop at its limit.
 */
#include "engine/time/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

namespace {

// The lower limit used here is its negation, so a saturated span can change sign without overflow.
constexpr std::int64_t longestSpan = std::numeric_limits<std::int64_t>::max();
constexpr int daysToUnixEpoch = 719'162;
// The years 1 to 9999 have 9999 * 365 + 2424 leap days, and the last tick is one before their end.
constexpr std::int64_t lastInstant = 3'652'059 * TimeSpan::ticksPerDay - 1;
constexpr int fractionDigits = 7;

/// Reads a text from left to right, and remembers whether everything asked of it was there.
class Scanner {
public:
    explicit Scanner(std::string_view text) : rest(text) {}

    bool Accept(char expected) {
        if (!rest.starts_with(expected)) return false;
        rest.remove_prefix(1);
        return true;
    }

    void Expect(char expected) { valid &= Accept(expected); }

    // Stops as soon as the value passes `max`, so a long row of digits cannot overflow: "75" with
    // a limit of 59 is invalid. After any failure it returns 0, which keeps the callers'
    // arithmetic in range. Leading zeros are optional.
    std::int64_t Number(std::int64_t max) {
        std::int64_t value = 0;
        valid &= AtDigit();
        while (AtDigit() && value <= max) value = value * 10 + TakeDigit();
        valid &= value <= max;
        return valid ? value : 0;
    }

    /// "hh:mm:ss[.fffffff]" in ticks.
    std::int64_t TimeOfDay() {
        std::int64_t ticks = Number(23) * TimeSpan::ticksPerHour;
        Expect(':');
        ticks += Number(59) * TimeSpan::ticksPerMinute;
        Expect(':');
        ticks += Number(59) * TimeSpan::ticksPerSecond;
        if (Accept('.')) {
            valid &= AtDigit();
            // The first digit is worth a tenth of a second, so ".5" adds 5,000,000 ticks. After
            // seven digits `unit` is 0, and further ones are read but add nothing.
            for (std::int64_t unit = TimeSpan::ticksPerSecond / 10; AtDigit(); unit /= 10) ticks += unit * TakeDigit();
        }
        return ticks;
    }

    bool Finished() const { return valid && rest.empty(); }

private:
    bool AtDigit() const { return !rest.empty() && rest[0] >= '0' && rest[0] <= '9'; }

    int TakeDigit() {
        const int digit = rest[0] - '0';
        rest.remove_prefix(1);
        return digit;
    }

    std::string_view rest;
    bool valid = true;
};

std::string TimeOfDayText(TimeSpan time) {
    std::string text = fmt::format("{:02}:{:02}:{:02}", time.Hours(), time.Minutes(), time.Seconds());
    if (const std::int64_t fraction = time.ticks % TimeSpan::ticksPerSecond) {
        // Padded on the left, because 5,000 ticks are ".0005000" and not ".5000".
        text += fmt::format(".{:0{}}", fraction, fractionDigits);
    }
    return text;
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // The longest span in whole milliseconds, the unit that the result is counted in.
    constexpr auto mostMilliseconds =
        static_cast<double>(longestSpan / ticksPerMillisecond);  // NOLINT(bugprone-integer-division)
    // Clamp would let NaN through, and converting it to an integer is undefined.
    if (std::isnan(seconds)) return {};
    // Adding half and then truncating rounds away from zero: 0.0625 s is 62.5 ms, which becomes
    // 63. The clamp comes before the conversion, which is undefined for values out of range.
    const double milliseconds =
        std::clamp(seconds * 1000 + (seconds < 0 ? -0.5 : 0.5), -mostMilliseconds, mostMilliseconds);
    return {static_cast<std::int64_t>(milliseconds) * ticksPerMillisecond};
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
    Scanner scanner(text);
    const bool negative = scanner.Accept('-');
    TimeSpan span;
    // A point before the first colon ends a day count, as in "1.02:03:04"; in "02:03:04.5" it
    // starts the fraction.
    if (text.find('.') < text.find(':')) {
        span.ticks = scanner.Number(longestSpan / ticksPerDay) * ticksPerDay;
        scanner.Expect('.');
    }
    span += TimeSpan{scanner.TimeOfDay()};
    if (!scanner.Finished()) return std::nullopt;
    return negative ? TimeSpan{-span.ticks} : span;
}

std::string TimeSpan::ToString() const {
    // Subtracting from zero saturates, so even the smallest 64-bit value turns positive and the
    // recursion ends after one step.
    if (ticks < 0) return "-" + (TimeSpan{} - *this).ToString();
    return Days() > 0 ? fmt::format("{}.{}", Days(), TimeOfDayText(*this)) : TimeOfDayText(*this);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    std::int64_t sum = 0;
    // A sum overflows only when both signs agree, so the left one tells which limit was passed.
    if (__builtin_add_overflow(ticks, other.ticks, &sum)) return {ticks < 0 ? -longestSpan : longestSpan};
    return {sum};
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    std::int64_t difference = 0;
    // A difference overflows only when the signs differ, so again the left operand gives the
    // direction.
    if (__builtin_sub_overflow(ticks, other.ticks, &difference)) return {ticks < 0 ? -longestSpan : longestSpan};
    return {difference};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    using namespace std::chrono;
    Scanner scanner(text);
    const year inYear(static_cast<int>(scanner.Number(9999)));
    scanner.Expect('-');
    const month inMonth(static_cast<unsigned>(scanner.Number(12)));
    scanner.Expect('-');
    const year_month_day date(inYear, inMonth, day(static_cast<unsigned>(scanner.Number(31))));
    scanner.Expect('T');
    const std::int64_t time = scanner.TimeOfDay();
    // The offset must be well formed, but its numbers are dropped: "T10:00:00+03:00" and
    // "T10:00:00Z" give the same time of day.
    if (!scanner.Accept('Z') && (scanner.Accept('+') || scanner.Accept('-'))) {
        scanner.Number(23);
        scanner.Expect(':');
        scanner.Number(59);
    }
    // `date.ok()` rejects what the separate limits let through, such as 31 April or month 0. Year
    // 0 is valid to chrono but would give negative ticks.
    if (!scanner.Finished() || !date.ok() || inYear < year(1)) return std::nullopt;
    return DateTime{(sys_days(date).time_since_epoch().count() + daysToUnixEpoch) * TimeSpan::ticksPerDay + time};
}

DateTime DateTime::UnixEpoch() {
    return {daysToUnixEpoch * TimeSpan::ticksPerDay};
}

std::string DateTime::ToString() const {
    using namespace std::chrono;
    const year_month_day date{sys_days(days(ticks / TimeSpan::ticksPerDay - daysToUnixEpoch))};
    return fmt::format("{:04}-{:02}-{:02}T{}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()), TimeOfDayText(TimeOfDay()));
}

DateTime DateTime::operator+(TimeSpan span) const {
    // The sum saturates first and is then held to the calendar, so going back too far gives tick
    // 0, which IsNever reports as never.
    return {std::clamp((TimeSpan{ticks} + span).ticks, std::int64_t{0}, lastInstant)};
}

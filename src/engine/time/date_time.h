#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// A signed count of 100-nanosecond ticks. Arithmetic saturates rather than overflows.
struct TimeSpan {
    static constexpr std::int64_t ticksPerMillisecond = 10'000;
    static constexpr std::int64_t ticksPerSecond = 1000 * ticksPerMillisecond;
    static constexpr std::int64_t ticksPerMinute = 60 * ticksPerSecond;
    static constexpr std::int64_t ticksPerHour = 60 * ticksPerMinute;
    static constexpr std::int64_t ticksPerDay = 24 * ticksPerHour;

    std::int64_t ticks = 0;

    /// Rounds to whole milliseconds, halves away from zero.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    /// Reads "[-][d.]hh:mm:ss[.fffffff]", the form that `ToString` writes.
    static std::optional<TimeSpan> Parse(std::string_view text);
    std::string ToString() const;

    /// The parts as a clock shows them, each with the sign of the whole.
    int Days() const { return static_cast<int>(ticks / ticksPerDay); }
    int Hours() const { return static_cast<int>(ticks / ticksPerHour % 24); }
    int Minutes() const { return static_cast<int>(ticks / ticksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(ticks / ticksPerSecond % 60); }

    double TotalSeconds() const { return static_cast<double>(ticks) / ticksPerSecond; }
    double TotalMinutes() const { return static_cast<double>(ticks) / ticksPerMinute; }
    double TotalHours() const { return static_cast<double>(ticks) / ticksPerHour; }

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    auto operator<=>(const TimeSpan&) const = default;
};

/// Local wall-clock time in ticks since 0001-01-01 00:00. That very instant stands for "never".
/// Arithmetic stays within the years 1 to 9999.
struct DateTime {
    std::int64_t ticks = 0;

    /// Reads "yyyy-mm-ddThh:mm:ss[.fffffff]". An offset from UTC after it is ignored.
    static std::optional<DateTime> Parse(std::string_view text);
    static DateTime UnixEpoch();
    std::string ToString() const;

    bool IsNever() const { return ticks == 0; }
    /// Midnight at the start of this day.
    DateTime Date() const { return {ticks - ticks % TimeSpan::ticksPerDay}; }
    TimeSpan TimeOfDay() const { return {ticks % TimeSpan::ticksPerDay}; }

    DateTime operator+(TimeSpan span) const;
    TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
    auto operator<=>(const DateTime&) const = default;
};

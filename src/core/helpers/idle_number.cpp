/*
 * Turns amounts into short texts by dividing by the largest fitting power of a thousand and adding
 * its suffix. Three formatters each walk a table of their own; the two floating-point ones share
 * the rules on when a decimal shows, while the integer one works out its tenths itself.
 * AmountRangeText joins two texts that are already formatted.
 */
#include "core/helpers/idle_number.h"

#include <algorithm>
#include <cmath>
#include <concepts>

#include "engine/text/format.h"

namespace {

// A table of these runs from the largest divisor down, because the loops take the first one that
// fits.
struct Tier {
    double divisor;
    const char* suffix;
};

// There is no "jj" and no "nn".
constexpr Tier tiers[] = {{1e54, "pp"}, {1e51, "oo"}, {1e48, "mm"}, {1e45, "ll"}, {1e42, "kk"}, {1e39, "ii"},
                          {1e36, "hh"}, {1e33, "gg"}, {1e30, "ff"}, {1e27, "ee"}, {1e24, "dd"}, {1e21, "cc"},
                          {1e18, "bb"}, {1e15, "aa"}, {1e12, "T"},  {1e9, "B"},   {1e6, "M"},   {1e3, "K"}};

constexpr Tier singlePrecisionTiers[] = {{1e15f, "q"}, {1e12f, "t"}, {1e9f, "b"}, {1e6f, "m"}, {1e3f, "k"}};
constexpr Tier kTiers[] = {{1e9, "kkk"}, {1e6, "kk"}, {1e3, "k"}};

// 7.05 shows as 7 and 150.7 as a whole number, but 7.25 keeps its decimal.
bool ShowsNoDecimal(double value) {
    return value > 100 || std::fmod(value, 1) < 0.1;
}

std::string WithOneDecimal(std::floating_point auto value) {
    return FormatFixed(std::floor(value * 10) / 10.0, 1);
}

std::string WithoutSuffix(std::floating_point auto value) {
    return ShowsNoDecimal(value) ? FormatFixed(value, 0) : WithOneDecimal(value);
}

}  // namespace

std::string VelmoraExtensions::ToIdleNumber(double amount) {
    for (const Tier& tier : tiers) {
        if (!(amount >= tier.divisor)) continue;
        const double scaled = amount / tier.divisor;
        return (ShowsNoDecimal(scaled) ? FormatFixed(std::floor(scaled), 0) : WithOneDecimal(scaled)) + tier.suffix;
    }
    return WithoutSuffix(amount);
}

std::string VelmoraExtensions::NumberToStringKKK(std::int64_t value) {
    for (const Tier& tier : kTiers) {
        const auto divisor = static_cast<std::int64_t>(tier.divisor);
        // 1234567 gives 1 and 234567 * 10 / 1000000 = 2, so "1.2kk"; exactly 1000 stays "1000".
        if (value > divisor) return Format("{0}.{1}", value / divisor, value % divisor * 10 / divisor) + tier.suffix;
    }
    return std::to_string(value);
}

std::string AmountRangeText(std::string_view low, std::string_view high) {
    // Everything behind the last digit; a text without digits is all suffix.
    const auto suffix = [](std::string_view text) {
        const auto lastDigit = std::find_if(text.rbegin(), text.rend(), [](char c) { return c >= '0' && c <= '9'; });
        return text.substr(text.size() - static_cast<std::size_t>(lastDigit - text.rbegin()));
    };
    const std::string_view shared = suffix(low);
    // Only where a number stays in front of it.
    if (!shared.empty() && shared.size() < low.size() && shared == suffix(high)) low.remove_suffix(shared.size());
    return std::string(low) + "\u2013" + std::string(high);
}

std::string SinglePrecision::ToIdleNumber(float amount) {
    for (const Tier& tier : singlePrecisionTiers) {
        // 1500 becomes "1.5k", but 1000 itself gets no suffix here, unlike in the form for
        // doubles.
        if (amount > tier.divisor) return WithoutSuffix(amount / static_cast<float>(tier.divisor)) + tier.suffix;
    }
    return WithoutSuffix(amount);
}

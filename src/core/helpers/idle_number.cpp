#include "core/helpers/idle_number.h"

#include <cmath>

#include "engine/text/format.h"

namespace {

struct Tier {
    double divisor;
    const char* suffix;
};

// There is no "jj" and no "nn".
constexpr Tier tiers[] = {{1e54, "pp"}, {1e51, "oo"}, {1e48, "mm"}, {1e45, "ll"}, {1e42, "kk"}, {1e39, "ii"},
                          {1e36, "hh"}, {1e33, "gg"}, {1e30, "ff"}, {1e27, "ee"}, {1e24, "dd"}, {1e21, "cc"},
                          {1e18, "bb"}, {1e15, "aa"}, {1e12, "T"},  {1e9, "B"},   {1e6, "M"},   {1e3, "K"}};

bool ShowsNoDecimal(double value) {
    return value > 100 || std::fmod(value, 1) < 0.1;
}

std::string WithOneDecimal(double value) {
    return FormatFixed(std::floor(value * 10) / 10, 1);
}

}  // namespace

std::string VelmoraExtensions::ToIdleNumber(double amount) {
    for (const Tier& tier : tiers) {
        if (!(amount >= tier.divisor)) continue;
        const double scaled = amount / tier.divisor;
        return (ShowsNoDecimal(scaled) ? FormatFixed(std::floor(scaled), 0) : WithOneDecimal(scaled)) + tier.suffix;
    }
    return ShowsNoDecimal(amount) ? FormatFixed(amount, 0) : WithOneDecimal(amount);
}

#pragma once

// Conversions to `int` that are defined for every number: what does not fit gives the nearest `int`, and NaN gives 0.

#include <algorithm>
#include <cmath>
#include <limits>

/// Drops the fraction.
inline int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

/// Halves go to the even neighbour.
inline int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

inline int SaturatingAdd(int left, int right) {
    return TruncateToInt(static_cast<double>(left) + right);
}

/// A counter, a level or an identifier that the game steps on: at the largest `int` it stays there, so that a number
/// from a damaged save can never wrap round to one below zero.
inline int& SaturatingIncrement(int& counter) {
    counter = SaturatingAdd(counter, 1);
    return counter;
}

/// An income: as `SaturatingAdd`, but one below zero adds nothing.
inline int AddIncome(int held, int income) {
    return income > 0 ? SaturatingAdd(held, income) : held;
}

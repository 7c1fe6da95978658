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

/// An income: as `SaturatingAdd`, but one below zero adds nothing.
inline int AddIncome(int held, int income) {
    return income > 0 ? SaturatingAdd(held, income) : held;
}

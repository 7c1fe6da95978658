#pragma once

// Arithmetic on what the game holds, such as money and stocks, which must stay numbers however large they grow.

#include <algorithm>
#include <cmath>
#include <limits>

/// The sum, saturated at the largest finite double either way. A sum that is no number, because NaN or infinities of
/// both signs were added, leaves `held` as it was.
inline double SaturatingAdd(double held, double added) {
    constexpr double largest = std::numeric_limits<double>::max();
    const double sum = held + added;
    return std::isnan(sum) ? held : std::clamp(sum, -largest, largest);
}

/// What the game can hold of a product or a quotient: beyond the largest double, the largest; no number, 0.
inline double Saturated(double value) {
    constexpr double largest = std::numeric_limits<double>::max();
    return std::isnan(value) ? 0 : std::clamp(value, -largest, largest);
}

/// An income added to what is held, as by `SaturatingAdd`; but one below zero, or no number, adds nothing. So no
/// balance falls below zero through an income, whatever the prices and stats behind it hold.
inline double AddIncome(double held, double income) {
    return income > 0 ? SaturatingAdd(held, income) : held;
}

#pragma once

/// Channels from 0 to 1. Data writes it "#rrggbb" or "#rrggbbaa".
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    bool operator==(const Color&) const = default;
};

inline constexpr Color white{1, 1, 1, 1};

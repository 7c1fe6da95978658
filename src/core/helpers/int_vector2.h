#pragma once

#include <cstdint>
#include <string>

#include "engine/reflect/reflect.h"

/// A cell of a grid. In the city builder `x` is the row and `y` the column.
struct IntVector2 {
    int x = 0;
    int y = 0;

    bool operator==(const IntVector2&) const = default;

    std::int32_t GetHashCode() const {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(x) * 397 ^ static_cast<std::uint32_t>(y));
    }
    std::string ToString() const { return "[x]: " + std::to_string(x) + " [y]: " + std::to_string(y); }
};
RECORD(IntVector2, x, y);

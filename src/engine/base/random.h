#pragma once

#include <cstdint>

/// A small seedable random source (SplitMix64). One seed gives one sequence on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    std::uint64_t Next() {
        std::uint64_t mixed = state += 0x9e3779b97f4a7c15;
        mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
        mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
        return mixed ^ (mixed >> 31);
    }

    /// Uniform in [0, 1).
    double Value() { return static_cast<double>(Next() >> 11) * 0x1p-53; }

    /// Uniform over min .. max - 1; `min` when that range is empty.
    int Range(int min, int max) {
        if (max <= min) return min;
        const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
        return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
    }

    /// Uniform between `min` and `max`.
    float Range(float min, float max) { return static_cast<float>(Range(double{min}, double{max})); }
    double Range(double min, double max) { return min + (max - min) * Value(); }

private:
    std::uint64_t state;
};

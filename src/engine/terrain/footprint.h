#pragma once

#include <vector>

#include "engine/base/math.h"

inline Vector2 Flat(Vector3 point) {
    return {point.x, point.z};
}

/// A point, a line or a filled outline on the map, grown by a radius. Coordinates are the world's x and z.
class Footprint {
public:
    /// `points` must not be empty.
    Footprint(std::vector<Vector2> points, bool filled, float radius);

    /// To its edge; negative inside.
    float Distance(Vector2 point) const;
    /// False only if all of it is further than `reach` from the point.
    bool MayReach(Vector2 point, float reach) const;
    Vector2 Size() const { return upper - lower; }

private:
    std::vector<Vector2> points;
    bool filled;
    float radius;
    Vector2 lower;
    Vector2 upper;
};

/// Cuts the corners of a line or of a closed outline, twice.
std::vector<Vector2> Rounded(std::vector<Vector2> points, bool closed);

/// Smooth noise from 0 to 1 that changes about once per unit.
float Noise(Vector2 point, int seed);

/// A seed for `Random` that belongs to one cell of a grid.
std::uint64_t CellSeed(int column, int row, int seed);

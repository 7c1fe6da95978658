/*
 * Measures how far a point is from a shape on the map, and supplies the repeatable noise from
 * which the terrain is made. A footprint keeps its corners and the bounds of its grown shape.
 * MayReach looks at the bounds alone, so callers can ask it before paying for Distance, which
 * visits all the edges. Noise takes its values from CellSeed, so the same place and seed give the
 * same result.
 */
#include "engine/terrain/footprint.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/base/random.h"

Footprint::Footprint(std::vector<Vector2> corners, bool filled, float radius)
    : points(std::move(corners)), filled(filled), radius(radius), lower(points.at(0)), upper(lower) {
    for (const Vector2 point : points) {
        lower = glm::min(lower, point - radius);
        upper = glm::max(upper, point + radius);
    }
    // Repeats the first corner, so that Distance meets the closing edge too.
    if (filled) points.push_back(points.front());
}

float Footprint::Distance(Vector2 point) const {
    float nearestSquared = glm::dot(point - points[0], point - points[0]);
    bool inside = false;
    for (std::size_t index = 1; index < points.size(); ++index) {
        const Vector2 from = points[index - 1], to = points[index], edge = to - from, offset = point - from;
        // The lower limit on the divisor keeps two equal corners in a row from dividing by zero.
        const float along = std::clamp(glm::dot(offset, edge) / std::max(glm::dot(edge, edge), 1e-9f), 0.0f, 1.0f);
        const Vector2 gap = offset - edge * along;
        nearestSquared = std::min(nearestSquared, glm::dot(gap, gap));
        // Counts the edges crossed towards greater x; an odd count means inside. The first test
        // rules out level edges, so edge.y is not zero.
        if ((from.y > point.y) != (to.y > point.y) && offset.x < edge.x * offset.y / edge.y) inside = !inside;
    }
    return (filled && inside ? -1.0f : 1.0f) * std::sqrt(nearestSquared) - radius;
}

bool Footprint::MayReach(Vector2 point, float reach) const {
    return glm::distance(point, glm::clamp(point, lower, upper)) <= reach;
}

std::vector<Vector2> Rounded(std::vector<Vector2> points, bool closed) {
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<Vector2> cut;
        if (!closed) cut.push_back(points.front());
        for (std::size_t index = 0; index + (closed ? 0 : 1) < points.size(); ++index) {
            const Vector2 next = points[(index + 1) % points.size()];
            // A closed square goes from 4 corners to 8, then to 16.
            for (const float share : {0.25f, 0.75f}) cut.push_back(glm::mix(points[index], next, share));
        }
        if (!closed) cut.push_back(points.back());
        points = std::move(cut);
    }
    return points;
}

std::uint64_t CellSeed(int column, int row, int seed) {
    std::uint64_t mixed = 0;
    // Mixing before the next part is added keeps cells (1, 2) and (2, 1) from sharing a mere sum.
    for (const int part : {seed, column, row}) mixed = Random(mixed + static_cast<std::uint32_t>(part)).Next();
    return mixed;
}

float Noise(Vector2 point, int seed) {
    const Vector2 cell = glm::floor(point), share = glm::smoothstep(0.0f, 1.0f, point - cell);
    const auto corner = [&](int right, int down) {
        return static_cast<float>(
            Random(CellSeed(static_cast<int>(cell.x) + right, static_cast<int>(cell.y) + down, seed)).Value());
    };
    return std::lerp(std::lerp(corner(0, 0), corner(1, 0), share.x), std::lerp(corner(0, 1), corner(1, 1), share.x),
                     share.y);
}

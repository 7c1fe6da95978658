/*
 * Works out an area's shape in world coordinates at the first request and keeps it, so later
 * changes to the object go unseen.
 */
#include "engine/terrain/areas.h"

const Footprint& Area::GetFootprint() const {
    if (footprint) return *footprint;
    const Vector2 half = size / 2.0f;
    // A line wins over an outline, and both over the size.
    std::vector<Vector2> points{half, {half.x, -half.y}, -half, {-half.x, half.y}};
    if (!outline.empty()) points = Rounded(outline, true);
    if (!line.empty()) points = Rounded(line, false);
    const Matrix4 toWorld = object.WorldMatrix();
    for (Vector2& point : points) point = Flat(toWorld * glm::vec4(point.x, 0, point.y, 1));
    return footprint.emplace(std::move(points), line.empty(), radius);
}

/*
 * Measures a path once, as a list of vertices with their distances from the start, and answers
 * questions about fractions from that list. `Vertices` fills it on first use through `Measure`
 * and, for a closed path with an anchor, `Anchored`; lengths, travel and samples all go through
 * it. The list is kept until `Rebuild`, so later changes to the fields or to the object's place do
 * not show.
 */
#include "engine/paths/spline.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int piecesPerCurve = 10;

Vector3 Direction(Vector3 offset) {
    const float length = glm::length(offset);
    return length > 1e-6f ? offset / length : Vector3(0);
}

Vector3 Lerp(Vector3 from, Vector3 to, float share) {
    return from + (to - from) * share;
}

class VertexList {
public:
    void Add(Vector3 position, Vector3 forward) {
        const float distance =
            vertices.empty() ? 0 : vertices.back().distance + glm::distance(vertices.back().position, position);
        vertices.push_back({position, forward, distance});
    }

    /// A quadratic curve that leaves the leg from `previous` and joins the leg to `next`.
    void AddCorner(Vector3 previous, Vector3 corner, Vector3 next, float radius) {
        const Vector3 in = Direction(corner - previous);
        const Vector3 out = Direction(next - corner);
        const float reach = std::min({radius, glm::distance(previous, corner) / 2, glm::distance(corner, next) / 2});
        // Legs of 4 and 10 with a radius of 3 give a reach of 2. Without any reach, two vertices
        // share the corner, one facing along each leg, which makes a sharp turn.
        const int pieces = reach > 0 ? piecesPerCurve : 1;
        for (int piece = 0; piece <= pieces; ++piece) {
            const float share = static_cast<float>(piece) / static_cast<float>(pieces);
            Add(Lerp(Lerp(corner - in * reach, corner, share), Lerp(corner, corner + out * reach, share), share),
                Direction(Lerp(in, out, share)));
        }
    }

    std::vector<Spline::Vertex> vertices;
};

/// How far along the path its nearest place to `point` lies.
float DistanceToNearest(const std::vector<Spline::Vertex>& path, Vector3 point) {
    float best = 0, nearest = glm::distance(path[0].position, point);
    for (std::size_t index = 1; index < path.size(); ++index) {
        const Spline::Vertex &from = path[index - 1], &to = path[index];
        const Vector3 direction = Direction(to.position - from.position);
        const float along = std::clamp(glm::dot(point - from.position, direction), 0.0f, to.distance - from.distance);
        const float gap = glm::distance(from.position + direction * along, point);
        if (gap >= nearest) continue;
        nearest = gap;
        best = from.distance + along;
    }
    return best;
}

}  // namespace

float Spline::CalculateLength(double from, double to) const {
    return static_cast<float>(Vertices().back().distance * (to - from));
}

double Spline::Travel(double start, float distance) const {
    const double length = Vertices().back().distance;
    const double fraction = length > 0 ? start + distance / length : 0;
    if (!std::isfinite(fraction)) return 0;
    // Only fractions outside 0 to 1 wrap: 1.25 becomes 0.25 and -0.25 becomes 0.75, while exactly
    // 1 stays the end of the loop.
    if (closed && (fraction < 0 || fraction > 1)) return fraction - std::floor(fraction);
    return std::clamp(fraction, 0.0, 1.0);
}

SplineSample Spline::Evaluate(double fraction) const {
    const std::vector<Vertex>& all = Vertices();
    const auto distance = static_cast<float>(std::clamp(fraction, 0.0, 1.0) * all.back().distance);
    // This is the first vertex strictly beyond `distance`, so the two around it are never at the
    // same distance and the division below is never by zero. The list starts at 0, so there is
    // always one before it.
    const auto after = std::ranges::upper_bound(all, distance, {}, &Vertex::distance);
    if (after == all.end()) return {all.back().position, all.back().forward};
    const Vertex& before = after[-1];
    const float share = (distance - before.distance) / (after->distance - before.distance);
    const Vector3 position = Lerp(before.position, after->position, share);
    if (before.forward == after->forward) return {position, before.forward};
    return {position, Direction(Lerp(before.forward, after->forward, share))};
}

const std::vector<Spline::Vertex>& Spline::Vertices() const {
    if (!vertices.empty()) return vertices;
    vertices = Measure();
    // `Anchored` calls `Travel` and `Evaluate`, which come back here, so the measured list must
    // already be in `vertices`.
    if (closed && anchor && vertices.back().distance > 0) vertices = Anchored();
    return vertices;
}

std::vector<Spline::Vertex> Spline::Measure() const {
    if (points.size() < 2) object.FailData("a path needs at least two points");
    const Matrix4 toWorld = object.WorldMatrix();
    const std::size_t count = points.size();
    const auto point = [&](std::size_t index) { return Vector3(toWorld * glm::vec4(points[index % count], 1)); };

    VertexList path;
    if (closed) {
        VertexList firstCorner;
        firstCorner.AddCorner(point(count - 1), point(0), point(1), cornerRadius);
        // Only the end of the first curve is added here. The loop below runs to `count`, which
        // wraps to point 0, and adds that curve whole, closing the path.
        path.Add(firstCorner.vertices.back().position, firstCorner.vertices.back().forward);
    } else {
        path.Add(point(0), Direction(point(1) - point(0)));
    }
    for (std::size_t index = 1; index <= (closed ? count : count - 2); ++index) {
        path.AddCorner(point(index - 1), point(index), point(index + 1), cornerRadius);
    }
    if (!closed) path.Add(point(count - 1), Direction(point(count - 1) - point(count - 2)));
    return path.vertices;
}

/// The measured loop, begun at another place.
std::vector<Spline::Vertex> Spline::Anchored() const {
    const float length = vertices.back().distance;
    const float toAnchor = DistanceToNearest(vertices, object.WorldMatrix() * glm::vec4(*anchor, 1));
    // On a loop of 100 with the nearest place at 30 and a fraction of 0.5, the distance is -20,
    // which wraps to 0.8; going 50 on from 80 then comes to 30.
    const double start = Travel(0, toAnchor - anchorFraction * length);
    const SplineSample first = Evaluate(start);

    std::vector<Vertex> order = vertices;
    // The old first and last vertices are at the same place, so the seam adds no length where the
    // rotation joins them.
    std::ranges::rotate(order, std::ranges::upper_bound(order, start * length, {}, &Vertex::distance));
    VertexList path;
    path.Add(first.position, first.forward);
    for (const Vertex& vertex : order) path.Add(vertex.position, vertex.forward);
    path.Add(first.position, first.forward);
    return path.vertices;
}

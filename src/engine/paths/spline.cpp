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
        const int pieces = reach > 0 ? piecesPerCurve : 1;
        for (int piece = 0; piece <= pieces; ++piece) {
            const float share = static_cast<float>(piece) / static_cast<float>(pieces);
            Add(Lerp(Lerp(corner - in * reach, corner, share), Lerp(corner, corner + out * reach, share), share),
                Direction(Lerp(in, out, share)));
        }
    }

    std::vector<Spline::Vertex> vertices;
};

}  // namespace

float Spline::CalculateLength(double from, double to) const {
    return static_cast<float>(Vertices().back().distance * (to - from));
}

double Spline::Travel(double start, float distance) const {
    const double length = Vertices().back().distance;
    const double fraction = length > 0 ? start + distance / length : 0;
    if (!std::isfinite(fraction)) return 0;
    if (closed && (fraction < 0 || fraction > 1)) return fraction - std::floor(fraction);
    return std::clamp(fraction, 0.0, 1.0);
}

SplineSample Spline::Evaluate(double fraction) const {
    const std::vector<Vertex>& all = Vertices();
    const auto distance = static_cast<float>(std::clamp(fraction, 0.0, 1.0) * all.back().distance);
    const auto after = std::ranges::upper_bound(all, distance, {}, &Vertex::distance);
    if (after == all.end()) return {all.back().position, all.back().forward};
    const Vertex& before = after[-1];
    const float share = (distance - before.distance) / (after->distance - before.distance);
    return {Lerp(before.position, after->position, share), Direction(Lerp(before.forward, after->forward, share))};
}

const std::vector<Spline::Vertex>& Spline::Vertices() const {
    if (vertices.empty()) vertices = Measure();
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

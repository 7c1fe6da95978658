/*
 * Builds triangle meshes from flat faces. `AddFace` cuts a polygon into triangles by clipping
 * ears, `AddBlend` takes a single triangle, and both go through `AddVertex`, which keeps the
 * bounds and the translucency, and `AddTriangle`, which sorts by height. Vertices must be in
 * before the triangles that index them.
 */
#include "engine/graphics/mesh.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <numeric>

namespace {

bool TurnsLeft(Vector3 from, Vector3 by, Vector3 to, Vector3 normal) {
    // Strictly greater, so three corners in a straight line do not count as a turn.
    return glm::dot(glm::cross(by - from, to - by), normal) > 0;
}

/// The place in `ring` of a corner that can be cut off without covering another.
std::size_t FindEar(const std::vector<std::size_t>& ring, const std::vector<Mesh::Vertex>& vertices, Vector3 normal) {
    const auto at = [&](std::size_t index) { return vertices[ring[index % ring.size()]].position; };
    // Counting from 1 keeps `ear - 1` from going below zero, and `at` wraps the far end.
    for (std::size_t ear = 1; ear <= ring.size(); ++ear) {
        const Vector3 before = at(ear - 1), corner = at(ear), after = at(ear + 1);
        bool free = TurnsLeft(before, corner, after, normal);
        // Visits the corners outside the ear itself. In a ring of five with the ear at 1, those
        // are 3 and 4.
        for (std::size_t other = ear + 2; free && other + 1 < ear + ring.size(); ++other) {
            // A corner is out of the way if it lies strictly beyond one of the three edges. One
            // that lies on an edge still blocks the ear.
            free = TurnsLeft(corner, before, at(other), normal) || TurnsLeft(after, corner, at(other), normal) ||
                   TurnsLeft(before, after, at(other), normal);
        }
        if (free) return ear % ring.size();
    }
    // With no proper ear left, as when the rest lies on one line, any corner will do: the caller
    // must still lose one each round to finish.
    return 0;
}

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}

}  // namespace

void Mesh::AddFace(std::span<const Vector3> corners, Color color) {
    Vector3 normal = AreaNormal(corners);
    // Such a face has no usable direction, and normalizing a zero vector would give NaN.
    if (glm::length(normal) < 1e-7f) return;
    normal = glm::normalize(normal);

    const std::size_t first = vertices.size();
    for (std::size_t index = 0; index < corners.size(); ++index) {
        // Of a run of equal corners the last one stays. The comparison wraps, so a closing corner
        // that repeats the first is dropped too.
        if (corners[index] != corners[(index + 1) % corners.size()]) AddVertex(corners[index], normal, color);
    }
    std::vector<std::size_t> ring(vertices.size() - first);
    std::iota(ring.begin(), ring.end(), first);
    while (ring.size() >= 3) {
        const std::size_t ear = FindEar(ring, vertices, normal);
        // Before, ear, after: this order keeps the winding of the face. A ring of five gives three
        // triangles.
        AddTriangle(ring[(ear + ring.size() - 1) % ring.size()], ring[ear], ring[(ear + 1) % ring.size()]);
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(ear));
    }
}

void Mesh::AddBlend(const std::array<Vector3, 3>& corners, const std::array<Color, 3>& colors) {
    const Vector3 normal = AreaNormal(corners);
    if (normal == Vector3(0)) return;
    const std::size_t first = vertices.size();
    for (std::size_t index = 0; index < 3; ++index) AddVertex(corners[index], glm::normalize(normal), colors[index]);
    AddTriangle(first, first + 1, first + 2);
}

void Mesh::Finish() {
    vertices.shrink_to_fit();
    lowIndices.shrink_to_fit();
    highIndices.shrink_to_fit();
}

void Mesh::AddVertex(Vector3 position, Vector3 normal, Color color) {
    // The first vertex replaces the initial zeros, or the box would always include the origin.
    lower = vertices.empty() ? position : glm::min(lower, position);
    upper = vertices.empty() ? position : glm::max(upper, position);
    translucent |= color.a < 1;
    vertices.push_back({position, normal, {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}});
}

void Mesh::AddTriangle(std::size_t first, std::size_t second, std::size_t third) {
    const float top = std::max({vertices[first].position.y, vertices[second].position.y, vertices[third].position.y});
    // The highest corner decides, so a triangle that reaches `shadowHeight` anywhere counts as
    // high.
    std::vector<std::uint32_t>& indices = top < shadowHeight ? lowIndices : highIndices;
    for (const std::size_t index : {first, second, third}) indices.push_back(static_cast<std::uint32_t>(index));
}

Color Mix(Color from, Color to, float share) {
    return {std::lerp(from.r, to.r, share), std::lerp(from.g, to.g, share), std::lerp(from.b, to.b, share),
            std::lerp(from.a, to.a, share)};
}

Vector3 AreaNormal(std::span<const Vector3> corners) {
    Vector3 normal(0);
    for (std::size_t index = 2; index < corners.size(); ++index) {
        // Sums a fan from the first corner. In a concave face the triangles that turn backwards
        // subtract, so direction and area still come out right. Fewer than three corners give
        // zero.
        normal += glm::cross(corners[index - 1] - corners[0], corners[index] - corners[0]);
    }
    return normal;
}

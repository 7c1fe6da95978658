#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/scene/object.h"

/// Shadows are flattened to this height: whatever is lower receives them and casts none.
inline constexpr float shadowHeight = 0.12f;

/// Vertex-coloured triangles, anticlockwise from outside. It must not change once it has been drawn.
class Mesh final : public Object {
public:
    struct Vertex {
        Vector3 position;
        Vector3 normal;
        std::array<std::uint8_t, 4> color;
    };

    /// A flat face, which may be concave. Repeated corners are dropped, and so is a face without area.
    void AddFace(std::span<const Vector3> corners, Color color);
    void AddFace(std::initializer_list<Vector3> corners, Color color) { AddFace(std::span(corners), color); }
    /// A triangle whose colours blend from corner to corner.
    void AddBlend(const std::array<Vector3, 3>& corners, const std::array<Color, 3>& colors);
    /// Gives back the room that growing left over, once the last face is in.
    void Finish();

    std::vector<Vertex> vertices;
    /// Triangles that stay below `shadowHeight`.
    std::vector<std::uint32_t> lowIndices;
    std::vector<std::uint32_t> highIndices;
    /// The corners of a box around all vertices.
    Vector3 lower{0};
    Vector3 upper{0};
    bool translucent = false;

private:
    void AddVertex(Vector3 position, Vector3 normal, Color color);
    void AddTriangle(std::size_t first, std::size_t second, std::size_t third);
};

Color Mix(Color from, Color to, float share);

/// Points out of a face, and is twice as long as the face's area.
Vector3 AreaNormal(std::span<const Vector3> corners);

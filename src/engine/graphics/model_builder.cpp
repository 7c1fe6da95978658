// Turns the parts of a model into triangles. Every shape is a stack of rings: one outline at several sizes and heights.

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <numbers>

#include "engine/base/random.h"
#include "engine/graphics/model_part.h"

namespace {

using Kind = ModelPart::Kind;
using Ring = std::vector<Vector3>;

constexpr float pi = std::numbers::pi_v<float>;

struct Level {
    Vector2 scale;
    float y;
};

/// The chain of parts through which a model was reached, innermost first. Each may swap its paints.
struct Repainting {
    const ModelPart& part;
    const Repainting* outer;
};

// Walks outwards, so each step sees the paint left by the steps inside it: if an inner part swaps
// red for blue and an outer one blue for green, red ends as green. Within one step `color` comes
// after `recolor` and wins.
Color Repaint(const Paint* paint, const Repainting* step) {
    for (; step; step = step->outer) {
        if (const Paint* swapped = step->part.recolor.At(paint)) paint = swapped;
        if (step->part.color) paint = step->part.color;
    }
    return paint->color;
}

std::vector<Vector2> Circle(int sides) {
    std::vector<Vector2> points;
    for (int side = 0; side < sides; ++side) {
        // The half step puts the middle of a side, not a corner, on +z: with 8 sides the corners
        // start at 22.5 degrees. They lie at distance 1, and `LevelsOf` supplies the radius.
        const float angle = 2 * pi * (static_cast<float>(side) + 0.5f) / static_cast<float>(sides);
        points.emplace_back(std::sin(angle), std::cos(angle));
    }
    return points;
}

std::vector<Vector2> Rectangle(float width, float depth, float bevel) {
    const float x = width / 2, z = depth / 2;
    if (bevel <= 0) return {{x, z}, {x, -z}, {-x, -z}, {-x, z}};
    // Each corner becomes two points, `bevel` away from it along either edge. Width 2, depth 4 and
    // bevel 0.5 turn (1, 2) into (0.5, 2) and (1, 1.5).
    return {{x - bevel, z},  {x, z - bevel},  {x, bevel - z},  {x - bevel, -z},
            {bevel - x, -z}, {-x, bevel - z}, {-x, z - bevel}, {bevel - x, z}};
}

/// Anticlockwise from above.
std::vector<Vector2> OutlineOf(const ModelPart& part) {
    if (part.kind == Kind::Box || part.kind == Kind::Prism) return Rectangle(part.size.x, part.size.z, part.bevel);
    if (part.kind == Kind::Beam) return Rectangle(part.width, part.width, 0);
    if (part.kind != Kind::Outline) return Circle(part.sides);
    std::vector<Vector2> points = part.points;
    float area = 0;
    for (std::size_t index = 0; index < points.size(); ++index) {
        const Vector2 next = points[(index + 1) % points.size()];
        area += points[index].y * next.x - points[index].x * next.y;
    }
    // The sum is twice the enclosed area, positive when the points run anticlockwise from above,
    // so a file may list them either way round.
    if (area < 0) std::ranges::reverse(points);
    return points;
}

std::vector<Level> BallLevels(Vector3 radius, float lowestAngle, int bands) {
    std::vector<Level> levels;
    for (int band = 0; band <= bands; ++band) {
        const float angle = std::lerp(lowestAngle, pi / 2, static_cast<float>(band) / static_cast<float>(bands));
        // Rounding leaves the cosine at a pole slightly off zero. An exact 0 makes the ring a
        // single point, which `RingsOf` recognises by comparing the scale with zero.
        const float girth = std::cos(angle) < 1e-3f ? 0 : std::cos(angle);
        levels.push_back({Vector2(radius.x, radius.z) * girth, radius.y * std::sin(angle)});
    }
    return levels;
}

// Boxes, prisms, beams and outlines come at full size, so their base has scale 1; round shapes
// have a unit circle and put the radius in the scale. The first level is taken as the base and the
// last as the top.
std::vector<Level> LevelsOf(const ModelPart& part) {
    const Vector2 one(1), radius(part.size.x);
    switch (part.kind) {
        case Kind::Prism: return {{one, 0}, {{0, part.taper.y}, part.size.y}};
        case Kind::Cylinder: return {{radius, 0}, {radius * part.taper, part.size.y}};
        case Kind::Cone: return {{radius, 0}, {Vector2(0), part.size.y}};
        case Kind::Sphere: return BallLevels(part.size, -pi / 2, std::max(3, part.sides / 2));
        case Kind::Dome: return BallLevels(part.size, 0, std::max(2, part.sides / 3));
        case Kind::Beam: return {{one, 0}, {part.taper, glm::distance(part.beamStart, part.beamEnd)}};
        case Kind::Lathe: {
            std::vector<Level> levels;
            for (const Vector2 point : part.points) levels.push_back({Vector2(point.x), point.y});
            return levels;
        }
        default:
            return part.size.y == 0 ? std::vector<Level>{{one, 0}}
                                    : std::vector<Level>{{one, 0}, {part.taper, part.size.y}};
    }
}

/// Takes the upright shape to where its axis or its end points put it.
Matrix4 LayDown(const ModelPart& part, float middle) {
    if (part.kind == Kind::Beam) {
        // The shape stands along y, from 0 to the beam's length. The quarter turn about x tips it
        // onto +z, and the look rotation points it at the far end.
        const Quaternion along = LookRotation(part.beamEnd - part.beamStart) * EulerRotation({90, 0, 0});
        return glm::translate(Matrix4(1), part.beamStart) * glm::mat4_cast(along);
    }
    // Each column is where an axis goes: height runs along +x, the outline's first coordinate
    // becomes z and its second y. Shifting by `middle` makes a cylinder of height 2 span -1 to 1.
    if (part.axis == ModelPart::Axis::X) return {{0, 0, 1, 0}, {1, 0, 0, 0}, {0, 1, 0, 0}, {-middle, 0, 0, 1}};
    // Swapping y and z is a reflection; `RingsOf` sees the negative determinant and turns the
    // outline round.
    if (part.axis == ModelPart::Axis::Z) return {{1, 0, 0, 0}, {0, 0, 1, 0}, {0, 1, 0, 0}, {0, 0, -middle, 1}};
    return Matrix4(1);
}

class Builder {
public:
    explicit Builder(Mesh& mesh) : mesh(mesh) {}

    void AddModel(const Model& model, const Matrix4& placement, const Repainting* repainting) {
        for (const ModelPart& part : model.parts) {
            for (const Matrix4& copy : CopiesOf(part)) {
                const Repainting inner{part, repainting};
                if (part.model) {
                    AddModel(*part.model, placement * copy, &inner);
                } else {
                    AddShape(part, placement * copy, repainting);
                }
            }
        }
    }

private:
    static std::vector<Matrix4> CopiesOf(const ModelPart& part) {
        const auto pose = [](Vector3 at, Vector3 turn) {
            return glm::translate(Matrix4(1), at) * glm::mat4_cast(EulerRotation(turn));
        };
        // Read from the right: scale, turn, move. Repeats and mirrors multiply from the left, so
        // they act about the model's origin.
        std::vector<Matrix4> copies{glm::scale(pose(part.at, part.turn), part.scale)};
        const auto addCopies = [&copies](std::size_t count, const Matrix4& change) {
            for (std::size_t index = 0; index < count; ++index) copies.push_back(change * copies[index]);
        };
        for (const ModelPart::Repeat& repeat : part.repeats) {
            // Each repeat multiplies all copies so far: counts of 4 and 3 give 12. With `count`
            // fixed first, every step starts from the same originals, so a turn of 90 gives 90,
            // 180 and 270.
            const std::size_t count = copies.size();
            for (float step = 1; step < static_cast<float>(repeat.count); ++step) {
                addCopies(count, pose(repeat.step * step, repeat.turn * step));
            }
        }
        if (part.mirrorX) addCopies(copies.size(), glm::scale(Matrix4(1), {-1, 1, 1}));
        if (part.mirrorZ) addCopies(copies.size(), glm::scale(Matrix4(1), {1, 1, -1}));
        return copies;
    }

    void AddShape(const ModelPart& part, const Matrix4& placement, const Repainting* repainting) {
        const std::vector<Ring> rings = RingsOf(part, placement);
        side = Repaint(part.color, repainting);
        top = part.top ? Repaint(part.top, repainting) : side;

        for (std::size_t level = 1; level < rings.size(); ++level) {
            const Ring &below = rings[level - 1], &above = rings[level];
            for (std::size_t from = 0; from < below.size(); ++from) {
                const std::size_t to = (from + 1) % below.size();
                // Corners moved at random seldom lie in one plane, so the quad is split into two
                // triangles, which are flat.
                if (part.rough > 0) {
                    AddFace({below[from], below[to], above[to]});
                    AddFace({below[from], above[to], above[from]});
                } else {
                    AddFace({below[from], below[to], above[to], above[from]});
                }
            }
        }
        AddFace(rings.back());
        // A base lying exactly at y = 0 of the target mesh faces the ground and is left out. Any
        // other is added in reverse order, so that it faces outwards.
        const bool onTheGround = std::ranges::all_of(rings[0], [](Vector3 corner) { return corner.y == 0; });
        if (!onTheGround) AddFace({rings[0].rbegin(), rings[0].rend()});
    }

    /// Anticlockwise about the shape's axis, also in a mirror image.
    std::vector<Ring> RingsOf(const ModelPart& part, const Matrix4& placement) {
        const std::vector<Level> levels = LevelsOf(part);
        const float bottom = levels.front().y, height = levels.back().y - bottom;
        const Matrix4 transform = placement * LayDown(part, bottom + height / 2);
        std::vector<Vector2> outline = OutlineOf(part);
        // A reflection would turn the faces inside out, so the outline is reversed to make up for
        // it. Two reflections, such as `axis` z in a copy mirrored once, cancel out.
        if (glm::determinant(transform) < 0) std::ranges::reverse(outline);

        std::vector<Ring> rings;
        for (const Level& level : levels) {
            const Vector2 shift = height == 0 ? Vector2(0) : part.lean * (level.y - bottom) / height;
            Ring& ring = rings.emplace_back();
            for (const Vector2 point : outline) {
                const Vector2 flat = point * level.scale + shift;
                Vector3 corner(flat.x, level.y, flat.y);
                // A ring shrunk to a point is not moved, so a rough cone still closes at its tip.
                if (level.scale != Vector2(0)) corner += Jitter(part.rough, &level == &levels.front());
                ring.emplace_back(transform * glm::vec4(corner, 1));
            }
        }
        return rings;
    }

    Vector3 Jitter(float reach, bool keepLevel) {
        if (reach == 0) return Vector3(0);
        const Vector3 offset{random.Range(-reach, reach), random.Range(-reach, reach), random.Range(-reach, reach)};
        return {offset.x, keepLevel ? 0 : offset.y, offset.z};
    }

    void AddFace(const Ring& corners) {
        // A normal within about 53 degrees of straight up counts as upwards: a roof sloping at 45
        // degrees (0.71) gets the `top` paint, one at 60 (0.5) the `side` paint.
        constexpr float leastUpwards = 0.6f;
        const Vector3 normal = AreaNormal(corners);
        mesh.AddFace(corners, normal.y > leastUpwards * glm::length(normal) ? top : side);
    }

    Mesh& mesh;
    // Each `AddTo` makes a new builder and restarts the sequence, so a rough model comes out the
    // same each time, while its repeated copies differ. Adding a rough part changes the offsets of
    // those after it.
    Random random{1};
    Color side;
    Color top;
};

}  // namespace

void Model::AddTo(Mesh& target, const Matrix4& placement) const {
    Builder(target).AddModel(*this, placement, nullptr);
}

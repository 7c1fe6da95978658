/*
 * Turns the spline on a track's object into a footprint for the terrain and one mesh of painted
 * strips and bridges. The footprint is made at the first request, and the mesh when the track
 * first comes into sight; both are then kept. Building the bridges surveys the terrain, which in
 * turn asks the running tracks for their footprints, so making a footprint must not depend on a
 * survey.
 */
#include "engine/terrain/track.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/paths/spline.h"
#include "engine/terrain/survey.h"

const Spline& Track::Path() const {
    const Spline* path = object.GetBehaviour<Spline>();
    if (!path) object.FailData("a Track needs a Spline on its object");
    return *path;
}

const Footprint& Track::GetFootprint() const {
    if (footprint) return *footprint;
    std::vector<Vector2> points;
    for (const Spline::Vertex& vertex : Path().Vertices()) points.push_back(Flat(vertex.position));
    return footprint.emplace(std::move(points), false, width / 2);
}

void Track::Draw(DrawList& list) {
    if (!mesh) {
        // The start of the path lies within the bounds, so a circle around it with their diagonal
        // as radius covers the whole track.
        if (!list.Sees(Path().Evaluate(0).position, glm::length(GetFootprint().Size()))) return;
        mesh = std::make_unique<Mesh>();
        for (const TrackStrip& strip : strips) {
            if (!strip.paint || strip.every <= 0) object.FailData("a strip needs a paint and a positive spacing");
            AddStrip(strip, strip.offset);
            // A strip off the centre is laid on both sides: an offset of 0.5 gives one at 0.5 and
            // one at -0.5.
            if (strip.offset != 0) AddStrip(strip, -strip.offset);
        }
        if (bridge) AddBridges();
        mesh->Finish();
    }
    list.Add(*mesh, Matrix4(1));
}

void Track::AddStrip(const TrackStrip& strip, float offset) {
    const auto edge = [&](const SplineSample& sample, float side) {
        // A quarter turn on the map: forward (0, 0, 1) gives (1, 0, 0).
        const Vector3 left(sample.forward.z, 0, -sample.forward.x);
        return sample.position + left * (offset + side * strip.width / 2) + Vector3(0, strip.height, 0);
    };
    const auto addPiece = [&](const SplineSample& from, const SplineSample& to) {
        mesh->AddFace({edge(from, -1), edge(to, -1), edge(to, 1), edge(from, 1)}, strip.paint->color);
    };

    const Spline& path = Path();
    if (strip.dash > 0) {
        // Stretched a little, so that a loop has no seam.
        const float count = std::round(path.CalculateLength() / strip.every);
        // A path of 10 with a dash every 3 gets 3 dashes, starting at 0, 3.33 and 6.67. A path
        // shorter than half the spacing gets none.
        for (float dash = 0; dash < count; ++dash) {
            const float start = dash * path.CalculateLength() / count;
            addPiece(path.AtDistance(start), path.AtDistance(start + strip.dash));
        }
        return;
    }
    const std::vector<Spline::Vertex>& vertices = path.Vertices();
    for (std::size_t index = 1; index < vertices.size(); ++index) {
        const Spline::Vertex &from = vertices[index - 1], &to = vertices[index];
        addPiece({from.position, from.forward}, {to.position, to.forward});
    }
}

void Track::AddBridges() {
    constexpr float abutment = 1.6f;
    const Spline& path = Path();
    const Survey survey(GetEngine(), Flat(path.Evaluate(0).position), glm::length(GetFootprint().Size()));
    for (float distance = 0; distance < path.CalculateLength(); ++distance) {
        const SplineSample sample = path.AtDistance(distance);
        // Goes on until the ground is more than 1.6 inland, not 0, so that the ends of a bridge
        // lie on the bank.
        if (survey.Inland(Flat(sample.position)) > abutment) continue;
        bridge->AddTo(*mesh, glm::translate(Matrix4(1), sample.position) * glm::mat4_cast(sample.Rotation()));
    }
}

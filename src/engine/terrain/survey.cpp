/*
 * Gathers the areas and tracks near a place once, then answers point by point how far inland it
 * is, how much room it has, how high its hills rise and how it is tinted. The constructor sorts
 * the areas by size and hands them to one list per use; the queries rely on that order. HillHeight
 * builds on Room and Inland, so a change to either of these also reshapes the hills.
 */
#include "engine/terrain/survey.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/terrain/track.h"

namespace {

float Nearest(const std::vector<const Footprint*>& footprints, Vector2 point, float horizon) {
    float nearest = horizon;
    for (const Footprint* footprint : footprints) {
        // Once the point is inside one footprint, nearest is negative, while the distance to a box
        // is at least 0. Without the limit, a second footprint around the same point would be
        // skipped, though the point may lie deeper in it.
        if (footprint->MayReach(point, std::max(nearest, 0.0f)))
            nearest = std::min(nearest, footprint->Distance(point));
    }
    return nearest;
}

/// 0 outside an area, rising to 1 at `depth` within it.
float Within(const Area& area, Vector2 point, float depth) {
    const Footprint& footprint = area.GetFootprint();
    return footprint.MayReach(point, 0) ? glm::smoothstep(0.0f, depth, -footprint.Distance(point)) : 0;
}

/// The lesser, and a little less where the two are close, which rounds the capes where a bay meets the coast.
float RoundedMin(float first, float second) {
    // Two inputs of 4 give 4 - 5/4 = 2.75; inputs that differ by 5 or more give the plain minimum.
    constexpr float reach = 5;
    const float closeness = std::max(reach - std::abs(first - second), 0.0f) / reach;
    return std::min(first, second) - closeness * closeness * reach / 4;
}

/// Noise from -1 to 1.
float Wobble(Vector2 point, float wavelength) {
    // The wavelength is the seed too, so that noises of different wavelengths do not follow one
    // another.
    return 2 * Noise(point / wavelength, static_cast<int>(wavelength)) - 1;
}

}  // namespace

Survey::Survey(Engine& engine, Vector2 centre, float reach) {
    std::vector<const Area*> areas;
    for (const Area* area : Area::Running(engine)) {
        if (area->GetFootprint().MayReach(centre, reach + horizon)) areas.push_back(area);
    }
    // Largest first: Covered paints in this order, and Governs searches it backwards.
    std::ranges::stable_sort(areas, std::greater(),
                             [](const Area* area) { return glm::length(area->GetFootprint().Size()); });
    for (const Area* area : areas) {
        const Footprint* footprint = &area->GetFootprint();
        if (dynamic_cast<const Land*>(area)) lands.push_back(footprint);
        if (dynamic_cast<const Water*>(area)) waters.push_back(footprint);
        if (dynamic_cast<const Clearing*>(area)) clearings.push_back(footprint);
        // The kinds below act only inside their footprints, so they need no margin of `horizon`.
        if (!footprint->MayReach(centre, reach)) continue;
        if (const auto* hill = dynamic_cast<const Hill*>(area)) hills.push_back(hill);
        if (const auto* cover = dynamic_cast<const Cover*>(area); cover && cover->paint) covers.push_back(cover);
        if (const auto* scatter = dynamic_cast<const Scatter*>(area)) scatters.push_back(scatter);
    }
    for (const Drawable* drawable : Drawable::Running(engine)) {
        const auto* track = dynamic_cast<const Track*>(drawable);
        if (!track || !track->GetFootprint().MayReach(centre, reach + horizon)) continue;
        clearings.push_back(&track->GetFootprint());
        if (track->channel) waters.push_back(&track->GetFootprint());
    }
}

float Survey::Inland(Vector2 point) const {
    constexpr float bankSteepness = 1.9f;
    // Positive on land. With no land in range it is near -24, which counts as open sea.
    const float coast = -Nearest(lands, point, horizon) + 1.6f * Wobble(point, 11) + 0.5f * Wobble(point, 4);
    // Wide beaches in some places, hardly any in others.
    const float beachSteepness = 0.85f + 0.45f * Wobble(point, 23);
    const float bank = Nearest(waters, point, horizon) + 0.3f * Wobble(point, 5);
    return std::min(RoundedMin(coast * (coast > 0 ? beachSteepness : 1), bank * bankSteepness), horizon);
}

float Survey::Room(Vector2 point) const {
    return Nearest(clearings, point, horizon);
}

float Survey::HillHeight(Vector2 point) const {
    float height = 0;
    for (const Hill* hill : hills) height += hill->height * Within(*hill, point, hill->slope);
    if (height == 0) return 0;
    // At a Room of 4 and an Inland of 9, both fades are 0.5, which leaves a quarter of the height.
    return height * (1 + 0.3f * Wobble(point, 6)) * glm::smoothstep(1.0f, 7.0f, Room(point)) *
           glm::smoothstep(4.0f, 14.0f, Inland(point));
}

Color Survey::Covered(Color ground, Vector2 point) const {
    const Vector2 ragged = point + 2.0f * Vector2(Wobble(point, 7), Wobble(point, 8));
    for (const Cover* cover : covers) {
        ground = Mix(ground, cover->paint->color, cover->strength * Within(*cover, ragged, cover->fade));
    }
    return ground;
}

bool Survey::Governs(const Scatter& scatter, Vector2 point) const {
    // Goes from the smallest up: the first to contain the point, among this scatter and those of
    // its layer, decides. A scatter without a layer has no rivals.
    for (auto other = scatters.rbegin(); other != scatters.rend(); ++other) {
        const bool rival = !scatter.layer.empty() && (*other)->layer == scatter.layer;
        if ((*other == &scatter || rival) && (*other)->GetFootprint().Distance(point) < 0) return *other == &scatter;
    }
    return false;
}

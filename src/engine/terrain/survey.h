#pragma once

#include <vector>

#include "engine/terrain/areas.h"

/// Answers questions about the map around one place, from the areas and tracks that can matter there.
class Survey {
public:
    /// Answers hold within `reach` of `centre`.
    Survey(Engine& engine, Vector2 centre, float reach);

    /// Distances are exact only up to this.
    static constexpr float horizon = 24;

    /// The distance from the shore; negative in water. It grows faster than the real one up a steep bank.
    float Inland(Vector2 point) const;
    /// The distance from the nearest clearing or track; negative on one.
    float Room(Vector2 point) const;
    float HillHeight(Vector2 point) const;
    Color Covered(Color ground, Vector2 point) const;
    /// Whether the point lies in the scatter, and in no smaller one of its layer.
    bool Governs(const Scatter& scatter, Vector2 point) const;

    std::vector<const Scatter*> scatters;

private:
    std::vector<const Footprint*> lands;
    std::vector<const Footprint*> waters;
    std::vector<const Footprint*> clearings;
    std::vector<const Hill*> hills;
    std::vector<const Cover*> covers;
};

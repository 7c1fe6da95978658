#pragma once

// The parts from which scene data composes the map. The terrain reads them when it first shows a place, so they
// must neither move nor change.

#include <optional>
#include <vector>

#include "engine/graphics/model.h"
#include "engine/scene/roster.h"
#include "engine/terrain/footprint.h"

/// A piece of the map, given as [x, z] from its object: a rounded `outline`, a rounded `line`, a rectangle of some
/// `size`, or else the object's own place; in each case grown by `radius`.
class Area : public Rostered<Area> {
    BEHAVIOUR(Area, Rostered, outline, line, size, radius);

    const Footprint& GetFootprint() const;

    std::vector<Vector2> outline;
    std::vector<Vector2> line;
    Vector2 size{0};
    float radius = 0;

private:
    mutable std::optional<Footprint> footprint;
};

/// Rises from the sea, behind a beach.
class Land final : public Area {
    BEHAVIOUR(Land, Area);
};

/// A bay, lake or river, cut out of the land with steep banks.
class Water final : public Area {
    BEHAVIOUR(Water, Area);
};

/// Stays level and free of scattered models.
class Clearing final : public Area {
    BEHAVIOUR(Clearing, Area);
};

/// Raises the land, except near water and clearings.
class Hill final : public Area {
    BEHAVIOUR(Hill, Area, height, slope);

    float height = 4;
    /// How far from its edge it reaches its height.
    float slope = 8;
};

/// Tints the land, fading in from its edge. Smaller ones lie over larger ones.
class Cover final : public Area {
    BEHAVIOUR(Cover, Area, paint, strength, fade);

    const Paint* paint = nullptr;
    float strength = 1;
    float fade = 6;
};

/// Strews models, the same on every run.
class Scatter final : public Area {
    BEHAVIOUR(Scatter, Area, models, layer, seed, spacing, coverage, patchSize, scale, inland, room, shadow, shimmer,
              widestView);

    /// Chosen evenly: name one twice to see more of it.
    std::vector<const Model*> models;
    /// Where several of one named layer overlap, only the smallest counts.
    std::string layer;
    int seed = 0;
    float spacing = 3;
    /// Below 1, they gather in patches of about `patchSize` that cover roughly this share.
    float coverage = 1;
    float patchSize = 14;
    /// These two are [least, most]; `inland` is the distance from the shore, negative at sea.
    Vector2 scale{0.8f, 1.25f};
    Vector2 inland{3.5f, 1000};
    /// The distance kept from clearings and tracks.
    float room = 1;
    bool shadow = true;
    /// If set, they are not turned, and come and go in this many seconds, as waves do.
    float shimmer = 0;
    /// Small things are left out when the camera's orthographic size is above this.
    float widestView = 1000;
};

#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/graphics/drawing.h"
#include "engine/terrain/footprint.h"

class Spline;

/// A flat band along a path.
struct TrackStrip {
    const Paint* paint = nullptr;
    float width = 1;
    /// Above the path. Keep it below `shadowHeight`.
    float height = 0;
    /// If set, there are two bands, this far to either side.
    float offset = 0;
    /// If set, the band is dashes of this length, one every `every`.
    float dash = 0;
    float every = 1;
};
RECORD(TrackStrip, paint, width, height, offset, dash, every);

/// Draws a road, a railway or a sea lane along the `Spline` of its object, and keeps hills and trees off it.
class Track final : public Drawable {
    BEHAVIOUR(Track, Drawable, strips, width, channel, bridge);

    void Draw(DrawList& list) override;
    const Footprint& GetFootprint() const;

    std::vector<TrackStrip> strips;
    /// Of the ground that it takes up.
    float width = 2;
    /// That ground is water, whatever the map says.
    bool channel = false;
    /// One unit of length of the bridge that carries it over water.
    const Model* bridge = nullptr;

private:
    const Spline& Path() const;
    void AddStrip(const TrackStrip& strip, float offset);
    void AddBridges();

    mutable std::optional<Footprint> footprint;
    std::unique_ptr<Mesh> mesh;
};

#pragma once

#include <map>
#include <utility>
#include <vector>

#include "engine/graphics/drawing.h"

class Scatter;

/// The look of the ground at one distance from the shore. Between two levels, colour and height blend.
struct ShoreLevel {
    /// Negative at sea.
    float inland = 0;
    float height = 0;
    const Paint* paint = nullptr;
};
RECORD(ShoreLevel, inland, height, paint);

/// Draws the sea and the land that the scene's areas describe, with all that is scattered on them. It builds the map
/// in square tiles, each when it first comes into view.
class Terrain final : public Drawable {
    BEHAVIOUR(Terrain, Drawable, levels, patches, hilltops, slopes);

    void Awake() override;
    void Draw(DrawList& list) override;

    /// From the open sea to the land. Before the first the camera's background shows; the last goes on inland.
    std::vector<ShoreLevel> levels;
    /// The land shades into these in soft patches, with height, and on the side away from the sun.
    const Paint* patches = nullptr;
    const Paint* hilltops = nullptr;
    const Paint* slopes = nullptr;

    struct Scattered {
        const Scatter* source;
        const Model* model;
        Matrix4 placement;
        Color tint;
        float phase;
    };

    struct Tile {
        Mesh ground;
        std::vector<Scattered> scattered;
    };

private:
    const Tile& TileAt(int column, int row);

    std::map<std::pair<int, int>, Tile> tiles;
};

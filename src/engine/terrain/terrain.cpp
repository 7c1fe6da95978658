/*
 * Builds the visible ground tile by tile and draws it with the models strewn on it. Draw finds the
 * tiles under the camera's view, and TileAt has a TileBuilder make those that do not exist yet.
 * The builder asks a Survey about points of a shaken grid, cuts the resulting triangles along the
 * shore levels, and then places the scattered models. Its random numbers are seeded from grid
 * positions, so a tile comes out the same whenever it is built, and neighbouring tiles agree along
 * their border.
 */
#include "engine/terrain/terrain.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <numbers>

#include "engine/base/random.h"
#include "engine/graphics/camera.h"
#include "engine/terrain/survey.h"

namespace {

constexpr int cellsPerTile = 8;
constexpr float cellSize = 1.75f;
// 8 cells of 1.75 make a tile 14 units wide.
constexpr float tileSize = cellsPerTile * cellSize;
constexpr float fullTurn = 2 * std::numbers::pi_v<float>;

// Rounds down, not towards zero: with a size of 14, -0.5 belongs to cell -1. A bare cast would put
// it into cell 0 and make that cell twice as wide.
int CellOf(float coordinate, float size) {
    return static_cast<int>(std::floor(coordinate / size));
}

// A corner of the ground while it is being cut. CutBelow blends all three values at a new corner,
// so a further one added here must be blended there too.
struct GroundPoint {
    /// y is the height of the hills only.
    Vector3 position;
    // As Survey::Inland gives it, so it is never above the survey's horizon.
    float inland;
    /// What it looks like if it is beyond the last shore level.
    Color land;
};

using Polygon = std::vector<GroundPoint>;

/// Cuts off and returns the part of a convex polygon that is less far inland than `limit`.
Polygon CutBelow(Polygon& polygon, float limit) {
    // A point exactly at the limit counts as above, so a second cut at the same limit returns
    // nothing.
    Polygon below, above;
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        const GroundPoint &from = polygon[index], &to = polygon[(index + 1) % polygon.size()];
        (from.inland < limit ? below : above).push_back(from);
        if ((from.inland < limit) == (to.inland < limit)) continue;
        // From 1 to 5 with a limit of 2, the share is 0.25. The two ends lie on different sides of
        // the limit, so the divisor is not zero.
        const float share = (limit - from.inland) / (to.inland - from.inland);
        // The new corner goes into both parts, so they meet without a gap. It takes the limit
        // itself instead of a blended value, so rounding cannot put it on the wrong side of a
        // later cut.
        below.push_back({glm::mix(from.position, to.position, share), limit, Mix(from.land, to.land, share)});
        above.push_back(below.back());
    }
    polygon = std::move(above);
    return below;
}

class TileBuilder {
public:
    // The survey reaches 14 units from the middle of the tile, while the tile's corners are about
    // 9.9 away. The rest is needed for points that are shaken or looked up a little outside the
    // tile.
    TileBuilder(const Terrain& terrain, Terrain::Tile& tile, int column, int row)
        : terrain(terrain),
          tile(tile),
          column(column),
          row(row),
          corner(Vector2(column, row) * tileSize),
          survey(terrain.GetEngine(), corner + tileSize / 2, tileSize) {}

    void Build() {
        AddGround();
        for (const Scatter* scatter : survey.scatters) AddScatter(*scatter);
        // Copies of one model in a row spare the renderer a change of buffers.
        std::ranges::stable_sort(tile.scattered, {}, &Terrain::Scattered::model);
    }

private:
    /// The grid is shaken, the same for both tiles at a border, so that its facets form no pattern.
    GroundPoint Sample(int gridColumn, int gridRow) const {
        constexpr float shake = 0.24f;
        // Seeded by the grid point, not drawn from the tile's own `random`: the tile next door
        // samples the same point and must get the same position and height, or the ground would
        // tear at the border.
        Random random(CellSeed(gridColumn, gridRow, 0));
        const Vector2 point =
            (Vector2(gridColumn, gridRow) + Vector2{random.Range(-shake, shake), random.Range(-shake, shake)}) *
            cellSize;
        const float height = survey.HillHeight(point) * random.Range(0.94f, 1.06f);
        Color land = terrain.levels.back().paint->color;
        land = Mix(land, terrain.patches->color, glm::smoothstep(0.35f, 0.8f, Noise(point / 9.0f, 1)));
        land = Mix(land, terrain.hilltops->color, glm::smoothstep(0.0f, 6.0f, height));
        // The height of the shore level is not in y yet; AddFacet adds it after cutting.
        return {{point.x, height, point.y}, survey.Inland(point), survey.Covered(land, point)};
    }

    void AddGround() {
        Polygon near, far;
        for (int down = 0; down <= cellsPerTile; ++down) {
            // The last row becomes the far one. On the first round it is empty, and no facets are
            // added.
            far = std::exchange(near, {});
            for (int right = 0; right <= cellsPerTile; ++right) {
                near.push_back(Sample(column * cellsPerTile + right, row * cellsPerTile + down));
            }
            for (std::size_t at = 1; at < far.size(); ++at) {
                // Runs around the cell. Starting at 0 gives the triangles 0 1 2 and 2 3 0,
                // starting at 1 gives 1 2 3 and 3 0 1, so both cuts keep the same winding.
                const GroundPoint quad[] = {far[at - 1], near[at - 1], near[at], far[at]};
                const int first = ChooseDiagonal(quad);
                AddFacet({quad[first], quad[first + 1], quad[first + 2]});
                AddFacet({quad[first + 2], quad[(first + 3) % 4], quad[first]});
            }
        }
    }

    /// The corner at which the cut begins. A cut across a narrow river would put a spit of land into it.
    int ChooseDiagonal(const GroundPoint (&quad)[4]) {
        // How wrong a straight cut would be at its middle. If both ends are 3 inland but a river
        // puts the middle at -2, the error is 5, and the other diagonal is likely to win.
        const auto error = [&](int first) {
            const GroundPoint &from = quad[first], &to = quad[first + 2];
            return std::abs(survey.Inland(Flat(from.position + to.position) / 2.0f) - (from.inland + to.inland) / 2);
        };
        // Far from the shore levels the cut cannot spoil a coast, so chance decides and two
        // surveys are saved. The upper bound is exclusive: a 2 would make AddGround read past the
        // quad.
        if (std::abs(quad[0].inland) > terrain.levels.back().inland) return random.Range(0, 2);
        return error(0) <= error(1) ? 0 : 1;
    }

    /// Slices a triangle along the shore levels, which keeps the coast crisp on so coarse a grid.
    void AddFacet(Polygon facet) {
        // The sun alone hardly tells a slope from a plain, so those to the south and east are painted as shady.
        const Vector3 normal =
            glm::normalize(AreaNormal(std::array{facet[0].position, facet[1].position, facet[2].position}));
        // The positions hold only the hills so far, so beaches and banks get no shade from this.
        // Level ground has the normal (0, 1, 0) and a shade of 0.
        const float shade = std::clamp(0.7f * normal.x + 0.6f * normal.z, 0.0f, 0.7f);
        for (GroundPoint& point : facet) point.land = Mix(point.land, terrain.slopes->color, shade);
        // Drawn once per triangle, so that its slices do not differ in brightness.
        const float brightness = random.Range(0.99f, 1.01f);

        const std::vector<ShoreLevel>& levels = terrain.levels;
        // What lies before the first level is dropped, and the background shows there.
        CutBelow(facet, levels.front().inland);
        for (std::size_t index = 1; index < levels.size(); ++index) {
            const ShoreLevel &from = levels[index - 1], &to = levels[index];
            Polygon slice = CutBelow(facet, to.inland);
            // Two levels at the same distance make a step: the slice before ends at the height and
            // paint of the first, and the next begins with those of the second.
            if (from.inland == to.inland) continue;
            for (GroundPoint& point : slice) {
                // Between levels at 0 and 4, a point 1 inland has a share of 0.25; heights of 0
                // and 2 then raise it by 0.5.
                const float share = (point.inland - from.inland) / (to.inland - from.inland);
                point.position.y += std::lerp(from.height, to.height, share);
                // The last slice blends into the point's own colour, which the ground further
                // inland keeps, so no seam shows between them.
                point.land = Mix(from.paint->color, index + 1 == levels.size() ? point.land : to.paint->color, share);
            }
            AddPolygon(slice, brightness);
        }
        for (GroundPoint& point : facet) point.position.y += levels.back().height;
        AddPolygon(facet, brightness);
    }

    void AddPolygon(const Polygon& polygon, float brightness) {
        const auto shade = [&](std::size_t index) { return Mix({0, 0, 0, 1}, polygon[index].land, brightness); };
        // A fan around corner 0, which is right only for convex polygons; cutting a triangle by
        // levels leaves them convex. Fewer than three corners add nothing.
        for (std::size_t index = 2; index < polygon.size(); ++index) {
            tile.ground.AddBlend({polygon[0].position, polygon[index - 1].position, polygon[index].position},
                                 {shade(0), shade(index - 1), shade(index)});
        }
    }

    /// At most one model to each cell of the scatter's own grid. The tile that holds its place shows it.
    void AddScatter(const Scatter& scatter) {
        if (scatter.models.empty()) return;
        // The lower limit keeps a spacing of 0 from dividing by zero in CellOf, and a tiny one
        // from flooding the tile.
        const float spacing = std::max(scatter.spacing, 0.5f);
        for (int down = CellOf(corner.y, spacing); down <= CellOf(corner.y + tileSize, spacing); ++down) {
            for (int right = CellOf(corner.x, spacing); right <= CellOf(corner.x + tileSize, spacing); ++right) {
                // Cells on a border are visited by more than one tile. The seed lets them all roll
                // the same place, and the test below leaves the model to just one. With a spacing
                // of 3, the cell from 12 to 15 may put its model on either side of 14.
                Random dice(CellSeed(right, down, scatter.seed));
                const Vector2 point =
                    (Vector2(right, down) + Vector2{dice.Range(0.1f, 0.9f), dice.Range(0.1f, 0.9f)}) * spacing;
                if (CellOf(point.x, tileSize) == column && CellOf(point.y, tileSize) == row)
                    Place(scatter, point, dice);
            }
        }
    }

    void Place(const Scatter& scatter, Vector2 point, Random& dice) {
        // Rolled even at full coverage, so that changing the coverage does not alter the turn,
        // size or tint of the models that remain.
        const float thinness = Noise(point / scatter.patchSize, scatter.seed) + dice.Range(-0.08f, 0.08f);
        if (scatter.coverage < 1 && thinness > scatter.coverage) return;
        // A model hides what lies just north of it, so it keeps further away on that side.
        const Vector2 hidden = point - Vector2(0, 1.5f * scatter.room);
        if (!survey.Governs(scatter, point) || std::min(survey.Room(point), survey.Room(hidden)) < scatter.room) return;
        const float inland = survey.Inland(point);
        // Survey::Inland is capped at 24, so a lower bound above that places nothing, while an
        // upper bound of 24 or more sets no limit.
        if (inland < scatter.inland.x || inland > scatter.inland.y) return;

        // Takes the height of the next level inland, without blending, and that of the last level
        // beyond it.
        const auto level = std::ranges::find_if(terrain.levels, [&](auto& next) { return next.inland >= inland; });
        const float base = (level == terrain.levels.end() ? terrain.levels.back() : *level).height;
        Matrix4 placement = glm::translate(Matrix4(1), {point.x, base + survey.HillHeight(point), point.y});
        if (scatter.shimmer == 0) placement = glm::rotate(placement, dice.Range(0.0f, fullTurn), {0, 1, 0});
        // Each step multiplies on the right, so the model is scaled first, then turned, then moved
        // to its place.
        placement = glm::scale(placement, Vector3(dice.Range(scatter.scale.x, scatter.scale.y)));
        const Model* model = scatter.models[dice.Range(0, static_cast<int>(scatter.models.size()))];
        const Color tint{dice.Range(0.92f, 1.06f), dice.Range(0.96f, 1.04f), dice.Range(0.96f, 1.0f), 1};
        // A null entry in the list leaves its share of places empty.
        if (model) tile.scattered.push_back({&scatter, model, placement, tint, dice.Range(0.0f, fullTurn)});
    }

    const Terrain& terrain;
    Terrain::Tile& tile;
    const int column;
    const int row;
    // Must stay declared before `survey`, whose initialiser reads it.
    const Vector2 corner;
    const Survey survey;
    // For choices that concern this tile alone. Its seed differs from that of the grid points, and
    // what border points share must not be drawn from it.
    Random random{CellSeed(column, row, 1)};
};

void DrawScattered(DrawList& list, const Terrain::Scattered& item) {
    Matrix4 placement = item.placement;
    if (item.source->shimmer > 0) {
        // With a shimmer of 4 and a phase of 0, the model is widest after 1 second and hidden from
        // 2 to 4.
        const auto swell = static_cast<float>(std::sin(list.time / item.source->shimmer * fullTurn + item.phase));
        if (swell <= 0) return;
        placement = glm::scale(placement, {swell, 1, swell});
    }
    list.Add(item.model->GetMesh(), placement, item.tint, item.source->shadow);
}

}  // namespace

// TileBuilder uses the paints and the last level without checking them, and CutBelow has to work
// from the sea inwards, so these conditions must hold before the first Draw.
void Terrain::Awake() {
    const bool painted =
        patches && hilltops && slopes && std::ranges::all_of(levels, [](auto& level) { return level.paint; });
    if (levels.empty() || !painted || !std::ranges::is_sorted(levels, {}, &ShoreLevel::inland)) {
        object.FailData("a terrain needs all its paints, and levels in order from the sea to the land");
    }
}

void Terrain::Draw(DrawList& list) {
    // Hills, trees and shadows reach into the view from tiles outside it, most of all from below its lower edge.
    constexpr Vector2 marginBefore{6, 2}, marginAfter{3, 13};
    const Camera& camera = *GetEngine().camera;
    Vector2 lower = Flat(camera.object.Position()), upper = lower;
    for (const Vector2 viewCorner : {Vector2(0, 0), Vector2(1, 0), Vector2(0, 1), Vector2(1, 1)}) {
        // A corner whose ray misses the ground falls back to the camera's own position.
        const Vector2 point = Flat(camera.ViewportPointToRay(viewCorner).OnGround().value_or(camera.object.Position()));
        lower = glm::min(lower, point - marginBefore);
        upper = glm::max(upper, point + marginAfter);
    }
    for (int row = CellOf(upper.y, tileSize); row >= CellOf(lower.y, tileSize); --row) {
        for (int column = CellOf(lower.x, tileSize); column <= CellOf(upper.x, tileSize); ++column) {
            const Tile& tile = TileAt(column, row);
            for (const Scattered& item : tile.scattered) {
                // Tested at drawing time, since the zoom can change while the tile stays as built.
                if (camera.orthographicSize <= item.source->widestView) DrawScattered(list, item);
            }
            list.Add(tile.ground, Matrix4(1), white, false);
        }
    }
}

const Terrain::Tile& Terrain::TileAt(int column, int row) {
    // The tile is built inside the map, whose entries do not move when others are added, so the
    // returned reference stays valid.
    const auto [entry, isNew] = tiles.try_emplace({column, row});
    if (isNew) TileBuilder(*this, entry->second, column, row).Build();
    return entry->second;
}

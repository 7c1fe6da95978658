#pragma once

// Each file under models/ holds models by name, and a model is an array of parts. Models face +z and stand on y = 0.
//
// A part is one of these. `at` is the middle of its base, but the centre of a sphere or of a shape with an `axis`.
//     "box": [width, height, depth]        "bevel" cuts its upright edges
//     "prism": [width, height, depth]      a roof with its ridge along z
//     "cylinder": [radius, height]         these five take "sides" (8)
//     "cone": [radius, height]
//     "sphere": radius
//     "dome": [radius, height]
//     "lathe": [[radius, y], ...]          from the bottom up
//     "outline": [[x, z], ...]             raised by "height"; without one, a flat patch
//     "beam": [[x, y, z], [x, y, z]]       a bar of some "width" (0.1) between two points
//     "model": "name"                      "recolor": { "roofRed": "roofBlue" } swaps paints, "color" replaces all
// A shape needs a "color" from the palette, and may have:
//     "top": "grass"                       the paint of faces that look upwards
//     "taper": 0.5 or [x, z]               the size of its top against its base
//     "lean": [x, z]                       how far its top is shifted
//     "axis": "x" or "z"                   lays it down; an outline is then [z, y] or [x, y]
//     "rough": 0.1                         moves its corners at random by up to that much
// Any part may have, applied in this order:
//     "scale": 2 or [x, y, z],  "turn": degrees about y, or [x, y, z],  "at": [x, y, z]
//     "repeat": { "count": 4, "step": [x, y, z], "turn": 90 }     turning about the model's origin; a list makes grids
//     "mirror": "x", "z" or "xz"           adds the mirror images

#include <memory>
#include <vector>

#include "engine/data/asset.h"
#include "engine/graphics/mesh.h"

/// A named colour. The files under palette/ hold them: `{ "grass": "#8fd05a" }`.
class Paint final : public DataAsset {
    FIELDS(Paint, DataAsset);

    void Load(const DataReader& reader, const TypeInfo& type) override;

    Color color;
};

struct ModelPart;

class Model final : public DataAsset {
    FIELDS(Model, DataAsset);

    Model();
    ~Model() override;

    void Load(const DataReader& reader, const TypeInfo& type) override;
    void Link(const Assets& assets) override;

    /// Built on first use, so a game without a window builds none.
    const Mesh& GetMesh() const;
    /// Adds a copy of the model to a larger mesh.
    void AddTo(Mesh& target, const Matrix4& placement) const;

    std::vector<ModelPart> parts;

private:
    mutable std::unique_ptr<Mesh> mesh;
};

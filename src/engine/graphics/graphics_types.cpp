/*
 * Registers the asset folders and behaviours of graphics and terrain, so that data can refer to
 * them.
 */
#include "engine/graphics/graphics_types.h"

#include "engine/data/data_types.h"
#include "engine/graphics/ambient.h"
#include "engine/graphics/camera.h"
#include "engine/terrain/areas.h"
#include "engine/terrain/terrain.h"
#include "engine/terrain/track.h"

void AddGraphicsTypes(DataTypes& types) {
    // A model looks up its paints by name while it is being read and fails if one is absent, so
    // paints must be there before models are read.
    types.AddAssetFolder<Paint>("palette");
    types.AddAssetFolder<Model>("models");
    types.AddBehaviour<Camera>();
    types.AddBehaviour<Sun>();
    types.AddBehaviour<MeshRenderer>();
    types.AddBehaviour<Spin>();
    types.AddBehaviour<Bob>();
    types.AddBehaviour<Drift>();
    types.AddBehaviour<Smoke>();

    types.AddBehaviour<Terrain>();
    types.AddBehaviour<Land>();
    types.AddBehaviour<Water>();
    types.AddBehaviour<Clearing>();
    types.AddBehaviour<Hill>();
    types.AddBehaviour<Cover>();
    types.AddBehaviour<Scatter>();
    types.AddBehaviour<Track>();
}

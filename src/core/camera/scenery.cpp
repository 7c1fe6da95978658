/*
 * Adds the engine's graphics types to the catalog, and nothing else.
 */
#include "core/catalog.h"
#include "engine/graphics/graphics_types.h"

void RegisterScenery(Catalog& catalog) {
    AddGraphicsTypes(catalog);
}

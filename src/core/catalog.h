#pragma once

#include <vector>

#include "core/worlds/system_registry.h"
#include "engine/data/data_types.h"

/// Everything that the features contribute to the game. Each topic has one `Register...(Catalog&)` function, and
/// app/features.cpp calls them all.
struct Catalog : DataTypes {
    /// Looks over the loaded assets and scene, before anything runs, and reports a fault with `FailData`.
    using DataCheck = void (*)(const Assets& assets, const Scene& scene);

    SystemRegistry systems;
    std::vector<DataCheck> dataChecks;
};

#pragma once

#include <vector>

#include "core/helpers/singletons.h"
#include "core/worlds/controllers.h"

/// A place for tools to list world controllers. The game's own two find each other through the scene.
class WorldControllerManager final : public PlainSingleton<WorldControllerManager> {
public:
    std::vector<Ref<WorldControllerBase>> controllers;
};

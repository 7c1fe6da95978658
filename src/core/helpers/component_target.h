#pragma once

#include "engine/ecs/entity.h"

/// A component to add, and where.
struct TargetAddComponent {
    /// Its type selects the entities to search. When empty, the component goes on a new entity.
    ComponentValue target;
    /// The first of those entities that matches these is taken.
    ComponentList identifiers;
    ComponentValue addComponent;
};
RECORD(TargetAddComponent, target, identifiers, addComponent);

#pragma once

#include "core/components.h"
#include "engine/ecs/world.h"

/// Adds or removes the lock, and announces it.
inline void SetLocked(EntityHandle entity, bool locked) {
    if (locked) {
        entity.Set<LockComponent>();
    } else {
        entity.Remove<LockComponent>();
    }
    entity.Set<LockChangedEvent>();
}

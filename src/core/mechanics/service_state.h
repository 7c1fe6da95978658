#pragma once

#include "core/components.h"
#include "engine/ecs/world.h"

/// Notes on the entity of an outside service whether it works. Nothing takes `DisabledState` off again.
inline void ReportServiceState(EntityHandle service, bool works) {
    if (works) {
        service.Set<EnabledState>();
    } else {
        service.Set<DisabledState>();
    }
    service.Set<StateChangedEvent>();
}

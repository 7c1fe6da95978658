#pragma once

#include "core/components.h"

/// Whether the cycle ends now. Time beyond its end is dropped, so one pass ends at most one cycle.
inline bool AdvanceCycle(ProcessingComponent& cycle, float seconds) {
    cycle.currentTime += seconds;
    if (cycle.currentTime < cycle.processingTime) return false;
    cycle.currentTime = 0;
    return true;
}

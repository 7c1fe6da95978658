#pragma once

#include "engine/scene/scene_object.h"

/// A rectangle given by how far its corners lie from those of an anchor area, with y up.
class LayoutRect final : public Behaviour {
    BEHAVIOUR(LayoutRect, Behaviour, offsetMin, offsetMax, pivot);

    /// Its size less that of the anchor area.
    Vector2 SizeDelta() const { return offsetMax - offsetMin; }
    /// Grows or shrinks it around the pivot.
    void SetSizeDelta(Vector2 sizeDelta) {
        const Vector2 growth = sizeDelta - SizeDelta();
        offsetMin -= growth * pivot;
        offsetMax += growth * (1.0f - pivot);
    }

    /// Of the lower left corner.
    Vector2 offsetMin{0};
    /// Of the upper right corner.
    Vector2 offsetMax{0};
    /// From (0, 0) at the lower left to (1, 1) at the upper right.
    Vector2 pivot{0.5f};
};

#pragma once

#include <optional>

#include "engine/data/asset.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

/// What a preset changes on an interface object: its group's alpha, its scale, or its shift in design pixels.
enum class TweenKind { Fade, Scale, MoveX, MoveY };
ENUM(TweenKind, Fade, Scale, MoveX, MoveY);

/// An animation of the interface, as data. It runs on unscaled time.
class TweenPreset final : public DataAsset {
    FIELDS(TweenPreset, DataAsset, kind, from, to, duration, delay, ease);

    Tween Play(SceneObject& target) const;

    TweenKind kind = TweenKind::Fade;
    /// When absent, it starts from wherever the target is.
    std::optional<float> from;
    float to = 0;
    float duration = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
};

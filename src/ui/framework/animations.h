#pragma once

#include <functional>
#include <vector>

#include "engine/tween/tween_preset.h"

/// A tween preset aimed at an object.
struct TweenAnimationObject {
    const TweenPreset* animationPreset = nullptr;
    Ref<SceneObject> target;
    Tween tween;
};
RECORD(TweenAnimationObject, animationPreset, target, TRANSIENT(tween));

using TweenAnimations = std::vector<TweenAnimationObject>;

/// Plays them all. `finished` runs when the shortest ends, or at once when there are none.
void PlayAll(TweenAnimations& animations, const std::function<void()>& finished);

/// Jumps those that are playing to their ends, which runs `finished` if it is still due.
void CompleteAll(const TweenAnimations& animations);

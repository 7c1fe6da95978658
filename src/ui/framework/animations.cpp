/*
 * Starts a group of tweens together and can jump them to their end. PlayAll stores the running
 * tween in its animation, where CompleteAll finds it later.
 */
#include "ui/framework/animations.h"

#include <algorithm>

void PlayAll(TweenAnimations& animations, const std::function<void()>& finished) {
    if (animations.empty()) return finished();
    for (TweenAnimationObject& animation : animations) {
        Require(animation.animationPreset != nullptr, "An animation has no animationPreset");
        // Stops a run still in progress, so that two tweens do not drive one target.
        animation.tween.Kill();
        animation.tween = animation.animationPreset->Play(*animation.target);
    }
    const auto length = [](const TweenAnimationObject& animation) {
        return animation.animationPreset->duration + animation.animationPreset->delay;
    };
    std::ranges::min_element(animations, {}, length)->tween.OnComplete(finished);
}

void CompleteAll(const TweenAnimations& animations) {
    for (const TweenAnimationObject& animation : animations) animation.tween.Complete();
}

/*
 * Shapes motion without keeping state: Eased bends a progress from 0 to 1, and Evaluate samples a
 * curve through keyframes.
 */
#include "engine/tween/curves.h"

#include <algorithm>
#include <cmath>

float Eased(Ease ease, float progress) {
    constexpr float overshoot = 1.70158f;
    // Progress outside the range is held, and the ends are exact whatever the curve.
    if (progress <= 0 || progress >= 1) return progress <= 0 ? 0 : 1;
    const float left = 1 - progress;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InQuad: return progress * progress;
        case Ease::OutQuad: return 1 - left * left;
        case Ease::InOutQuad: return progress < 0.5f ? 2 * progress * progress : 1 - 2 * left * left;
        case Ease::OutCubic: return 1 - left * left * left;
        case Ease::OutCirc: return std::sqrt(1 - left * left);
        // Dips below 0 early on: at 0.5 it gives about -0.088. OutBack mirrors it and so reaches
        // about 1.088 there.
        case Ease::InBack: return progress * progress * (progress - overshoot * left);
        case Ease::OutBack: return 1 - Eased(Ease::InBack, left);
    }
    return progress;
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Needs keys sorted by time. The key found is strictly later than `time`, so `span` below is
    // above 0 even when keys share a time.
    const auto after = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (after == keys.begin()) return keys.front().value;
    if (after == keys.end()) return keys.back().value;
    const Keyframe& before = after[-1];
    // Tangents are slopes per unit of time, while `gone` runs from 0 to 1, so they are multiplied
    // by `span`.
    const float span = after->time - before.time;
    const float gone = (time - before.time) / span;
    const float left = 1 - gone;
    // A cubic Hermite piece.
    return left * left * (before.value * (1 + 2 * gone) + before.outTangent * span * gone) +
           gone * gone * (after->value * (1 + 2 * left) - after->inTangent * span * left);
}

/*
 * Turns a preset into a running tween on one float of the target.
 */
#include "engine/tween/tween_preset.h"

#include "engine/controls/controls.h"
#include "engine/engine.h"

namespace {

float& AnimatedValue(SceneObject& target, TweenKind kind) {
    if (kind == TweenKind::Fade) return target.GetOrAddBehaviour<CanvasGroup>().alpha;
    if (kind == TweenKind::Scale) return target.localScale.x;
    return kind == TweenKind::MoveX ? target.localPosition.x : target.localPosition.y;
}

}  // namespace

Tween TweenPreset::Play(SceneObject& target) const {
    float& value = AnimatedValue(target, kind);
    // Written at once, so the target already shows its starting value during the delay.
    value = from.value_or(value);
    // With start 10 and end 20, a share of 0.25 gives 12.5.
    const auto apply = [&value, start = value, end = to](float share) { value = start * (1 - share) + end * share; };
    return Engine::Current().tweens.Start(target, {duration, delay, ease, /*unscaled=*/true}, apply);
}

#pragma once

#include <vector>

#include "engine/reflect/reflect.h"

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, OutCirc, InBack, OutBack };
ENUM(Ease, Linear, InQuad, OutQuad, InOutQuad, OutCubic, OutCirc, InBack, OutBack);

/// Maps 0 to 0 and 1 to 1. The "back" kinds overshoot in between.
float Eased(Ease ease, float progress);

struct Keyframe {
    float time = 0;
    float value = 0;
    /// The slopes with which the curve arrives and leaves.
    float inTangent = 0;
    float outTangent = 0;
};
RECORD(Keyframe, time, value, inTangent, outTangent);

/// A smooth curve through keys in order of time. It is level before the first and after the last, and 0 without keys.
struct AnimationCurve {
    std::vector<Keyframe> keys;

    float Evaluate(float time) const;
};
RECORD(AnimationCurve, keys);

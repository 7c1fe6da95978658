#pragma once

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/random.h"

struct AnimationCurve;

inline namespace MathVelmora {

/// By the trapezoidal rule, in `steps` equal steps.
float Integrate(const std::function<float(float)>& function, float low, float high, int steps);
float IntegrateCurve(const AnimationCurve& curve, float startTime, float endTime, int steps);

/// `startValue` plus `startValue * (1 - multiplyValue)^k` for every whole k from 1 to `iteration`.
float GetMultiplicativeValue(float startValue, float multiplyValue, float iteration);

/// The value of a `MathExpression` with angles in radians. Throws `FormulaError`.
float CalculateFormula(std::string_view formula);

/// Fills the list from the front, where `ArrayExtensions::Shuffle` fills it from the back.
template <class T>
void Shuffle(std::vector<T>& list, Random& random) {
    const auto count = static_cast<int>(list.size());
    for (int index = 0; index < count; ++index) std::swap(list[index], list[random.Range(index, count)]);
}

}  // namespace MathVelmora

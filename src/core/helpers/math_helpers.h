#pragma once

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/random.h"

class BoxCollider;
class Camera;
struct AnimationCurve;
struct Ray;

struct Plane {
    Vector3 normal{0, 1, 0};
    float distance = 0;
};

inline namespace MathVelmora {

/// Whether a point of the world lies strictly inside the box; one on a face does not.
bool IsPointInOABB(Vector3 point, const BoxCollider& box);

/// The point of the ray's line at the plane's height. The plane counts as level, whatever its normal.
Vector3 GetPointInPlane(const Ray& ray, const Plane& plane);
/// The same for the camera's ray through a screen point.
Vector3 GetPointInPlane(const Camera& camera, Vector2 point, const Plane& plane);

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

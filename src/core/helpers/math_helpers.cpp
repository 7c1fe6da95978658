/*
 * Stateless helpers in which the screen-point overload, the curve integral and the formula call
 * only adapt their arguments for a more general routine.
 */
#include "core/helpers/math_helpers.h"

#include <cmath>
#include <glm/gtc/matrix_inverse.hpp>

#include "core/helpers/math_expression.h"
#include "engine/input/picking.h"
#include "engine/tween/curves.h"

bool MathVelmora::IsPointInOABB(Vector3 point, const BoxCollider& box) {
    // In the box's own space its faces line up with the axes, so half the size is the limit on
    // each axis, however the object is turned.
    const Vector3 local = Vector3(glm::affineInverse(box.object.WorldMatrix()) * glm::vec4(point, 1)) - box.center;
    return glm::all(glm::lessThan(glm::abs(local), box.size * 0.5f));
}

Vector3 MathVelmora::GetPointInPlane(const Ray& ray, const Plane& plane) {
    const float height = plane.normal.y * plane.distance;
    // Scales the direction to a rise of 1, so the ray must not be level. From height 10 down to 0,
    // direction (0.6, -0.8, 0) moves x by 7.5.
    return ray.origin - ray.direction / ray.direction.y * (ray.origin.y - height);
}

Vector3 MathVelmora::GetPointInPlane(const Camera& camera, Vector2 point, const Plane& plane) {
    return GetPointInPlane(camera.ScreenPointToRay(point), plane);
}

float MathVelmora::Integrate(const std::function<float(float)>& function, float low, float high, int steps) {
    const float width = (high - low) / static_cast<float>(steps);
    const float atLow = function(low);
    float sum = (atLow + function(high)) * 0.5f;
    for (int step = 1; step < steps; ++step) sum += function(low + width * static_cast<float>(step));
    return width * sum;
}

float MathVelmora::IntegrateCurve(const AnimationCurve& curve, float startTime, float endTime, int steps) {
    return Integrate([&curve](float time) { return curve.Evaluate(time); }, startTime, endTime, steps);
}

float MathVelmora::GetMultiplicativeValue(float startValue, float multiplyValue, float iteration) {
    float sum = 0;
    // A fraction in `iteration` is dropped: 100, 0.1 and 2.5 give 90 + 81 + 100 = 271.
    for (double step = 1; step <= iteration; ++step) {
        sum += std::pow(1 - multiplyValue, static_cast<float>(step)) * startValue;
    }
    return sum + startValue;
}

float MathVelmora::CalculateFormula(std::string_view formula) {
    return static_cast<float>(MathExpression().Parse(formula, true));
}

/*
 * Builds quaternions from Euler angles or a facing direction; in each product the rightmost factor
 * turns first.
 */
#include "engine/base/math.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

Quaternion EulerRotation(Vector3 degrees) {
    const Vector3 angle = glm::radians(degrees);
    return glm::angleAxis(angle.y, Vector3(0, 1, 0)) * glm::angleAxis(angle.x, Vector3(1, 0, 0)) *
           glm::angleAxis(angle.z, Vector3(0, 0, 1));
}

Quaternion LookRotation(Vector3 forward) {
    // Level ground needs no trigonometry: the half angle lies between `forward` and +z.
    if (forward.y == 0) {
        const float length = std::sqrt(forward.x * forward.x + forward.z * forward.z);
        // Choosing by the sign of z avoids cancellation near a half turn. For (0, 0, -1) the
        // length is 1, giving (0, 2), normalised to (0, 1): 180 degrees about y.
        const Vector2 half = glm::normalize(forward.z >= 0 ? Vector2(length + forward.z, forward.x)
                                                           : Vector2(forward.x, length - forward.z));
        return {half.x, 0, half.y, 0};
    }
    const Quaternion heading = glm::angleAxis(std::atan2(forward.x, forward.z), Vector3(0, 1, 0));
    // A positive turn about x tips +z downwards, hence the minus.
    return heading * glm::angleAxis(-std::atan2(forward.y, std::hypot(forward.x, forward.z)), Vector3(1, 0, 0));
}

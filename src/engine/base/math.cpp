#include "engine/base/math.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

Quaternion EulerRotation(Vector3 degrees) {
    const Vector3 angle = glm::radians(degrees);
    return glm::angleAxis(angle.y, Vector3(0, 1, 0)) * glm::angleAxis(angle.x, Vector3(1, 0, 0)) *
           glm::angleAxis(angle.z, Vector3(0, 0, 1));
}

Quaternion LookRotation(Vector3 forward) {
    const Quaternion heading = glm::angleAxis(std::atan2(forward.x, forward.z), Vector3(0, 1, 0));
    if (forward.y == 0) return heading;
    return heading * glm::angleAxis(-std::atan2(forward.y, std::hypot(forward.x, forward.z)), Vector3(1, 0, 0));
}

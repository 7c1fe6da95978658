/*
 * Converts between world, screen and clip space, with `HalfExtents` as the one scale behind all of
 * it. Its negative x does the mirroring, so the formulas here need no flip of their own for it.
 */
#include "engine/graphics/camera.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/engine.h"

std::optional<Vector3> Ray::OnGround() const {
    // A level ray never meets the ground, and a positive quotient puts the ground behind it. From
    // height 10 with a slope of -0.5 the quotient is -20, so the distance is 20.
    if (direction.y == 0 || origin.y / direction.y > 0) return std::nullopt;
    const Vector3 point = At(-origin.y / direction.y);
    return Vector3(point.x, 0, point.z);
}

void Camera::OnEnable() {
    GetEngine().camera = this;
}

void Camera::OnDisable() {
    // Another camera may have taken over since, and must stay.
    if (GetEngine().camera == this) GetEngine().camera = nullptr;
}

float Camera::Aspect() const {
    const Vector2 screen = GetEngine().screenSize;
    return screen.x / screen.y;
}

Vector2 Camera::WorldToScreen(Vector3 point) const {
    const Vector3 inView = glm::conjugate(object.Rotation()) * (point - object.Position()) / HalfExtents();
    return Vector2(1 + inView.x, 1 - inView.y) / 2.0f * GetEngine().screenSize;
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
    return ViewportPointToRay(point / GetEngine().screenSize);
}

Ray Camera::ViewportPointToRay(Vector2 point) const {
    const Quaternion rotation = object.Rotation();
    // The -1 in z starts the ray `depth` behind the camera.
    const Vector3 onNearPlane = Vector3(2 * point.x - 1, 1 - 2 * point.y, -1) * HalfExtents();
    return {object.Position() + rotation * onNearPlane, rotation * Vector3(0, 0, 1)};
}

Matrix4 Camera::ViewProjection() const {
    return glm::scale(Matrix4(1), 1.0f / HalfExtents()) * glm::mat4_cast(glm::conjugate(object.Rotation())) *
           glm::translate(Matrix4(1), -object.Position());
}

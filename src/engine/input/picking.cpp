/*
 * Finds what lies under a screen point by sending a ray from the camera through the running box
 * colliders and keeping the nearest hit.
 */
#include "engine/input/picking.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_inverse.hpp>
#include <limits>

std::optional<float> BoxCollider::Hit(const Ray& ray) const {
    const Matrix4 toWorld = object.WorldMatrix();
    if (glm::determinant(toWorld) == 0) return std::nullopt;
    const Matrix4 toLocal = glm::affineInverse(toWorld);
    const Vector3 origin = Vector3(toLocal * glm::vec4(ray.origin, 1)) - center;
    // The direction is not normalised again, so a distance found in the box's own space also holds
    // along the world ray and can be compared between boxes of different scale.
    const Vector3 direction(toLocal * glm::vec4(ray.direction, 0));

    // The ray is in the box while it is between the sides on all three axes, so the latest entry
    // must not come after the earliest exit. Starting at 0 drops boxes behind the ray and gives 0
    // from inside one.
    float enter = 0, leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        const float half = size[axis] / 2;
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > half) return std::nullopt;
            continue;
        }
        const float nearSide = std::copysign(half, -direction[axis]);
        enter = std::max(enter, (nearSide - origin[axis]) / direction[axis]);
        leave = std::min(leave, (-nearSide - origin[axis]) / direction[axis]);
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

Vector3 BoxCollider::WorldCenter() const {
    return object.WorldMatrix() * glm::vec4(center, 1);
}

SceneObject* PickObject(Engine& engine, Vector2 screenPoint) {
    if (!engine.camera) return nullptr;
    const Ray ray = engine.camera->ScreenPointToRay(screenPoint);
    SceneObject* picked = nullptr;
    float nearest = std::numeric_limits<float>::max();
    for (const BoxCollider* collider : BoxCollider::Running(engine)) {
        const std::optional<float> distance = collider->Hit(ray);
        if (!distance || *distance >= nearest) continue;
        nearest = *distance;
        picked = &collider->object;
    }
    return picked;
}

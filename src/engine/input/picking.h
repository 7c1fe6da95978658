#pragma once

#include <optional>

#include "engine/graphics/camera.h"
#include "engine/scene/roster.h"

/// Makes its object something that a finger can pick, while it is enabled. A tap on it also clicks the `Button` of
/// that object or of its nearest ancestor with one.
class BoxCollider final : public Rostered<BoxCollider> {
    BEHAVIOUR(BoxCollider, Rostered, center, size, isTrigger);

    /// How far along the ray it enters the box.
    std::optional<float> Hit(const Ray& ray) const;
    Vector3 WorldCenter() const;

    Vector3 center{0};
    Vector3 size{1};
    /// A `ContactListener` hears of its contacts as triggers, not as collisions.
    bool isTrigger = false;
};

/// The object of the nearest collider under a screen point, or null.
SceneObject* PickObject(Engine& engine, Vector2 screenPoint);

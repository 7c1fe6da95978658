#pragma once

#include <optional>

#include "engine/scene/scene_object.h"

class Paint;

struct Ray {
    Vector3 origin;
    /// Of unit length.
    Vector3 direction;

    Vector3 At(float distance) const { return origin + direction * distance; }
    /// Where it meets the plane y = 0, if it does.
    std::optional<Vector3> OnGround() const;
};

/// An orthographic view along its object's +z. While it runs it is `Engine::camera`. It sees as far behind itself as
/// ahead, so it may stand on the very point that it looks at.
///
/// Screen points are in the design pixels of `Engine::screenSize`, from the top left.
class Camera final : public Behaviour {
    BEHAVIOUR(Camera, Behaviour, orthographicSize, depth, background);

    void OnEnable() override;
    void OnDisable() override;

    /// Width over height.
    float Aspect() const;
    Vector2 WorldToScreen(Vector3 point) const;
    Ray ScreenPointToRay(Vector2 point) const;
    /// (0, 0) is the top left of the view and (1, 1) the bottom right.
    Ray ViewportPointToRay(Vector2 point) const;
    /// From the world to the cube of -1..1, with y up and z away from the viewer.
    Matrix4 ViewProjection() const;

    /// Half the height of the view, in world units.
    float orthographicSize = 30;
    /// How far it sees, both ways.
    float depth = 200;
    const Paint* background = nullptr;

private:
    /// Negative in x, because an object that faces +z has +x on its left.
    Vector3 HalfExtents() const { return {-orthographicSize * Aspect(), orthographicSize, depth}; }
};

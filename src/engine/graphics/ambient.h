#pragma once

// Small motions that keep the scenery alive.

#include <optional>

#include "engine/graphics/drawing.h"

class Spline;

/// Turns about an axis of its own: sails, wheels, beacons.
class Spin final : public AmbientMotion {
    BEHAVIOUR(Spin, AmbientMotion, axis, speed);

    void Awake() override { rest = object.localRotation; }
    void Pose(double time) override;

    Vector3 axis{0, 1, 0};
    /// Degrees a second.
    float speed = 60;

private:
    Quaternion rest = noRotation;
};

/// Swings to and fro about where it stands: boats, buoys, cranes.
class Bob final : public AmbientMotion {
    BEHAVIOUR(Bob, AmbientMotion, move, tilt, period);

    void Awake() override;
    void Pose(double time) override;

    /// The furthest offset, and the furthest turn in degrees.
    Vector3 move{0, 0.06f, 0};
    Vector3 tilt{0};
    float period = 3;

private:
    Vector3 restPosition{0};
    Quaternion restRotation = noRotation;
    float phase = 0;
};

/// Goes round a closed path for ever: clouds, birds, pleasure boats.
class Drift final : public AmbientMotion {
    BEHAVIOUR(Drift, AmbientMotion, path, speed, start, facesForward);

    void Pose(double time) override;

    Ref<Spline> path;
    float speed = 1;
    /// A fraction of the path.
    float start = 0;
    bool facesForward = true;
};

/// Puffs that rise from its object, swell and dwindle.
class Smoke final : public Drawable {
    BEHAVIOUR(Smoke, Drawable, model, tint, count, lifetime, size, travel);

    void Draw(DrawList& list) override;

    const Model* model = nullptr;
    Color tint = white;
    int count = 4;
    float lifetime = 3.5f;
    float size = 1;
    /// How far a puff gets, in world space.
    Vector3 travel{1, 3, -0.3f};
};

#pragma once

#include <optional>
#include <vector>

#include "engine/scene/scene_object.h"

struct SplineSample {
    Vector3 position{0};
    /// Of unit length, or zero on a path without length.
    Vector3 forward{0};

    Quaternion Rotation() const { return LookRotation(forward); }
};

/// A path through the scene: straight legs between `points`, joined by curves. Fractions of it are fractions of its
/// length. It is measured on first use, where its object stands then.
class Spline final : public Behaviour {
    BEHAVIOUR(Spline, Behaviour, points, closed, cornerRadius, anchor, anchorFraction);

    bool IsClosed() const { return closed; }
    float CalculateLength(double from = 0, double to = 1) const;
    /// The fraction reached by going `distance` from the fraction `start`. An open path stops at its ends;
    /// a closed one goes round.
    double Travel(double start, float distance) const;
    SplineSample Evaluate(double fraction) const;
    SplineSample AtDistance(float distance) const { return Evaluate(Travel(0, distance)); }

    /// Replaces the points, and has the path measured again.
    void Rebuild(std::initializer_list<Vector3> newPoints) {
        points = newPoints;
        vertices.clear();
    }

    struct Vertex {
        Vector3 position;
        Vector3 forward;
        float distance;
    };
    /// The path as short straight pieces, in world space. A closed path ends with its first position again.
    const std::vector<Vertex>& Vertices() const;

    /// Relative to the object. The path starts at the first one, or on a closed path where the curve leaves it.
    std::vector<Vector3> points;
    bool closed = false;
    /// How far before a point its curve begins. A curve takes at most half of each leg.
    float cornerRadius = 0;
    /// If set, a closed path starts wherever it must for its nearest place to this point to lie at `anchorFraction`.
    std::optional<Vector3> anchor;
    float anchorFraction = 0;

private:
    std::vector<Vertex> Measure() const;
    std::vector<Vertex> Anchored() const;

    mutable std::vector<Vertex> vertices;
};

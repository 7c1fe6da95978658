#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/model.h"

/// One element of a model as its file gives it; model.h describes the members.
struct ModelPart {
    enum class Kind { Box, Prism, Cylinder, Cone, Sphere, Dome, Lathe, Outline, Beam, Model };
    enum class Axis { Y, X, Z };

    struct Repeat {
        int count = 1;
        Vector3 step{0};
        Vector3 turn{0};
    };

    Kind kind = Kind::Box;
    /// Round shapes keep their radius in x and z.
    Vector3 size{0};
    std::vector<Vector2> points;
    Vector3 beamStart{0};
    Vector3 beamEnd{0};
    const Model* model = nullptr;

    const Paint* color = nullptr;
    const Paint* top = nullptr;
    Dictionary<const Paint*, const Paint*> recolor;

    int sides = 8;
    float bevel = 0;
    float width = 0.1f;
    float rough = 0;
    Vector2 taper{1};
    Vector2 lean{0};
    Axis axis = Axis::Y;

    Vector3 scale{1};
    Vector3 turn{0};
    Vector3 at{0};
    std::vector<Repeat> repeats;
    bool mirrorX = false;
    bool mirrorZ = false;
};

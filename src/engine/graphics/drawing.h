#pragma once

// What a window draws of the world. Nothing here runs, or builds a mesh, unless a renderer asks for a `DrawList`.

#include <vector>

#include "engine/graphics/model.h"
#include "engine/scene/roster.h"

/// The light of the scene.
class Sun final : public Rostered<Sun> {
    BEHAVIOUR(Sun, Rostered, towards, light, ambient, shadow);

    /// From the ground to the sun; y must be positive.
    Vector3 towards{0, 1, 0};
    Color light{0.4f, 0.4f, 0.4f, 1};
    Color ambient{0.6f, 0.6f, 0.6f, 1};
    Color shadow{0, 0, 0, 0.25f};
};

/// The meshes in view in one frame.
class DrawList {
public:
    struct Item {
        const Mesh* mesh;
        Matrix4 placement;
        Color tint;
        bool castsShadow;
    };

    /// Poses the ambient motions and asks every `Drawable`. Without a camera and a sun, `sun` and `items` stay empty.
    void Collect(Engine& engine);

    /// Leaves the mesh out if neither it nor its shadow is in view.
    void Add(const Mesh& mesh, const Matrix4& placement, Color tint = white, bool castsShadow = true);
    /// Whether anything within `radius` of `centre` can be in view.
    bool Sees(Vector3 centre, float radius) const;

    std::vector<Item> items;
    Matrix4 viewProjection{1};
    const Sun* sun = nullptr;
    /// Unscaled seconds: scenery keeps its pace at any game speed.
    double time = 0;

private:
    /// How much of the view's -1..1 a world unit spans.
    Vector2 unit{0};
};

class Drawable : public Rostered<Drawable> {
    BEHAVIOUR(Drawable, Rostered);

    virtual void Draw(DrawList& list) = 0;
};

/// Moves its object for the eye only, as a function of time. Nothing in the game may depend on such an object's pose.
class AmbientMotion : public Rostered<AmbientMotion> {
    BEHAVIOUR(AmbientMotion, Rostered);

    virtual void Pose(double time) = 0;
};

/// Shows a model at its object. The fields may change at any time.
class MeshRenderer final : public Drawable {
    BEHAVIOUR(MeshRenderer, Drawable, model, tint, shadow);

    void Draw(DrawList& list) override;

    const Model* model = nullptr;
    /// Multiplies the model's colours. With an alpha below 1 the model is see-through.
    Color tint = white;
    bool shadow = true;
};

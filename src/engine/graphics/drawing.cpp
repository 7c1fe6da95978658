/*
 * Gathers what one frame shows. `Collect` fixes the sun, the time and the view, poses the ambient
 * motions, and then lets each drawable call `Sees` and `Add`, which rely on those values.
 */
#include "engine/graphics/drawing.h"

#include <glm/common.hpp>
#include <glm/gtc/matrix_access.hpp>

#include "engine/graphics/camera.h"

void DrawList::Collect(Engine& engine) {
    items.clear();
    sun = engine.camera && !Sun::Running(engine).empty() ? Sun::Running(engine).front() : nullptr;
    if (!sun) return;
    time = engine.time.unscaledTime;
    viewProjection = engine.camera->ViewProjection();
    // With an aspect of 0.5 and a size of 30, a unit spans 1/15 of the range across and 1/30 up.
    unit = Vector2(1 / engine.camera->Aspect(), 1) / engine.camera->orthographicSize;
    // Motions go before drawables, so that meshes are placed by this frame's poses.
    for (AmbientMotion* motion : AmbientMotion::Running(engine)) motion->Pose(time);
    for (Drawable* drawable : Drawable::Running(engine)) drawable->Draw(*this);
}

void DrawList::Add(const Mesh& mesh, const Matrix4& placement, Color tint, bool castsShadow) {
    if (mesh.vertices.empty()) return;
    const Vector3 half = (mesh.upper - mesh.lower) / 2.0f;
    const glm::vec4 centre = placement * glm::vec4(mesh.lower + half, 1);
    const Matrix4 toView = viewProjection * placement;
    // Half the width of the turned box along one axis of the matrix. Absolute values make it cover
    // all eight corners.
    const auto reach = [&half](const Matrix4& matrix, int axis) {
        return glm::dot(glm::abs(Vector3(glm::row(matrix, axis))), half);
    };
    const Vector2 middle(viewProjection * centre), extent(reach(toView, 0), reach(toView, 1));
    Vector2 lower = middle - extent, upper = middle + extent;

    castsShadow = castsShadow && !mesh.highIndices.empty() && centre.y > 0;  // Nothing underground has one.
    if (castsShadow) {
        const float height = centre.y + reach(placement, 1);
        // How far the shadow of the box's top is shifted in the view. With the sun towards (1, 2,
        // 0) and a height of 4, that is (-2, -4, 0) in the world. The w of 0 keeps the camera's
        // position out of it.
        const Vector2 cast(viewProjection * glm::vec4(sun->towards * (-height / sun->towards.y), 0));
        // The box only grows, towards the side on which the shadow falls.
        lower += glm::min(cast, 0.0f);
        upper += glm::max(cast, 0.0f);
    }
    if (lower.x < 1 && lower.y < 1 && upper.x > -1 && upper.y > -1) {
        items.push_back({&mesh, placement, tint, castsShadow});
    }
}

bool DrawList::Sees(Vector3 centre, float radius) const {
    const Vector2 nearest = glm::abs(Vector2(viewProjection * glm::vec4(centre, 1))) - unit * radius;
    return nearest.x < 1 && nearest.y < 1;
}

void MeshRenderer::Draw(DrawList& list) {
    // No model with its shadow reaches this far from its origin. Those further out of view need no mesh yet.
    constexpr float largestModel = 40;
    if (!model) return;
    const Matrix4 placement = object.WorldMatrix();
    if (list.Sees(placement[3], largestModel)) list.Add(model->GetMesh(), placement, tint, shadow);
}

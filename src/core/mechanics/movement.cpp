/*
 * Moves entities along splines and turns their scene objects to follow. `SplineHandler` binds a
 * place to an entity that has newly got a path and applies its start distance; `MovementRunSystem`
 * then advances the place and poses the object. For places restored from a save,
 * `LoadSplineInitSystem` does the binding. They share `SplineInfoComponent`, whose spline must be
 * bound before anything advances it.
 */
#include "core/mechanics/movement.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/catalog.h"
#include "core/components.h"
#include "core/helpers/data_faults.h"
#include "economy/modifiers/components.h"
#include "engine/base/amounts.h"
#include "engine/paths/spline.h"
#include "engine/scene/scene.h"
#include "engine/time/frame_time.h"

// However fast a thing is told to go, its place stays a number.
void AdvanceAlongPath(SplineInfoComponent& place, double speed, float seconds) {
    constexpr float farthest = std::numeric_limits<float>::max();
    // The product is clamped while still a double, since converting a value outside the range of
    // float is undefined.
    place.currentDistance += static_cast<float>(std::clamp<double>(Saturated(speed * seconds), -farthest, farthest));
    // Two finite floats can still add up to infinity, which no later subtraction would bring back.
    if (std::isinf(place.currentDistance)) place.currentDistance = std::copysign(farthest, place.currentDistance);
    // On a closed path of length 10, a step of 1 from 9.5 gives 10.5 and so 0.5. A distance of
    // exactly 10 stays, and an open path has no lap to take off.
    if (place.spline->IsClosed() && place.currentDistance > place.totalDistance) {
        place.currentDistance -= place.totalDistance;
    }
}

void PlaceOnPath(SceneObject& object, const Spline& path, float distance) {
    const SplineSample sample = path.AtDistance(distance);
    // A zero direction gives no rotation, so the object keeps the one it has.
    object.SetWorldPose(sample.position, sample.forward != Vector3(0) ? sample.Rotation() : object.Rotation());
}

namespace {

// Leaves `currentDistance` alone, so a restored distance survives the binding.
void Bind(SplineInfoComponent& place, const SplineComponent& path) {
    place.spline = path.spline;
    place.totalDistance = path.spline->CalculateLength();
}

/// A save holds only the distance, so the restore has emptied the rest.
class LoadSplineInitSystem final : public IInitSystem {
public:
    void Init() override {
        for (auto [entity, path, place] : onPaths) Bind(place, path);
        for (const EntityHandle entity : offPaths.Entities()) {
            ReportLeftOut(*engine, "a saved place on a path that this version does not have is left out");
            entity.Remove<SplineInfoComponent>();
        }
    }

private:
    EntityFilter<SplineComponent, SplineInfoComponent> onPaths{this};
    /// From a save of another scene. Whatever moves entities takes a place to mean that there is a path.
    EntityFilter<SplineInfoComponent, Without<SplineComponent>> offPaths{this};
    Injected<Engine> engine{this};
};

class SplineHandler final : public IRunSystem {
public:
    void Run() override {
        for (auto [entity, path] : newOnPaths) Bind(entity.Set<SplineInfoComponent>(), path);
        for (auto [entity, place, start] : starting) {
            place.currentDistance = start.startDistance;
            // Without the removal the entity would be put back to its start in every pass.
            entity.Remove<StartDistanceComponent>();
        }
    }

private:
    EntityFilter<SplineComponent, Without<SplineInfoComponent>> newOnPaths{this};
    EntityFilter<SplineInfoComponent, StartDistanceComponent, With<SplineComponent>> starting{this};
};

class MovementRunSystem final : public IRunSystem {
public:
    void Run() override {
        for (auto [entity, speed, place, link] : movers) {
            AdvanceAlongPath(place, speed.CurrentValue, time->deltaTime);
            if (link.gameObject) PlaceOnPath(*link.gameObject, *place.spline, place.currentDistance);
        }
    }

private:
    EntityFilter<SpeedComponent, SplineInfoComponent, EntityObjectComponent, MovementState,
                 Without<LockComponent, MovementOverrideState>>
        movers{this};
    Injected<FrameTime> time{this};
};

void CheckPaths(const Assets& /*assets*/, const Scene& scene) {
    for (const Spline* path : scene.Root().GetBehavioursInChildren<Spline>()) {
        // Written as a negated comparison so that a length that is not a number fails too.
        if (!(path->CalculateLength() > 0)) path->object.FailData("the path has no length");
    }
}

}  // namespace

void RegisterMovement(Catalog& catalog) {
    catalog.AddBehaviour<Spline>();
    catalog.dataChecks.push_back(CheckPaths);
    SystemRegistry& systems = catalog.systems;
    // A new entity is thus bound and at its start distance before its first step: from 4, at speed
    // 2 for half a second, it reaches 5.
    systems.Add<SplineHandler>(SystemsGroupsType::Default).UpdateBefore("MovementRunSystem");
    systems.Add<MovementRunSystem>(SystemsGroupsType::Default);
    systems.Add<LoadSplineInitSystem>(LoadingSystemGroupsType::GameLoading);
}

/*
 * Shows vehicles at their distance along the path: `PlaceVehicle` moves the plain object, the
 * train view or both, whichever the entity has, and `TrainView::Place` sets out the train's parts
 * one behind the other.
 */
#include "economy/trading/views.h"

#include "core/mechanics/movement.h"
#include "engine/paths/spline.h"

void TrainView::Place(const SplineInfoComponent& place) const {
    const auto placeBehind = [&place](const Ref<SceneObject>& part, float offset) {
        // On a closed path, a distance below zero goes round to the end.
        if (part) PlaceOnPath(*part, *place.spline, place.currentDistance - offset);
    };
    placeBehind(train, 0);
    placeBehind(carriage1, distance);
    // Both gaps add up: with the locomotive at 100 and gaps of 12 and 10, this carriage stands at
    // 78.
    placeBehind(carriage2, distance + distance2);
}

void PlaceVehicle(EntityHandle vehicle) {
    const auto* place = vehicle.TryGet<SplineInfoComponent>();
    // `TrainView::Place` uses the spline unchecked, so a vehicle without one must be turned away
    // here.
    if (!place || !place->spline) return;
    if (const auto* link = vehicle.TryGet<EntityObjectComponent>(); link && link->gameObject) {
        PlaceOnPath(*link->gameObject, *place->spline, place->currentDistance);
    }
    if (const auto* parts = vehicle.TryGet<TrainViewComponent>(); parts && parts->trainView) {
        parts->trainView->Place(*place);
    }
}

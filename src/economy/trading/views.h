#pragma once

#include "core/bridge/hybrid_entity.h"
#include "economy/trading/components.h"

/// The parts of a train's model, each of which follows the rails by itself. A carriage may be left out.
class TrainView final : public Behaviour {
    BEHAVIOUR(TrainView, Behaviour, train, carriage1, carriage2, distance, distance2);

    /// Puts the locomotive at `place`, and the carriages behind it.
    void Place(const SplineInfoComponent& place) const;

    Ref<SceneObject> train;
    Ref<SceneObject> carriage1;
    Ref<SceneObject> carriage2;
    /// Along the path, from the locomotive to the first carriage and from that to the second.
    float distance = 0;
    float distance2 = 0;
};

class CityViewProgressionListComponentWrapper final : public ComponentWrapper<CityViewProgressionListComponent> {
    BEHAVIOUR(CityViewProgressionListComponentWrapper, ComponentWrapper<CityViewProgressionListComponent>);
};

/// Shows a vehicle where it is on its path. Movement does that for one that moves; this is for one that stands.
void PlaceVehicle(EntityHandle vehicle);

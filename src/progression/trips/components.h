#pragma once

#include "engine/ecs/entity.h"

TAG(BusinessTripComponent, Marks::None);
TAG(BusinessTripsComponent, Marks::SharedDataComponent | Marks::IdentifierMainComponent);
TAG(BusinessTripsInfoComponent, Marks::None);
TAG(BusinessTripCompleteEvent, Marks::EventComponent);
TAG(BusinessTripRewardGenerateEvent, Marks::EventComponent);
TAG(BusinessTripRewardReceiveEvent, Marks::EventComponent);
TAG(BusinessTripStartEvent, Marks::EventComponent);
TAG(BusinessTripsGenerateEvent, Marks::EventComponent);
TAG(BusinessTripActiveState, Marks::None);
TAG(BusinessTripCompletedState, Marks::None);
TAG(BusinessTripProgressState, Marks::None);
TAG(BusinessTripRewardGeneratedState, Marks::None);

/// The trip that was started and is not yet fully collected.
struct BusinessTripsActiveTripState {
    EntityHandle activeTripEntity;
};
COMPONENT(BusinessTripsActiveTripState, Marks::None, TRANSIENT(activeTripEntity));

TAG(BusinessTripsGeneratedState, Marks::None);

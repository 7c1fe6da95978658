#pragma once

#include "engine/ecs/component.h"

// The barge

TAG(BargaComponent, Marks::SharedDataComponent | Marks::IdentifierMainComponent | Marks::AutoInitFilter);
TAG(BargaManagerComponent, Marks::IdentifierMainComponent);
TAG(BargaStopPointComponent, Marks::SharedDataComponent);
TAG(BargaViewRef, Marks::SharedDataComponent);
TAG(BargaLeaveEvent, Marks::EventComponent);
TAG(BargaLeaveState, Marks::None);

// Collector cars

TAG(CollectorComponent, Marks::AutoInitFilter);
TAG(CollectorManagerComponent, Marks::SharedDataComponent | Marks::IdentifierMainComponent | Marks::AutoInitFilter);
TAG(CollectorPathsComponent, Marks::SharedDataComponent);
TAG(CollectorPoolComponent, Marks::SharedDataComponent);
TAG(CollectorTemplateComponent, Marks::SharedDataComponent);
TAG(CollectorTypeComponent, Marks::IdentifierComponent);
TAG(CollectorInState, Marks::None);
TAG(CollectorOutState, Marks::None);
TAG(CollectorParkingInState, Marks::None);
TAG(CollectorParkingOutState, Marks::None);
TAG(CollectorParkingPreInState, Marks::None);
TAG(CollectorParkingState, Marks::None);
TAG(CollectorSkipOutState, Marks::None);

// The cruise ship

TAG(CruiseShipActivateComponent, Marks::None);
TAG(CruiseShipComponent, Marks::SharedDataComponent | Marks::IdentifierMainComponent | Marks::AutoInitFilter);

/// `None` while it is away.
enum class CruiseShipState { None, MoveToCity, InCity, Leave };
ENUM(CruiseShipState, None, MoveToCity, InCity, Leave);

/// Worked out from the clock in every run of the game.
struct CruiseShipStateComponent {
    CruiseShipState cruiseShipState = CruiseShipState::None;
};
COMPONENT(CruiseShipStateComponent, Marks::SharedDataComponent | Marks::UnSavableComponent, cruiseShipState);

TAG(CruiseShipStopPointsComponent, Marks::SharedDataComponent);
TAG(CruiseShipStateChangedEvent, Marks::EventComponent);

// The flying visitor

TAG(GyroComponent, Marks::SharedDataComponent | Marks::IdentifierMainComponent | Marks::AutoInitFilter);
TAG(GyroManagerComponent, Marks::IdentifierMainComponent);
TAG(GyroPositionsComponent, Marks::SharedDataComponent);
TAG(GyroViewRef, Marks::SharedDataComponent);
TAG(NotLeaveState, Marks::None);

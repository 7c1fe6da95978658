#pragma once

#include "engine/ecs/component.h"

TAG(ManagerAssignInCityEvent, Marks::EventComponent | Marks::AutoInitFilter);
TAG(ManagerAssignResearchEvent, Marks::EventComponent);
TAG(ManagerGenerateEvent, Marks::EventComponent);
TAG(ManagerUnassignInCityEvent, Marks::EventComponent);
TAG(ManagerUnassignResearchEvent, Marks::EventComponent);
TAG(ManagersCostChangedEvent, Marks::EventComponent);
TAG(ManagerComponent, Marks::IdentifierMainComponent);
TAG(ManagersComponent, Marks::SharedDataComponent | Marks::IdentifierMainComponent);
TAG(ManagersInfoComponent, Marks::None);
TAG(ManagerAssignedBusinessTripState, Marks::None);
TAG(ManagerAssignedInCityState, Marks::None);
TAG(ManagerAssignedResearchState, Marks::None);
TAG(ManagerNewState, Marks::None);

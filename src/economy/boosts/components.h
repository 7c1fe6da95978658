#pragma once

#include "economy/boosts/boost_object.h"
#include "engine/ecs/component.h"

// Boosts

TAG(BoostComponent, Marks::None);

struct BoostDataComponent {
    const BoostObject* boostData = nullptr;
};
COMPONENT(BoostDataComponent, Marks::SharedDataComponent, boostData);

TAG(BoostsComponent, Marks::IdentifierMainComponent);
TAG(BoostsDataComponent, Marks::SharedDataComponent);
TAG(BoostActivateEvent, Marks::EventComponent);
TAG(BoostDestroyEvent, Marks::EventComponent);
TAG(BoostNotActivatedEvent, Marks::EventComponent);
TAG(StoppedState, Marks::UnSavableComponent);

// Extra income

TAG(ExtraIncomeAdsComponent, Marks::SharedDataComponent | Marks::IdentifierMainComponent);
TAG(ExtraIncomeBuffComponent, Marks::IdentifierComponent);

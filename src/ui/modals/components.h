#pragma once

#include "engine/ecs/component.h"

TAG(CrossPromoComponent, Marks::None);
TAG(CrossPromoModalShowEvent, Marks::EventComponent);
TAG(TargetURLPratformComponent, Marks::None);
TAG(URLPlatformVariantsComponent, Marks::None);
TAG(CruiseShipModalRef, Marks::SharedDataComponent);
TAG(CruiseShipModalShowEvent, Marks::EventComponent);
TAG(DropModalShowEvent, Marks::EventComponent);
TAG(ReviewAppModalShowEvent, Marks::EventComponent);
TAG(OfflineModalActiveInAppComponent, Marks::None);
TAG(SingleRewardModalShowEvent, Marks::EventComponent);
TAG(SingleRewardModalDisabledState, Marks::None);
TAG(VipShipModalShowEvent, Marks::EventComponent);
TAG(SpecialItemsModalShowEvent, Marks::EventComponent);

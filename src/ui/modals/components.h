#pragma once

#include "engine/ecs/component.h"
#include "engine/scene/object.h"

TAG(CrossPromoComponent, Marks::None);
TAG(CrossPromoModalShowEvent, Marks::EventComponent);
TAG(TargetURLPratformComponent, Marks::None);
TAG(URLPlatformVariantsComponent, Marks::None);

struct CruiseShipModalRef {
    Ref<class CruiseShipModal> value;
};
COMPONENT(CruiseShipModalRef, Marks::SharedDataComponent, value);

TAG(CruiseShipModalShowEvent, Marks::EventComponent);
TAG(DropModalShowEvent, Marks::EventComponent);
TAG(ReviewAppModalShowEvent, Marks::EventComponent);

enum class OfflineInAppModalType { None, ExtraIncome, ExtraOffline };
ENUM(OfflineInAppModalType, None, ExtraIncome, ExtraOffline);

/// The purchase that the offline dialog suggested last.
struct OfflineModalActiveInAppComponent {
    OfflineInAppModalType modalType = OfflineInAppModalType::None;
};
COMPONENT(OfflineModalActiveInAppComponent, Marks::None, modalType);

/// On any entity: shows every reward that is received in this pass.
TAG(SingleRewardModalShowEvent, Marks::EventComponent);
TAG(SingleRewardModalDisabledState, Marks::None);
TAG(VipShipModalShowEvent, Marks::EventComponent);
TAG(SpecialItemsModalShowEvent, Marks::EventComponent);

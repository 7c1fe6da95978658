#pragma once

#include <string>
#include <vector>

#include "engine/ecs/component.h"
#include "engine/scene/object.h"
#include "engine/services/device.h"

/// The entity of another game of ours that the promotion dialog shows.
TAG(CrossPromoComponent, Marks::None);
TAG(CrossPromoModalShowEvent, Marks::EventComponent);

/// A link to a store page, for one platform.
struct URLPlatform {
    RuntimePlatform platform = RuntimePlatform::Desktop;
    std::string url;
    std::string bundleId;
};
RECORD(URLPlatform, platform, url, bundleId);

/// The link that serves the platform this runs on.
struct TargetURLPratformComponent {
    URLPlatform promo;
};
COMPONENT(TargetURLPratformComponent, Marks::None, promo);

/// Store links, one for each platform.
struct URLPlatformVariantsComponent {
    std::vector<URLPlatform> PromoUrls;
};
COMPONENT(URLPlatformVariantsComponent, Marks::None, PromoUrls);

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

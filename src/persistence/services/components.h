#pragma once

#include "engine/ecs/component.h"
#include "engine/input/keys.h"

// Rewarded video

TAG(RewardedVideoCompletedState, Marks::None);
TAG(RewardedVideoRequestState, Marks::None);
TAG(RewardedVideoSkippedState, Marks::None);
TAG(RewardedVideoWaitingState, Marks::None);
TAG(RewardedVideoCompleteEvent, Marks::EventComponent);
TAG(RewardedVideoRequestEvent, Marks::EventComponent);
TAG(RewardedVideoSkippedEvent, Marks::EventComponent);
TAG(RewardedVideoUnlockedState, Marks::None);

// Review and links

/// The link to the community for each group of cultures.
struct CommunityChannelsComponent {
    struct CulturesChannel {
        /// Names such as "en-US".
        std::vector<std::string> cultures;
        std::string url;
        /// Serves the cultures that no channel lists.
        bool isDefault = false;

        const std::vector<std::string>& Cultures() const { return cultures; }
        const std::string& Url() const { return url; }
        bool IsDefault() const { return isDefault; }
    };

    std::vector<CulturesChannel> culturesChannel;
};
RECORD(CommunityChannelsComponent::CulturesChannel, cultures, url, isDefault);
COMPONENT(CommunityChannelsComponent, Marks::None, culturesChannel);

TAG(OpenCommunityChannelEvent, Marks::EventComponent);
TAG(AppReviewedState, Marks::None);
TAG(ReviewDayRepeatingStartEvent, Marks::EventComponent);
TAG(ReviewRequestEvent, Marks::EventComponent);
TAG(ReviewAppComponent, Marks::IdentifierMainComponent);
TAG(ReviewDayRepeatingState, Marks::None);
TAG(ReviewProgressionActivatedState, Marks::None);
TAG(ReviewRequestRejectedState, Marks::None);
TAG(OpenURLRequestEvent, Marks::EventComponent);

// Input

TAG(EmptySimpleTapEvent, Marks::EventComponent);

/// One key press, on an event entity.
struct KeyDownEvent {
    KeyCode keyCode = KeyCode::None;
};
COMPONENT(KeyDownEvent, Marks::EventComponent, keyCode);

// The store

TAG(PurchaseCompleteEvent, Marks::EventComponent);
TAG(PurchaseProcessedEvent, Marks::EventComponent);
TAG(PurchaseRequestEvent, Marks::EventComponent);
TAG(RestorePurchaseRequestEvent, Marks::EventComponent);
TAG(ProductIdComponent, Marks::SharedDataComponent);
TAG(ProductTypeComponent, Marks::None);
TAG(PurchaseProcessingState, Marks::UnSavableComponent);
TAG(PurchaseRestoredState, Marks::None);
TAG(PurchaseRestoringState, Marks::None);
TAG(PurchasedState, Marks::None);
TAG(PurchasingCompleteState, Marks::None);
TAG(PurchasingFailedState, Marks::None);
TAG(PurchasingState, Marks::None);

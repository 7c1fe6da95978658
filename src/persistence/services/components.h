#pragma once

#include <string>
#include <vector>

#include "engine/ecs/component.h"
#include "engine/input/keys.h"

// Rewarded video

/// On a marker entity: an advert has been watched, and nobody has been paid for it yet.
TAG(RewardedVideoCompletedState, Marks::None);
/// The entity waits for the outcome of a video. One advert answers all that wait.
TAG(RewardedVideoRequestState, Marks::None);
TAG(RewardedVideoSkippedState, Marks::None);
TAG(RewardedVideoWaitingState, Marks::None);
TAG(RewardedVideoCompleteEvent, Marks::EventComponent);
/// Asks for a video. The complete or the skipped event follows on the same entity, unless no advert is ready.
TAG(RewardedVideoRequestEvent, Marks::EventComponent);
TAG(RewardedVideoSkippedEvent, Marks::EventComponent);
/// While any entity has it, requests complete without an advert.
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

/// Opens the community channel of the player's culture.
TAG(OpenCommunityChannelEvent, Marks::EventComponent);
/// The player has asked to review: the prompt no longer repeats.
TAG(AppReviewedState, Marks::None);
TAG(ReviewDayRepeatingStartEvent, Marks::EventComponent);
/// The player tapped the review dialog's button.
TAG(ReviewRequestEvent, Marks::EventComponent);
/// The entity of the review prompt. Its `CityProgression` names the city whose progress first brings it up.
TAG(ReviewAppComponent, Marks::IdentifierMainComponent);

/// The prompt has come up once, on this playing day; it comes again every `RepeatDaysComponent` days after it.
struct ReviewDayRepeatingState {
    int startDay = 0;
};
COMPONENT(ReviewDayRepeatingState, Marks::None, NOT_NEGATIVE(startDay));

TAG(ReviewProgressionActivatedState, Marks::None);
/// The platform could not show its review: the store page opens instead.
TAG(ReviewRequestRejectedState, Marks::None);

/// Opens a web link in the browser. Only http and https links open.
struct OpenURLRequestEvent {
    std::string url;
};
COMPONENT(OpenURLRequestEvent, Marks::EventComponent, url);

/// On an entity of its own: a link did not open. It was empty or refused, or no browser took it.
TAG(URLNotOpenedEvent, Marks::EventComponent);

// Input

TAG(EmptySimpleTapEvent, Marks::EventComponent);

/// One key press, on an event entity.
struct KeyDownEvent {
    KeyCode keyCode = KeyCode::None;
};
COMPONENT(KeyDownEvent, Marks::EventComponent, keyCode);

// The store

/// On the product: the purchase counts. Whatever it changes before the handler list is saved in this very pass.
TAG(PurchaseCompleteEvent, Marks::EventComponent);
/// On the product: it has been paid for, even if it was owned already.
TAG(PurchaseProcessedEvent, Marks::EventComponent);
TAG(PurchaseRequestEvent, Marks::EventComponent);
TAG(RestorePurchaseRequestEvent, Marks::EventComponent);

/// Names a `StoreProduct` of the catalogue.
struct ProductIdComponent {
    std::string productId;
};
COMPONENT(ProductIdComponent, Marks::SharedDataComponent, productId);

enum class ProductType { Consumable, NonConsumable, Subscription };
ENUM(ProductType, Consumable, NonConsumable, Subscription);

struct ProductTypeComponent {
    ProductType type = ProductType::Consumable;
};
COMPONENT(ProductTypeComponent, Marks::None, type);

TAG(PurchaseProcessingState, Marks::UnSavableComponent);
TAG(PurchaseRestoredState, Marks::None);
TAG(PurchaseRestoringState, Marks::None);
TAG(PurchasedState, Marks::None);

/// On a marker entity: the store has reported a payment.
struct PurchasingCompleteState {
    std::string productId;
    std::string transactionId;
};
COMPONENT(PurchasingCompleteState, Marks::None, productId, transactionId);

/// On a marker entity: the purchase failed or was cancelled.
struct PurchasingFailedState {
    std::string productId;
};
COMPONENT(PurchasingFailedState, Marks::None, productId);

TAG(PurchasingState, Marks::None);

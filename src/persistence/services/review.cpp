// The three services that end outside the game: the request for a review, web links, and the community channel.

#include "persistence/services/review.h"

#include <algorithm>

#include "core/catalog.h"
#include "core/helpers/culture.h"
#include "core/lifecycle/components.h"
#include "economy/trading/components.h"
#include "engine/base/log.h"
#include "engine/services/device.h"
#include "entities/operations.h"
#include "persistence/services/components.h"
#include "progression/rewards/shop/components.h"
#include "ui/modals/components.h"

void InAppReview::Init() {
    reviewManager = GetEngine().services.Find<IInAppReviewManager>();
    if (!reviewManager) return;
    reviewManager->OnReviewRequested.Subscribe(*this, [this](bool shown) {
        if (!shown && entity.IsValid()) entity.Set<ReviewRequestRejectedState>();
    });
}

void InAppReview::RequestReview(EntityHandle requester) {
    entity = requester;
    if (reviewManager) return reviewManager->RequestReview();
    entity.Set<ReviewRequestRejectedState>();
}

namespace {

/// The link of this platform, else the first.
const URLPlatform& ChooseUrlPlatform(const std::vector<URLPlatform>& links, RuntimePlatform platform) {
    static const URLPlatform none;
    const auto own = std::ranges::find(links, platform, &URLPlatform::platform);
    return own != links.end() ? *own : links.empty() ? none : links.front();
}

}  // namespace

std::string CommunityChannelUrl(std::span<const CommunityChannelsComponent* const> channels,
                                std::string_view cultureName) {
    for (const CommunityChannelsComponent* list : channels) {
        for (const auto& channel : list->culturesChannel) {
            if (std::ranges::find(channel.cultures, cultureName) != channel.cultures.end()) return channel.url;
        }
    }
    if (channels.empty() || channels.front()->culturesChannel.empty()) return {};
    const auto& first = channels.front()->culturesChannel;
    const auto fallback = std::ranges::find_if(first, &CommunityChannelsComponent::CulturesChannel::IsDefault);
    return fallback != first.end() ? fallback->url : first.front().url;
}

namespace {

/// Chooses the store link for this platform once, at start.
class ReviewAppInitSystem final : public IInitSystem {
public:
    void Init() override {
        for (auto [entity, links] : reviews) {
            entity.GetOrAdd<TargetURLPratformComponent>().promo = ChooseUrlPlatform(links.PromoUrls, device->platform);
        }
    }

private:
    EntityFilter<URLPlatformVariantsComponent, With<ReviewAppComponent>> reviews{this};
    Injected<const Device> device{this};
};

/// The prompt stops repeating at the first request, whatever becomes of it.
class ReviewRequestHandler final : public IRunSystem {
public:
    void Run() override {
        if (requests.Empty()) return;
        const EntityHandle review = FindEntity(reviews);
        if (!review.IsValid()) return;
        InAppReview::Instance().RequestReview(review);
        review.Set<AppReviewedState>();
    }

private:
    EntityFilter<With<ReviewRequestEvent>> requests{this};
    EntityFilter<With<ReviewAppComponent>> reviews{this};
};

/// Where the platform cannot ask for a rating itself, the store page opens instead.
class ReviewAppRejectedHandler final : public IRunSystem {
public:
    void Run() override {
        for (auto [entity, target] : rejected) {
            entity.Set(OpenURLRequestEvent{target.promo.url});
            entity.Remove<ReviewRequestRejectedState>();
        }
    }

private:
    EntityFilter<TargetURLPratformComponent, With<ReviewAppComponent, ReviewRequestRejectedState>> rejected{this};
};

class ReviewProgressionUnlockedHandler final : public IRunSystem {
public:
    void Run() override {
        for (const EntityHandle entity : unlocked) {
            int today = 0;
            for (auto [days, count] : dayCounts) today = count.count;
            entity.Set<ReviewProgressionActivatedState>();
            entity.Set(ReviewDayRepeatingState{today});
            entity.Set<ReviewAppModalShowEvent>();
        }
    }

private:
    EntityFilter<With<ReviewAppComponent, ProgressionUnlockedState>, Without<ReviewProgressionActivatedState>> unlocked{
        this};
    EntityFilter<ApplicationPlayingDayCountComponent> dayCounts{this};
};

/// Every `days` playing days after the first prompt, until the player has asked to review.
class ReviewDayRepeatingHandler final : public IRunSystem {
public:
    void Run() override {
        for (auto [day, count] : newDays) {
            for (auto [entity, repeat, state] : waiting) {
                if (repeat.days > 0 && (static_cast<long long>(count.count) - state.startDay) % repeat.days == 0) {
                    entity.Set<ReviewAppModalShowEvent>();
                }
            }
        }
    }

private:
    EntityFilter<ApplicationPlayingDayCountComponent, With<NewDayEvent>> newDays{this};
    EntityFilter<RepeatDaysComponent, ReviewDayRepeatingState, Without<AppReviewedState>> waiting{this};
};

namespace Community::Channel {

/// Runs among the handler-runs, so that `OpenURLHandler` opens the link in the same pass.
class OpenCommunityChannelHandlerRun final : public IRunSystem {
public:
    void Run() override {
        for (const EntityHandle entity : requests) {
            std::vector<const CommunityChannelsComponent*> lists;
            for (auto [holder, list] : channels) lists.push_back(&list);
            const std::string url = CommunityChannelUrl(lists, GetCurrentCultureInfo(*device).Name);
            entity.Set(OpenURLRequestEvent{url});
        }
    }

private:
    EntityFilter<With<OpenCommunityChannelEvent>> requests{this};
    EntityFilter<CommunityChannelsComponent> channels{this};
    Injected<const Device> device{this};
};

}  // namespace Community::Channel

/// A link that does not open is told on an entity of its own, between passes, so that the interface can say so.
class URLAnswerInitSystem final : public IInitSystem {
public:
    void Init() override {
        opener->answered.Subscribe(lifetime, [this](bool opened) {
            if (!opened) World().CreateEntity().Set<URLNotOpenedEvent>();
        });
    }

private:
    Injected<IUrlOpener> opener{this};
    Object lifetime;
};

/// An empty link, where the data has none for this platform or culture, opens nothing; the player hears of it as of
/// any other that fails, in this same pass.
class OpenURLHandler final : public IRunSystem {
public:
    void Run() override {
        for (auto [entity, request] : requests) {
            if (request.url.empty()) {
                World().CreateEntity().Set<URLNotOpenedEvent>();
            } else {
                opener->OpenURL(request.url);
            }
        }
    }

private:
    EntityFilter<OpenURLRequestEvent> requests{this};
    Injected<IUrlOpener> opener{this};
};

}  // namespace

void RegisterReview(Catalog& catalog) {
    auto& systems = catalog.systems;
    systems.Add<ReviewAppInitSystem>(ServiceSystemGroupType::Default);
    systems.Add<ReviewRequestHandler>(ServiceSystemGroupType::Default);
    systems.Add<ReviewAppRejectedHandler>(ServiceSystemGroupType::Default);
    systems.Add<ReviewProgressionUnlockedHandler>(ServiceSystemGroupType::Default).Handler();
    systems.Add<ReviewDayRepeatingHandler>(ServiceSystemGroupType::Default).Handler();
    systems.Add<Community::Channel::OpenCommunityChannelHandlerRun>(CommunitySystemGroupType::Channel).HandlerRun();
    systems.Add<URLAnswerInitSystem>(ServiceSystemGroupType::Web);
    systems.Add<OpenURLHandler>(ServiceSystemGroupType::Web).Handler();
}

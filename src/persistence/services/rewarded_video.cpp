// Features ask for a video with an event on their own entity. The advert's outcome becomes a marker entity between
// passes, and the next pass hands it to every entity that waits.

#include "core/catalog.h"
#include "core/helpers/video_wait.h"
#include "core/lifecycle/components.h"
#include "engine/engine.h"
#include "engine/services/adverts.h"
#include "engine/services/mobile_services.h"
#include "persistence/services/components.h"

namespace {

class MobileServicesInitSystem final : public IInitSystem {
public:
    void Init() override {
        if (package->IsInitialized()) return;
        package->SetAdapterDebugLogging(true);
        package->Initialize();
    }

private:
    Injected<IMobileServices> package{this};
};

class RewardedVideoInitSystem final : public IInitSystem {
public:
    void Init() override {
        adverts->rewardedAdCompleted.Subscribe(lifetime, [this] { OnAdvertEnded<RewardedVideoCompletedState>(); });
        adverts->rewardedAdSkipped.Subscribe(lifetime, [this] { OnAdvertEnded<RewardedVideoSkippedState>(); });
    }

private:
    template <class Outcome>
    void OnAdvertEnded() {
        World().CreateEntity().Set<Outcome>();
        // With no return still to come, a marker that is left would swallow the next real time away.
        if (engine->IsPaused()) return;
        for (const EntityHandle marker : skipMarkers) marker.Destroy();
    }

    EntityFilter<ApplicationSkipPauseState> skipMarkers{this};
    Injected<IAdvertService> adverts{this};
    Injected<Engine> engine{this};
    Object lifetime;
};

/// A marker that finds nobody waiting stays, and answers the next request.
template <class Marker, class Event>
class OutcomeHandler : public IRunSystem {
public:
    void Run() override {
        // Also when a waiting entity has gone: nobody is left to ask twice.
        if (waiting.Empty()) VideoWait::Of(*engine).SetUnderWay(false);
        if (waiting.Empty() || markers.Empty()) return;
        for (const EntityHandle marker : markers) marker.Destroy();
        for (const EntityHandle entity : waiting) {
            entity.Set<Event>();
            entity.Remove<RewardedVideoRequestState>();
        }
        VideoWait::Of(*engine).SetUnderWay(false);
    }

private:
    EntityFilter<RewardedVideoRequestState> waiting{this};
    EntityFilter<Marker> markers{this};
    Injected<Engine> engine{this};
};

class RewardedVideoCompleteHandler final
    : public OutcomeHandler<RewardedVideoCompletedState, RewardedVideoCompleteEvent> {};

class RewardedVideoSkippedHandler final : public OutcomeHandler<RewardedVideoSkippedState, RewardedVideoSkippedEvent> {
};

/// With no advert ready, a request lapses without an outcome.
class RewardedVideoRequestHandler final : public IRunSystem {
public:
    void Run() override {
        for (const EntityHandle requester : requests) {
            if (noAdverts.Any()) {
                requester.Set<RewardedVideoRequestState>();
                World().CreateEntity().Set<RewardedVideoCompletedState>();
            } else if (adverts->IsRewardedAdReady()) {
                World().CreateEntity().Set<ApplicationSkipPauseState>();
                requester.Set<RewardedVideoRequestState>();
                adverts->ShowRewardedAd();
            } else {
                continue;
            }
            VideoWait::Of(*engine).SetUnderWay(true);
        }
    }

private:
    EntityFilter<RewardedVideoRequestEvent> requests{this};
    EntityFilter<RewardedVideoUnlockedState> noAdverts{this};
    Injected<IAdvertService> adverts{this};
    Injected<Engine> engine{this};
};

/// For outcomes that a feature raises itself, as a dialog's cancel button does.
class RewardedVideoFinishHandler final : public IRunSystem {
public:
    void Run() override {
        for (const EntityHandle entity : completed) entity.Remove<RewardedVideoRequestState>();
        for (const EntityHandle entity : skipped) entity.Remove<RewardedVideoRequestState>();
    }

private:
    EntityFilter<RewardedVideoRequestState, RewardedVideoCompleteEvent> completed{this};
    EntityFilter<RewardedVideoRequestState, RewardedVideoSkippedEvent> skipped{this};
};

/// Where the reward pipeline would answer a skipped video. Its pending rewards simply go on waiting.
class SkipVideoRewardsHandler final : public IRunSystem {
public:
    void Run() override {}
};

}  // namespace

void RegisterRewardedVideo(Catalog& catalog) {
    SystemRegistry& systems = catalog.systems;
    constexpr auto group = ServiceSystemGroupType::Advertising;
    systems.Add<MobileServicesInitSystem>(ServiceSystemGroupType::MobileServices);
    systems.Add<RewardedVideoInitSystem>(group);
    systems.Add<RewardedVideoCompleteHandler>(group);
    systems.Add<RewardedVideoSkippedHandler>(group);
    systems.Add<RewardedVideoRequestHandler>(group).Handler();
    systems.Add<RewardedVideoFinishHandler>(group).Handler();
    systems.Add<SkipVideoRewardsHandler>(SystemsGroupsType::Rewards);
}

// What sources do on request: make rewards, release the pending ones, or drop them. Every request is raised earlier in
// the pass than these systems run, so none has to outlive its pass.

#include <algorithm>

#include "core/catalog.h"
#include "core/components.h"
#include "entities/operations.h"
#include "persistence/services/components.h"
#include "progression/rewards/rewards.h"

// Turns requests on reward sources into new reward entities, into the event that pays them, or
// into their removal. ServiceBridge translates a completed purchase or video into a receive event,
// and the preset, pool and sequence handlers answer such events through CreateReward, which stamps
// the source type on the entity and raises RewardCreateEvent. RewardsReceiveHandler and
// RewardsRemoveHandler find rewards by that stamp alone, so sources of the same type share their
// pending rewards. The registration order matters: rewards are made before the create stage and
// released after it.
EntityHandle CreateReward(EntityWorld& world, const EntityPreset& preset, RewardsSourceType source) {
    const EntityHandle reward = CreateEntity(world, preset);
    reward.Set(RewardsSourceTypeComponent{source});
    reward.Set<RewardCreateEvent>();
    return reward;
}

namespace {

/// Turns an outside service's event into a request on the reward or the source that it has come to.
template <class CompleteEvent>
class ServiceBridge : public IRunSystem {
public:
    void Run() override {
        for (const EntityHandle reward : rewards) reward.Set<RewardReceiveEvent>();
        for (const EntityHandle source : sources.Entities()) {
            // A sequence hands out one reward per request, so it gets its own event and does not
            // go through Release, which would ask for everything pending of the type.
            if (source.Has<RewardsSequenceComponent>()) {
                source.Set<RewardsSequenceReceiveEvent>();
            } else {
                Release(source);
            }
        }
    }

protected:
    virtual void Release(EntityHandle source) const { source.Set<RewardsReceiveEvent>(); }

private:
    EntityFilter<RewardComponent, CompleteEvent> rewards{this};
    EntityFilter<RewardsSourceTypeComponent, CompleteEvent> sources{this};
};

class ReceiveIAPRewards final : public ServiceBridge<PurchaseCompleteEvent> {};

/// A video also restarts its source's cooldown.
class ReceiveVideoRewardsHandler final : public ServiceBridge<RewardedVideoCompleteEvent> {
    void Release(EntityHandle source) const override {
        // The qualified call runs the base version directly; an unqualified one would call this
        // override again without end.
        ServiceBridge::Release(source);
        source.Set<DelayStartEvent>();
    }
};

class RewardPresetReceiveHandler final : public IRunSystem {
public:
    void Run() override {
        for (auto [source, gives, type] : requests) {
            // A source without a preset makes nothing here, but its RewardsReceiveEvent still
            // releases rewards that were already pending.
            if (gives.rewardPreset) CreateReward(World(), *gives.rewardPreset, type.rewardsSourceType);
        }
    }

private:
    EntityFilter<RewardPresetComponent, RewardsSourceTypeComponent, RewardsReceiveEvent> requests{this};
};

class RewardsPoolReceiveHandlerHandlerRun final : public IRunSystem {
public:
    void Run() override {
        for (auto [source, type, pool] : requests) {
            // Every entry of the pool is made, not a drawn one. RewardsReceiveHandler then
            // releases them by their source type.
            for (const EntityPreset* preset : pool.rewards) CreateReward(World(), *preset, type.rewardsSourceType);
        }
    }

private:
    EntityFilter<RewardsSourceTypeComponent, RewardsPoolComponent, RewardsReceiveEvent> requests{this};
};

/// Grants its reward directly, so other pending rewards of the same source type go on waiting.
class RewardsSequenceReceiveHandler final : public IRunSystem {
public:
    void Run() override {
        for (auto [source, sequence, received, type] : requests) {
            // Without a list of flags there is no telling which rewards were granted, so this
            // request asks for a new list and grants nothing.
            if (!received.receivedRewards) {
                source.Set<RewardsSequenceCreateEvent>();
                continue;
            }
            received.PadTo(sequence.rewards.size());
            std::vector<bool>& flags = *received.receivedRewards;
            // The first unset flag is the next reward: flags true, true, false, false give index
            // 2. If all are set, find returns the end and the index equals the size of the list.
            const auto next = static_cast<std::size_t>(std::find(flags.begin(), flags.end(), false) - flags.begin());
            // Covers both a finished sequence and a list longer than the sequence: with two
            // rewards and flags true, true, false the index is 2, past the last reward.
            if (next >= sequence.rewards.size()) continue;
            CreateReward(World(), *sequence.rewards[next], type.rewardsSourceType).Set<RewardReceiveEvent>();
            flags[next] = true;
        }
    }

private:
    EntityFilter<RewardsSequenceComponent, RewardsSequenceReceivedComponent, RewardsSourceTypeComponent,
                 RewardsSequenceReceiveEvent>
        requests{this};
};

/// The last system before the receive stage: what has `RewardReceiveEvent` after it is paid.
class RewardsReceiveHandler final : public IRunSystem {
public:
    void Run() override {
        for (auto [source, sourceType] : requests) {
            for (auto [reward, type] : rewards) {
                // Credited rewards are marked here too; the loop below takes the event off them
                // again.
                if (type == sourceType) reward.Set<RewardReceiveEvent>();
            }
        }
        // Also covers events that ServiceBridge put on a reward directly, which is why this has to
        // come after every other step that raises RewardReceiveEvent.
        for (const EntityHandle reward : paidAlready) reward.Remove<RewardReceiveEvent>();
    }

private:
    EntityFilter<RewardsSourceTypeComponent, RewardsReceiveEvent> requests{this};
    EntityFilter<RewardComponent, RewardsSourceTypeComponent> rewards{this};
    EntityFilter<RewardCreditedState, RewardReceiveEvent> paidAlready{this};
};

class RewardsRemoveHandler final : public IRunSystem {
public:
    void Run() override {
        for (auto [source, sourceType] : requests) {
            const RewardsSourceTypeComponent doomed = sourceType;  // The source may itself be such a reward.
            for (auto [reward, type] : rewards) {
                if (type == doomed) reward.Destroy();
            }
        }
    }

private:
    EntityFilter<RewardsSourceTypeComponent, RewardsRemoveEvent> requests{this};
    EntityFilter<RewardComponent, RewardsSourceTypeComponent> rewards{this};
};

class RewardsSequenceCreateHandler final : public IRunSystem {
public:
    void Run() override {
        for (auto [source, sequence] : requests) {
            // Sets one false flag for each reward and replaces any earlier list, so the sequence
            // starts again from its first reward.
            source.Set(RewardsSequenceReceivedComponent{std::vector<bool>(sequence.rewards.size())});
        }
    }

private:
    EntityFilter<RewardsSequenceComponent, RewardsSequenceCreateEvent> requests{this};
};

class LoadRewardsSequenceReceivedInitSystem final : public IInitSystem {
public:
    void Init() override {
        for (auto [source, received] : sequences) {
            if (!received.receivedRewards) {
                source.Remove<RewardsSequenceReceivedComponent>();
            } else if (const auto* sequence = source.TryGet<RewardsSequenceComponent>()) {
                // Brings a shorter saved list up to the length of the sequence, for example when 3
                // flags were saved and the sequence now has 5 rewards.
                received.PadTo(sequence->rewards.size());
            }
        }
    }

private:
    EntityFilter<RewardsSequenceReceivedComponent> sequences{this};
};

}  // namespace

void RegisterRewardSources(Catalog& catalog) {
    SystemRegistry& systems = catalog.systems;
    constexpr auto group = SystemsGroupsType::Rewards;
    constexpr auto createStage = "RewardCreateAmountRangeHandler";
    systems.Add<ReceiveIAPRewards>(SystemsGroupsType::RewardsServices);
    systems.Add<ReceiveVideoRewardsHandler>(group);
    // The three makers run before the create stage so that their rewards pass through it in the
    // same pass.
    systems.Add<RewardPresetReceiveHandler>(group).HandlerRun().UpdateBefore(createStage);
    systems.Add<RewardsPoolReceiveHandlerHandlerRun>(group).HandlerRun().UpdateBefore(createStage);
    systems.Add<RewardsSequenceReceiveHandler>(group).HandlerRun().UpdateBefore(createStage);
    // Runs after RewardCreateHandler, so a reward made for this very request is already there to
    // be released.
    systems.Add<RewardsReceiveHandler>(group).HandlerRun().UpdateAfter("RewardCreateHandler");
    systems.Add<RewardsRemoveHandler>(group).HandlerRun();
    systems.Add<RewardsSequenceCreateHandler>(group).Handler();
    systems.Add<LoadRewardsSequenceReceivedInitSystem>(LoadingSystemGroupsType::GameLoading);
}

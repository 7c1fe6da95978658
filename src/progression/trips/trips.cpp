// A trip from its start to its last reward, and finding its links again after a load. All of these run before the
// reward pipeline, which makes and pays the rewards that they ask for in the same pass.

#include "progression/trips/trips.h"

#include <vector>

#include "core/catalog.h"
#include "core/helpers/data_faults.h"
#include "core/lifecycle/components.h"
#include "economy/managers/components.h"
#include "engine/base/integers.h"
#include "engine/engine.h"
#include "engine/time/frame_time.h"
#include "entities/operations.h"
#include "entities/preset.h"
#include "progression/trips/components.h"

namespace {

using Offices = EntityFilter<BusinessTripsComponent, BusinessTripsInfoComponent>;

/// Times the running trips, also across the time that the game was away.
class BusinessTripProgressRunSystem final : public IRunSystem {
public:
    void Run() override {
        for (auto [trip, timer] : running) {
            // The start may have shortened processingTime already, so the two values are compared
            // as they stand.
            timer.currentTime += time->deltaTime;
            // Adds the time away on top of the frame's own. A trip of 3600 seconds that stood at
            // 3500 is over after any absence of 100 seconds or more.
            for (auto [session, away] : offlineReports)
                timer.currentTime += static_cast<float>(away.timeSpan.TotalSeconds());
            if (timer.currentTime < timer.processingTime) continue;
            // Drops the excess, so a long absence does not leave the timer beyond its end.
            timer.currentTime = timer.processingTime;
            trip.Set<BusinessTripCompleteEvent>();
        }
    }

private:
    EntityFilter<ProcessingComponent, With<BusinessTripComponent, BusinessTripProgressState>> running{this};
    EntityFilter<ApplicationOfflineTimeComponent, ApplicationOfflineProcessedEvent> offlineReports{this};
    Injected<FrameTime> time{this};
};

// Moves a trip from running to completed. Taking away BusinessTripProgressState stops the timer
// system from matching it, so the trip completes only once.
class BusinessTripCompleteHandler final : public IRunSystem {
public:
    void Run() override {
        for (auto [trip, offer] : completed) {
            // Only the mark on the manager goes. The handle in the offer stays, because
            // BusinessTripRewardGenerateHandler reads the manager's bonus and grade through it.
            if (offer.managerEntity.IsValid()) offer.managerEntity.Remove<ManagerAssignedBusinessTripState>();
            trip.Remove<BusinessTripProgressState>();
            trip.Set<BusinessTripCompletedState>();
        }
    }

private:
    EntityFilter<BusinessTripComponent, With<BusinessTripCompleteEvent>> completed{this};
};

/// A Legendary manager brings the most that a range allows, in the amount that the reward's kind pays from.
void FixAtMaximum(EntityHandle reward) {
    // The maximum is copied out before the range is removed, since it is needed for the component
    // that replaces it.
    const double most = reward.Get<AmountRangeComponent>().valueMax;
    reward.Remove<AmountRangeComponent>();
    if (reward.Has<SoftCurrencyComponent>() || reward.Has<RewardSPCurrencyComponent>()) {
        reward.Set(AmountComponent{most});
    } else {
        reward.Set(AmountIntComponent{RoundToInt(most)});
    }
}

/// The copy of the basic reward gets id 0, and each additional reward the next id.
class BusinessTripRewardGenerateHandler final : public IRunSystem {
public:
    void Run() override {
        const EntityHandle office = FindEntity(offices);
        if (office.IsNull()) return;
        const auto& rules = office.Get<BusinessTripsComponent>();
        for (auto [trip, offer] : completed) {
            // A trip can end without its manager, for instance when a load did not find the id. It
            // then pays its normal rewards without bonus.
            const ManagerComponent* manager =
                offer.managerEntity.IsValid() ? offer.managerEntity.TryGet<ManagerComponent>() : nullptr;
            std::vector<EntityHandle> made;
            if (offer.basicRewardEntity.IsValid()) {
                // Pays out a copy and leaves the template without an id. FindBasicReward relies on
                // that difference when it looks for the template after a load. The copy also
                // carries any enlargement made at the start.
                const EntityHandle basic = World().CreateEntity();
                AddComponents(basic, GetComponents(offer.basicRewardEntity));
                basic.Set(IdComponent{0});
                made.push_back(basic);
            }

            int count = rules.additionalRewardCount;
            // The value is a chance here: with a bonus of 0.3 and a count of 2, a random value of
            // 0.25 gives 3 rewards and 0.7 gives 2.
            if (manager && manager->bonusBusinessTripType == ManagerBonusBusinessTripType::AdditionalReward &&
                random->Value() <= manager->bonusBusinessTripValue) {
                ++count;
            }
            // Starting from the basic type keeps the additional rewards from repeating it.
            std::vector<RewardType> used{offer.basicRewardType};
            const auto& pool = offer.isRare ? rules.additionalRareRewards : rules.additionalSimpleRewards;
            for (int drawn = 0; drawn < count; ++drawn) {
                const RewardPreset* entry = DrawReward(pool, used, *random);
                if (!entry) continue;
                const EntityHandle reward = MakeTripReward(World(), *entry->preset);
                // Uses the number made so far, so ids have no gaps even when a draw finds nothing.
                // After a basic reward the ids are 1, 2 and so on; without one, the first
                // additional reward gets 0.
                reward.Set(IdComponent{static_cast<int>(made.size())});
                made.push_back(reward);
            }

            const bool legendary = manager && manager->grade == ManagerGrade::Legendary;
            for (const EntityHandle reward : made) {
                // The range has to be replaced before RewardCreateEvent is raised, so that the
                // create stage meets a fixed amount and has nothing left to draw.
                if (legendary && reward.Has<AmountRangeComponent>()) FixAtMaximum(reward);
                reward.Set<RewardCreateEvent>();
            }
            trip.Set<BusinessTripRewardGeneratedState>();
        }
    }

private:
    EntityFilter<BusinessTripComponent, With<BusinessTripCompleteEvent>> completed{this};
    Offices offices{this};
    Injected<Random> random{this};
};

/// Pays the pending reward with the lowest id. After the last one the next set of offers is free.
class BusinessTripRewardReceiveHandler final : public IRunSystem {
public:
    // One loop both finds the lowest id and counts what is pending. With ids 0, 1 and 2 where 0 is
    // already credited, the count is 2 and id 1 is chosen; on the next request the count is 1,
    // which marks the last reward.
    void Run() override {
        for (auto [trip, offer] : requests) {
            EntityHandle chosen = EntityHandle::Null;
            int lowest = 0;
            int count = 0;
            for (auto [reward, id] : pending) {
                if (!IsTripReward(reward)) continue;
                ++count;
                // The null test accepts the first reward whatever its id, so the starting value of
                // lowest is never compared.
                if (chosen.IsNull() || id.id < lowest) {
                    chosen = reward;
                    lowest = id.id;
                }
            }
            // With nothing pending, the offer keeps its last reward and its flag, and the office
            // is not reset a second time.
            if (count == 0) continue;

            chosen.Set<RewardReceiveEvent>();
            offer.rewardReceiveEntity = chosen;
            offer.isLastRewardReceive = count == 1;
            if (!offer.isLastRewardReceive) continue;
            for (auto [office, rules, info] : offices) {
                // Removing these two states is what lets BusinessTripsGenerateHandler draw again
                // without payment. The trip and its rewards stay as entities until that draw
                // destroys them.
                office.Remove<BusinessTripsActiveTripState>();
                office.Remove<BusinessTripsGeneratedState>();
                info.isPaidGenerate = false;
            }
        }
    }

private:
    EntityFilter<BusinessTripComponent, With<BusinessTripRewardReceiveEvent>> requests{this};
    // Requiring an id leaves out the templates of the offers, and the credited state leaves out
    // what has been paid, so only rewards still owed are counted.
    EntityFilter<IdComponent, With<RewardComponent, RewardsSourceTypeComponent>, Without<RewardCreditedState>> pending{
        this};
    Offices offices{this};
};

/// Only an offer can be started, by a manager, and only while no other trip is under way.
class BusinessTripStartHandler final : public IRunSystem {
public:
    void Run() override {
        for (auto [trip, offer, timer, request] : requests) {
            const EntityHandle office = FindEntity(offices);
            const EntityHandle chosen = request.managerEntity;
            // Looked up anew for each request: the first one accepted sets the active state below,
            // which turns away a second one in the same pass.
            if (office.IsNull() || office.Has<BusinessTripsActiveTripState>()) continue;
            if (!chosen.IsValid() || !chosen.Has<ManagerComponent>()) continue;

            const auto& manager = chosen.Get<ManagerComponent>();
            chosen.Set<ManagerAssignedBusinessTripState>();
            offer.managerEntity = chosen;
            // The handle is not saved, so the id is what a load uses to find the manager again.
            offer.managerId = manager.id;
            // The bonus is the share of time saved: 0.25 turns 7200 seconds into 5400. It changes
            // the timer itself, so it must be applied only once, which the filter ensures by
            // leaving out active trips.
            timer.processingTime *= 1 - static_cast<float>(manager.bonusBusinessTripTime);
            trip.Set<BusinessTripProgressState>();
            trip.Set<BusinessTripActiveState>();
            if (manager.bonusBusinessTripType == ManagerBonusBusinessTripType::BasicRewardSize) {
                // Works on the template, before the copy is made at the end of the trip. A bonus
                // of 0.5 multiplies by 1.5, so a range of 10 to 20 becomes 15 to 30.
                Enlarge(offer.basicRewardEntity, 1 + manager.bonusBusinessTripValue);
            }
            office.Set(BusinessTripsActiveTripState{trip});
        }
    }

private:
    static void Enlarge(EntityHandle reward, double factor) {
        if (!reward.IsValid()) return;
        // A fixed amount takes precedence over a range; a reward with neither is left unchanged.
        if (auto* amount = reward.TryGet<AmountComponent>()) {
            amount->value *= factor;
        } else if (auto* range = reward.TryGet<AmountRangeComponent>()) {
            range->valueMin *= factor;
            range->valueMax *= factor;
        }
    }

    EntityFilter<BusinessTripComponent, ProcessingComponent, BusinessTripStartEvent, Without<BusinessTripActiveState>>
        requests{this};
    EntityFilter<With<BusinessTripsComponent>> offices{this};
};

/// Runs after the managers and the catalogue of buildings are loaded.
class LoadBusinessTripInitSystem final : public IInitSystem {
public:
    // Restores the shared parts of rewards first, then the links of each trip. A started trip
    // whose basic reward is gone is destroyed, whereas an offer not yet started is kept without
    // one.
    void Init() override {
        for (auto [reward, name] : namedRewards) RestoreFromPreset(reward, name.presetName);
        // Trips are collected here and destroyed after the loop, so the filter is not changed
        // while it is being read.
        std::vector<EntityHandle> broken;
        for (auto [trip, offer] : trips) {
            // Id 0 means that no manager was sent. One that cannot be found gives a null handle,
            // which the later steps check before use.
            if (offer.managerId > 0) offer.managerEntity = FindManager(offer.managerId);
            offer.buildingUniqueEntity = FindPlace(offer.buildingUniqueType);
            offer.basicRewardEntity = FindBasicReward(offer.basicRewardType);
            const bool started = trip.Has<BusinessTripActiveState>() || trip.Has<BusinessTripCompletedState>();
            if (started && offer.basicRewardEntity.IsNull()) broken.push_back(trip);
        }
        if (broken.empty()) return;
        for (const EntityHandle trip : broken) {
            ReportLeftOut(*engine, "a saved business trip whose reward this version does not have is left out");
            trip.Destroy();
        }
        for (const EntityHandle office : offices.Entities()) {
            // Clearing both states frees the office from the lost trip, and the next set is drawn
            // without payment.
            office.Remove<BusinessTripsActiveTripState>();
            office.Remove<BusinessTripsGeneratedState>();
        }
    }

private:
    /// A save holds none of the shared data, and the template of the type may choose from other buildings. Once made,
    /// a reward has chosen already.
    void RestoreFromPreset(EntityHandle reward, const std::string& name) const {
        if (!IsTripReward(reward) || reward.Has<RewardCreateState>()) return;
        const auto* preset = engine->assets.Find<EntityPreset>(name);
        if (!preset) return;
        for (const ComponentValue& value : preset->Components()) {
            // Adds back only the components marked as shared. The others keep their loaded values.
            if (value.Type().marks.Has(Marks::SharedDataComponent)) AddComponent(reward, value);
        }
    }

    EntityHandle FindManager(int id) const {
        for (auto [entity, manager] : managers) {
            if (manager.id == id) return entity;
        }
        return EntityHandle::Null;
    }

    EntityHandle FindPlace(BuildingUniqueType type) const {
        for (auto [building, unique] : landmarks) {
            if (unique.buildingUniqueType == type) return building;
        }
        return EntityHandle::Null;
    }

    /// The template, which has no id, rather than the copy that a completed trip has made of it.
    EntityHandle FindBasicReward(RewardType type) const {
        // The first match is enough, because one set never holds two templates of the same type.
        // The filter leaves out rewards with an id, and IsTripReward those of other sources.
        for (auto [reward, rewardType] : rewards) {
            if (rewardType.rewardType == type && IsTripReward(reward)) return reward;
        }
        return EntityHandle::Null;
    }

    EntityFilter<BusinessTripComponent> trips{this};
    EntityFilter<ManagerComponent> managers{this};
    Landmarks landmarks{this};
    EntityFilter<RewardTypeComponent, With<RewardComponent, RewardsSourceTypeComponent>, Without<IdComponent>> rewards{
        this};
    EntityFilter<With<BusinessTripsComponent>> offices{this};
    EntityFilter<PresetNameComponent, With<RewardComponent, RewardsSourceTypeComponent>> namedRewards{this};
    Injected<Engine> engine{this};
};

// Finds the active trip for an office that was saved with one. It must run after
// LoadBusinessTripInitSystem, which may destroy that trip.
class LoadBusinessTripsInitSystem final : public IInitSystem {
public:
    void Init() override {
        for (auto [office, active] : offices) {
            active.activeTripEntity = FindEntity(activeTrips);
            // Left in place without a trip, this state would block both starting a trip and
            // drawing a new set.
            if (active.activeTripEntity.IsNull()) office.Remove<BusinessTripsActiveTripState>();
        }
    }

private:
    EntityFilter<BusinessTripsActiveTripState, With<BusinessTripsComponent>> offices{this};
    EntityFilter<With<BusinessTripComponent, BusinessTripActiveState>> activeTrips{this};
};

}  // namespace

void RegisterBusinessTrips(Catalog& catalog) {
    SystemRegistry& systems = catalog.systems;
    constexpr auto group = SystemsGroupsType::BusinessTrips;
    systems.Add<BusinessTripProgressRunSystem>(group);
    // Follows the timer system, so a trip that runs out is marked completed in the same pass.
    systems.Add<BusinessTripCompleteHandler>(group).UpdateAfter("BusinessTripProgressRunSystem");
    systems.Add<BusinessTripRewardGenerateHandler>(group);
    systems.Add<BusinessTripRewardReceiveHandler>(group);
    systems.Add<BusinessTripStartHandler>(group);
    // The buildings must be loaded first, or FindPlace would have no landmarks to search.
    systems.Add<LoadBusinessTripInitSystem>(LoadingSystemGroupsType::GameLoading)
        .UpdateAfter("LoadBuildingsInitSystem");
    systems.Add<LoadBusinessTripsInitSystem>(LoadingSystemGroupsType::GameLoading)
        .UpdateAfter("LoadBusinessTripInitSystem");
}

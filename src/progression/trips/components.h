#pragma once

// A business trip takes a manager to one of the landmarks for a while, and brings back rewards: one basic reward that
// the offer shows, and a few more drawn when it ends. Trips run on while the game is closed. The rewards are collected
// one at a time, and after the last one the next set of offers is free.

#include "core/components.h"
#include "economy/citybuilder/components.h"
#include "engine/base/containers.h"
#include "engine/ecs/entity.h"
#include "engine/time/date_time.h"
#include "progression/rewards/components.h"

class EntityPreset;

/// One entry of a pool. `rewardType` is the preset's own: two rewards of one trip never share it.
struct RewardPreset {
    RewardType rewardType = RewardType::None;
    const EntityPreset* preset = nullptr;
};
RECORD(RewardPreset, rewardType, preset);

/// The rules of the trips, from the preset.
struct BusinessTripsComponent {
    /// Offers in one set.
    int tripCount = 0;
    SharedList<RewardPreset> basicSimpleRewards;
    SharedList<RewardPreset> basicRareRewards;
    SharedList<RewardPreset> additionalSimpleRewards;
    SharedList<RewardPreset> additionalRareRewards;
    /// Of an offer being rare, 0..1.
    float rareChance = 0;
    TimeSpan simpleTime;
    TimeSpan rareTime;
    int additionalRewardCount = 0;
    /// The price of a set drawn after the free one.
    int costDiamondsGenerate = 0;
};
COMPONENT(BusinessTripsComponent, Marks::SharedDataComponent | Marks::IdentifierMainComponent, tripCount,
          basicSimpleRewards, basicRareRewards, additionalSimpleRewards, additionalRareRewards, rareChance, simpleTime,
          rareTime, additionalRewardCount, costDiamondsGenerate);

struct BusinessTripsInfoComponent {
    /// The free redraw of this set has been used.
    bool isPaidGenerate = false;
};
COMPONENT(BusinessTripsInfoComponent, Marks::None, isPaidGenerate);

/// A set of offers exists.
TAG(BusinessTripsGeneratedState, Marks::None);

/// The trip that was started and is not yet fully collected. A load finds it again.
struct BusinessTripsActiveTripState {
    EntityHandle activeTripEntity;
};
COMPONENT(BusinessTripsActiveTripState, Marks::None, TRANSIENT(activeTripEntity));

/// One offer, and once started the trip itself. A load finds the handles again from the ids and types beside them.
struct BusinessTripComponent {
    /// Its place in the set.
    int index = 0;
    bool isRare = false;
    /// The template of the basic reward, made with the offer.
    EntityHandle basicRewardEntity;
    RewardType basicRewardType = RewardType::None;
    /// The landmark in the catalogue of buildings.
    EntityHandle buildingUniqueEntity;
    BuildingUniqueType buildingUniqueType = BuildingUniqueType::None;
    EntityHandle managerEntity;
    /// 0 for none.
    int managerId = 0;
    /// The reward collected last.
    EntityHandle rewardReceiveEntity;
    bool isLastRewardReceive = false;
};
COMPONENT(BusinessTripComponent, Marks::None, index, isRare, TRANSIENT(basicRewardEntity), basicRewardType,
          TRANSIENT(buildingUniqueEntity), buildingUniqueType, TRANSIENT(managerEntity), managerId,
          TRANSIENT(rewardReceiveEntity), isLastRewardReceive);

/// It has been started. It stays until the next set of offers replaces it.
TAG(BusinessTripActiveState, Marks::None);
/// Its time runs.
TAG(BusinessTripProgressState, Marks::None);
/// Its time is over.
TAG(BusinessTripCompletedState, Marks::None);
/// Its rewards have been made.
TAG(BusinessTripRewardGeneratedState, Marks::None);

/// On the trips entity: draws a new set of offers, for diamonds once the free redraw is used.
TAG(BusinessTripsGenerateEvent, Marks::EventComponent);

/// On an offer: sends this manager.
struct BusinessTripStartEvent {
    EntityHandle managerEntity;
};
COMPONENT(BusinessTripStartEvent, Marks::EventComponent, managerEntity);

/// On a trip whose time has just run out.
TAG(BusinessTripCompleteEvent, Marks::EventComponent);
/// The rewards are made when the time runs out; this asks for nothing more.
TAG(BusinessTripRewardGenerateEvent, Marks::EventComponent);
/// On the active trip: collects its next reward.
TAG(BusinessTripRewardReceiveEvent, Marks::EventComponent);

#pragma once

// Whatever hands the player currency or items is a rewards source. It makes reward entities from presets; the create
// stage fixes their amounts, the receive stage credits them, and they are destroyed: all in the pass of the request.
// A reward that is made but not yet received is pending. It is saved, and waits for a source of its type.

#include <optional>
#include <vector>

#include "engine/ecs/component.h"
#include "entities/components.h"

class DropObject;
class EntityPreset;

// Sources

enum class RewardsSourceType {
    None,
    /// The flying visitor.
    Gyro,
    /// The barge.
    Barga,
    CruiseShip,
    BusinessTrip,
    LootBox,
    LootBoxPremium,
    MainQuest,
    AdditionalQuest,
    ShopPack,
    // These two keep the numbers of the later ones, which saves hold.
    Removed,
    Removed2,
    /// The quality steps of a part.
    Factory,
    Collector,
    Tutorial,
    Daily,
    Roulette,
    Progression
};
ENUM(RewardsSourceType, None, Gyro, Barga, CruiseShip, BusinessTrip, LootBox, LootBoxPremium, MainQuest,
     AdditionalQuest, ShopPack, Removed, Removed2, Factory, Collector, Tutorial, Daily, Roulette, Progression);

/// On a source, and on every reward made from it.
struct RewardsSourceTypeComponent {
    RewardsSourceType rewardsSourceType = RewardsSourceType::None;

    bool operator==(const RewardsSourceTypeComponent&) const = default;
};
COMPONENT(RewardsSourceTypeComponent, Marks::IdentifierComponent, rewardsSourceType);

/// The source grants this one reward.
struct RewardPresetComponent {
    const EntityPreset* rewardPreset = nullptr;
};
COMPONENT(RewardPresetComponent, Marks::SharedDataComponent, rewardPreset);

/// The source grants all of these at once.
struct RewardsPoolComponent {
    SharedList<const EntityPreset*> rewards;
};
COMPONENT(RewardsPoolComponent, Marks::SharedDataComponent, rewards);

/// The source grants one of these for each request, in order.
struct RewardsSequenceComponent {
    SharedList<const EntityPreset*> rewards;
};
COMPONENT(RewardsSequenceComponent, Marks::SharedDataComponent, rewards);

/// Which elements of the sequence have been granted. Missing until `RewardsSequenceCreateEvent`.
struct RewardsSequenceReceivedComponent {
    std::optional<std::vector<bool>> receivedRewards;

    /// A save may come from a version with a shorter sequence. Its new elements count as not granted.
    void PadTo(std::size_t length) {
        if (receivedRewards && receivedRewards->size() < length) receivedRewards->resize(length);
    }
};
COMPONENT(RewardsSequenceReceivedComponent, Marks::None, receivedRewards);

/// Makes the source's rewards, and grants every pending reward of its type.
TAG(RewardsReceiveEvent, Marks::EventComponent);
/// Destroys the pending rewards of the source's type.
TAG(RewardsRemoveEvent, Marks::EventComponent);
/// Starts the sequence anew, at the end of the pass.
TAG(RewardsSequenceCreateEvent, Marks::EventComponent);
/// Grants the next element of the sequence.
TAG(RewardsSequenceReceiveEvent, Marks::EventComponent);

TAG(ProgressionRewardComponent, Marks::IdentifierMainComponent);
TAG(RewardedState, Marks::None);
TAG(BonusStateComponent, Marks::None);

// Rewards

TAG(RewardComponent, Marks::IdentifierMainComponent);

enum class RewardType {
    None,
    SoftCurrency,
    HardCurrency,
    LootBox,
    LootBoxPremium,
    BuildingParts,
    IAPManager,
    SoftHardCurrencies
};
ENUM(RewardType, None, SoftCurrency, HardCurrency, LootBox, LootBoxPremium, BuildingParts, IAPManager,
     SoftHardCurrencies);

/// For the views, and for finding a loaded reward's template. What is credited depends on the kind tags alone.
struct RewardTypeComponent {
    RewardType rewardType = RewardType::None;

    bool operator==(const RewardTypeComponent&) const = default;
};
COMPONENT(RewardTypeComponent, Marks::IdentifierComponent, rewardType);

/// Money. A preset's amount means minutes of production.
TAG(SoftCurrencyComponent, Marks::None);
/// Diamonds.
TAG(HardCurrencyComponent, Marks::None);
TAG(RewardBuildingPartsComponent, Marks::None);
TAG(RewardExtraIncomeComponent, Marks::None);
TAG(RewardExtraOfflineComponent, Marks::None);
TAG(RewardLootBoxComponent, Marks::None);
TAG(RewardLootBoxPremiumComponent, Marks::None);
TAG(RewardNoAdsComponent, Marks::None);
TAG(RewardResearchPointComponent, Marks::None);
TAG(RewardSPCurrencyComponent, Marks::None);

/// A template: an entity without a source, from which loaded rewards of its type get back their icon and name.
TAG(RewardInfoComponent, Marks::None);

/// The reward has just been made.
TAG(RewardCreateEvent, Marks::EventComponent);
/// Its amount has been fixed.
TAG(RewardCreateState, Marks::None);
/// Grants this reward now.
TAG(RewardReceiveEvent, Marks::EventComponent);
/// It has been paid. A dialog may keep it in the world, but it is no longer pending.
using RewardCreditedState = InitializedComponent<RewardReceiveEvent>;

// Drops

struct DropComponent {
    const DropObject* dropData = nullptr;
};
COMPONENT(DropComponent, Marks::SharedDataComponent, dropData);

/// The shuffled rewards that the owner hands out in order, as indexes into `DropObject::rewards`.
struct DropPoolComponent {
    std::vector<int> pool;
    int currentIndex = 0;
};
COMPONENT(DropPoolComponent, Marks::None, pool, LEVEL_UP_TO(currentIndex, 0, pool));

/// Makes the owner's next rewards. They are pending until `RewardsReceiveEvent`, which may come in the same pass.
TAG(DropEvent, Marks::EventComponent);
/// Shuffles a new pool, and keeps the position in it.
TAG(DropPoolCreateEvent, Marks::EventComponent);

#pragma once

#include "engine/ecs/component.h"

// Drops

TAG(DropComponent, Marks::SharedDataComponent);
TAG(DropPoolComponent, Marks::None);
TAG(DropEvent, Marks::EventComponent);
TAG(DropPoolCreateEvent, Marks::EventComponent);

// Rewards

TAG(RewardCreateEvent, Marks::EventComponent);
TAG(RewardReceiveEvent, Marks::EventComponent);
TAG(RewardsReceiveEvent, Marks::EventComponent);
TAG(RewardsRemoveEvent, Marks::EventComponent);
TAG(HardCurrencyComponent, Marks::None);
TAG(RewardBuildingPartsComponent, Marks::None);
TAG(RewardComponent, Marks::IdentifierMainComponent);
TAG(RewardExtraIncomeComponent, Marks::None);
TAG(RewardExtraOfflineComponent, Marks::None);
TAG(RewardInfoComponent, Marks::None);
TAG(RewardLootBoxComponent, Marks::None);
TAG(RewardLootBoxPremiumComponent, Marks::None);
TAG(RewardNoAdsComponent, Marks::None);
TAG(RewardPresetComponent, Marks::SharedDataComponent);
TAG(RewardResearchPointComponent, Marks::None);
TAG(RewardSPCurrencyComponent, Marks::None);
TAG(RewardTypeComponent, Marks::IdentifierComponent);
TAG(RewardsPoolComponent, Marks::SharedDataComponent);
TAG(RewardsSourceTypeComponent, Marks::IdentifierComponent);
TAG(RewardsSequenceComponent, Marks::SharedDataComponent);
TAG(RewardsSequenceCreateEvent, Marks::EventComponent);
TAG(RewardsSequenceReceiveEvent, Marks::EventComponent);
TAG(RewardsSequenceReceivedComponent, Marks::None);
TAG(SoftCurrencyComponent, Marks::None);
TAG(BonusStateComponent, Marks::None);
TAG(RewardCreateState, Marks::None);
TAG(ProgressionRewardComponent, Marks::IdentifierMainComponent);
TAG(RewardedState, Marks::None);

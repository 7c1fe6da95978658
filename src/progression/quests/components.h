#pragma once

#include "engine/ecs/component.h"

// The special project

TAG(SPBuffUpgradedEvent, Marks::EventComponent | Marks::AutoInitFilter);
TAG(SPStageChangedEvent, Marks::EventComponent);
TAG(SPStateChangedEvent, Marks::EventComponent);
TAG(SPUpgradeRequestEvent, Marks::EventComponent);
TAG(SPUpgradedEvent, Marks::EventComponent);
TAG(SPBuffComponent, Marks::IdentifierMainComponent | Marks::AutoInitFilter);
TAG(SPComponent, Marks::IdentifierMainComponent);
TAG(SPCurrencyCostComponent, Marks::SharedDataComponent);
TAG(SPStageComponent, Marks::None);
TAG(SPStagesComponent, Marks::SharedDataComponent);
TAG(SPBuffUpgradedState, Marks::None);
TAG(SPCompleteState, Marks::None);
TAG(SPLockedState, Marks::None);
TAG(SPReadyToUpgradeState, Marks::None);
TAG(SPViewComponent, Marks::SharedDataComponent);

// Quests

TAG(CreateAdditionalQuestEvent, Marks::EventComponent);
TAG(CreateMainQuestEvent, Marks::EventComponent);
TAG(QuestCollectedEvent, Marks::EventComponent | Marks::AutoInitFilter);
TAG(QuestCompleteEvent, Marks::EventComponent);
TAG(QuestAmountPerSystem, Marks::None);
TAG(QuestComponent, Marks::IdentifierMainComponent | Marks::AutoInitFilter);
TAG(QuestCounterComponent, Marks::None);
TAG(QuestInProgressStateComponent, Marks::None);
TAG(QuestLineComponent, Marks::None);
TAG(QuestLineLengthComponent, Marks::None);
TAG(QuestTargetComponent, Marks::None);
TAG(QuestTypeComponent, Marks::IdentifierComponent);
TAG(SpecialProjectQuestComponent, Marks::IdentifierMainComponent | Marks::AutoInitFilter);
TAG(QuestCompletedState, Marks::None);
TAG(QuestLockedState, Marks::None);
TAG(QuestsCompletedState, Marks::None);

#pragma once

// The quest mode. A quest line hands out one quest at a time: a main quest (raise a city's factory) and then quests
// about the visitors. Quests pay in the project's currency, which buys levels of the project's buffs; when every buff
// has been bought at the project's level, the project rises a level, and through its stages.

#include <limits>

#include "core/components.h"
#include "engine/base/containers.h"
#include "engine/ecs/component.h"

class SPView;

// The special project

/// Buy the buff's next level. The screen asks only while the buff has `CanBuyState`.
TAG(SPBuffUpgradedEvent, Marks::EventComponent | Marks::AutoInitFilter);
/// The stage changed, or the project is complete.
TAG(SPStageChangedEvent, Marks::EventComponent);
/// On a buff or the project: what the screen shows of it has changed.
TAG(SPStateChangedEvent, Marks::EventComponent);
/// Raise the project a level. The screen asks only while the project has `SPReadyToUpgradeState`.
TAG(SPUpgradeRequestEvent, Marks::EventComponent);
TAG(SPUpgradedEvent, Marks::EventComponent);
TAG(SPBuffComponent, Marks::IdentifierMainComponent | Marks::AutoInitFilter);
/// The project. Its `LevelComponent` counts the levels of the current stage, and `maxLevel` is that stage's length.
TAG(SPComponent, Marks::IdentifierMainComponent);

/// What each level of a buff costs, in the project's currency.
struct SPCurrencyCostComponent {
    int value = 0;
};
COMPONENT(SPCurrencyCostComponent, Marks::SharedDataComponent, value);

/// 0-based. Equals the number of stages once the project is complete.
struct SPStageComponent {
    int stageNumber = 0;
};
/// Equal to the number of stages once the project is finished.
COMPONENT(SPStageComponent, Marks::None, LEVEL_UP_TO(stageNumber, 0, SPStagesComponent.levels));

/// The number of levels of each stage.
struct SPStagesComponent {
    SharedList<int> levels;
};
COMPONENT(SPStagesComponent, Marks::SharedDataComponent, levels);

/// Bought at the current level of the project.
TAG(SPBuffUpgradedState, Marks::None);
TAG(SPCompleteState, Marks::None);
TAG(SPLockedState, Marks::None);
/// Every buff has been bought at this level.
TAG(SPReadyToUpgradeState, Marks::None);

/// The landmark in the world that shows the stage.
struct SPViewComponent {
    Ref<SPView> view;

    void Copy(const SPViewComponent& other) { view = other.view; }
};
COMPONENT(SPViewComponent, Marks::SharedDataComponent, view);

// Quests

/// Flags: a line remembers the kinds that it has used.
enum class QuestType { None = 0, Main = 2, Collectors = 4, VipShip = 8, Coins = 16, Gyro = 32 };
ENUM(QuestType, None, Main, Collectors, VipShip, Coins, Gyro);

constexpr QuestType operator|(QuestType left, QuestType right) {
    return static_cast<QuestType>(static_cast<int>(left) | static_cast<int>(right));
}

/// Whether `set` holds every flag of `type`. `None` is in every set.
constexpr bool HasQuestType(QuestType set, QuestType type) {
    return (set | type) == set;
}

TAG(CreateAdditionalQuestEvent, Marks::EventComponent);
TAG(CreateMainQuestEvent, Marks::EventComponent);
/// From the quest screen: pay the completed quest.
TAG(QuestCollectedEvent, Marks::EventComponent | Marks::AutoInitFilter);
/// The quest has just reached its target.
TAG(QuestCompleteEvent, Marks::EventComponent);

/// Main quests for each city before the next city's.
struct QuestAmountPerSystem {
    int amount = 1;
};
COMPONENT(QuestAmountPerSystem, Marks::None, WITHIN(amount, 1, std::numeric_limits<int>::max()));

/// A template for quests; each template is also the rewards source of its quests.
TAG(QuestComponent, Marks::IdentifierMainComponent | Marks::AutoInitFilter);

/// Main quests made so far.
struct QuestCounterComponent {
    int amount = 0;
};
COMPONENT(QuestCounterComponent, Marks::None, NOT_NEGATIVE(amount));

/// The template is the current quest. It waits for collection once `progress` reaches `target`.
struct QuestInProgressStateComponent {
    int progress = 0;
    int target = 0;
};
COMPONENT(QuestInProgressStateComponent, Marks::None, NOT_NEGATIVE(progress), NOT_NEGATIVE(target));

/// The kinds used in the current line.
struct QuestLineComponent {
    QuestType line = QuestType::None;
};
COMPONENT(QuestLineComponent, Marks::None, line);

/// Quests made in the current line, and quests per line.
struct QuestLineLengthComponent {
    int currentLength = 0;
    int length = 0;
};
COMPONENT(QuestLineLengthComponent, Marks::None, LEVEL_UP_TO(currentLength, 0, length), NOT_NEGATIVE(length));

/// Taps for a visitor quest; for a main quest the step of the factory's level.
struct QuestTargetComponent {
    int number = 0;
};
COMPONENT(QuestTargetComponent, Marks::None, number);

struct QuestTypeComponent {
    QuestType type = QuestType::None;

    bool operator==(const QuestTypeComponent&) const = default;
};
COMPONENT(QuestTypeComponent, Marks::IdentifierComponent, type);

/// The quest line of the special project.
TAG(SpecialProjectQuestComponent, Marks::IdentifierMainComponent | Marks::AutoInitFilter);
TAG(QuestCompletedState, Marks::None);
TAG(QuestLockedState, Marks::None);
TAG(QuestsCompletedState, Marks::None);

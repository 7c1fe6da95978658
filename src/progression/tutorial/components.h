#pragma once

// A tutorial is an entity with a list of step presets. One step of it exists at a time, as an entity that is never
// saved: creating it runs its start actions, and its trigger marks it complete. The save keeps the tag of the last
// savable step that was started, and a load starts that step again.

#include <string>
#include <vector>

#include "core/config/localization.h"
#include "core/helpers/component_target.h"
#include "economy/trading/components.h"
#include "engine/base/containers.h"
#include "engine/base/math.h"
#include "engine/data/asset.h"
#include "engine/ecs/component.h"
#include "engine/text/text_key.h"
#include "engine/time/date_time.h"

class EntityPreset;
class Sprite;

TAG(TutorialCompleteEvent, Marks::EventComponent);
/// On any entity: ends every tutorial and runs its skip step.
TAG(TutorialSkipEvent, Marks::EventComponent);
TAG(TutorialStartStepEvent, Marks::EventComponent);
TAG(TutorialStepActivateEvent, Marks::EventComponent);
TAG(TutorialStepCompleteEvent, Marks::EventComponent);
/// The entity that the tutorial screen is bound to.
TAG(GlobalTutorialComponent, Marks::IdentifierMainComponent);
TAG(TutorialCompleteState, Marks::None);

// What a step does when it starts

/// Scene items shown while the step runs.
struct TutorialActivateItemsComponent {
    SharedList<std::string> itemTags;
};
COMPONENT(TutorialActivateItemsComponent, Marks::SharedDataComponent, itemTags);

struct TutorialAddComponentsComponent {
    /// Without a target, a component goes on the step itself.
    SharedList<TargetAddComponent> components;
};
COMPONENT(TutorialAddComponentsComponent, Marks::SharedDataComponent, components);

/// A component to take from the first entity of the target's type that matches the identifiers.
struct TargetRemoveComponent {
    ComponentValue target;
    ComponentList identifiers;
    /// Only its type counts.
    ComponentValue removeComponent;
};
RECORD(TargetRemoveComponent, target, identifiers, removeComponent);

struct TutorialRemoveComponentsComponent {
    std::vector<TargetRemoveComponent> components;
};
COMPONENT(TutorialRemoveComponentsComponent, Marks::None, components);

/// Moves the camera to the object of the first entity of the target's type that matches the identifiers.
struct TutorialCameraFocusComponent {
    ComponentValue targetComponent;
    ComponentList identifiers;
    /// Turned with the camera.
    Vector3 offset{0};
};
COMPONENT(TutorialCameraFocusComponent, Marks::SharedDataComponent, targetComponent, identifiers, offset);

struct TutorialCameraFocusPositionComponent {
    Vector3 position{0};
    Vector3 offset{0};
};
COMPONENT(TutorialCameraFocusPositionComponent, Marks::SharedDataComponent, position, offset);

/// Keeps the camera on an entity's object while the step runs.
struct TutorialCameraFollowComponent {
    ComponentValue targetComponent;
    ComponentList identifiers;
};
COMPONENT(TutorialCameraFollowComponent, Marks::SharedDataComponent, targetComponent, identifiers);

struct TutorialLeftActorComponent {
    const Sprite* sprite = nullptr;
};
COMPONENT(TutorialLeftActorComponent, Marks::SharedDataComponent, sprite);

struct TutorialRightActorComponent {
    const Sprite* sprite = nullptr;
};
COMPONENT(TutorialRightActorComponent, Marks::SharedDataComponent, sprite);

/// A speech with a button, which completes the step.
struct TutorialMessageBoxComponent {
    TextKey description;
    TextKey buttonText;
    int sortingOrder = 0;

    const std::string& Description() const { return LocalizeString(description); }
    const std::string& ButtonText() const { return LocalizeString(buttonText); }
    int SortingOrder() const { return sortingOrder; }
};
COMPONENT(TutorialMessageBoxComponent, Marks::None, description, buttonText, sortingOrder);

/// A standing instruction.
struct TutorialTaskBoxComponent {
    TextKey description;
    int sortingOrder = 0;

    const std::string& Description() const { return LocalizeString(description); }
};
COMPONENT(TutorialTaskBoxComponent, Marks::SharedDataComponent, description, sortingOrder);

/// Game time stands still while the step runs.
TAG(TutorialPauseGameComponent, Marks::SharedDataComponent);
TAG(TutorialStartComponent, Marks::None);
/// Starting the step leaves the saved position where it was, so that a load goes back to the step before.
TAG(TutorialUnSavableStepComponent, Marks::None);

// Triggers. Those that name a component watch the entities that carry its type and match the identifiers.

struct EventTriggerComponent {
    ComponentValue eventComponent;
    ComponentList identifiers;
};
COMPONENT(EventTriggerComponent, Marks::SharedDataComponent, eventComponent, identifiers);

/// Also met by an entity that was past the level before the step began. `reached` is the highest level index that a
/// matching entity had at the last check, for the task box.
struct LevelTriggerComponent {
    ComponentValue eventComponent;
    ComponentList identifiers;
    int levelIndex = 0;
    int reached = -1;
};
COMPONENT(LevelTriggerComponent, Marks::SharedDataComponent, eventComponent, identifiers, levelIndex,
          TRANSIENT(reached));

/// Counts every entity with `BuildingComponent`, the catalogue's included; `built` is that count at the last check.
struct BuildingCountTriggerComponent {
    ComponentValue eventComponent;
    ComponentList identifiers;
    int count = 0;
    int built = 0;
};
COMPONENT(BuildingCountTriggerComponent, Marks::SharedDataComponent, eventComponent, identifiers, count,
          TRANSIENT(built));

/// Met in the pass after the money was enough for the first building of the preset's table. `cost` is that price and
/// `saved` the money, as last checked, for the task box to show.
struct MoneyForBuildingTriggerComponent {
    ComponentValue eventComponent;
    ComponentList identifiers;
    const EntityPreset* cityBuilderPreset = nullptr;
    bool isExecute = false;
    double cost = 0;
    double saved = 0;
};
COMPONENT(MoneyForBuildingTriggerComponent, Marks::SharedDataComponent, eventComponent, identifiers, cityBuilderPreset,
          isExecute, TRANSIENT(cost), TRANSIENT(saved));

/// Met in the pass after the money was enough for the factory of the preset's city.
struct MoneyForFactoryTriggerComponent {
    ComponentValue eventComponent;
    ComponentList identifiers;
    const EntityPreset* tradingCityPreset = nullptr;
    bool isExecute = false;
    double cost = 0;
    double saved = 0;
};
COMPONENT(MoneyForFactoryTriggerComponent, Marks::SharedDataComponent, eventComponent, identifiers, tradingCityPreset,
          isExecute, TRANSIENT(cost), TRANSIENT(saved));

/// Met in the pass after the money was enough to hire a manager, at the price that the managers ask now.
struct MoneyForManagerTriggerComponent {
    ComponentValue eventComponent;
    ComponentList identifiers;
    bool isExecute = false;
    double cost = 0;
    double saved = 0;
};
COMPONENT(MoneyForManagerTriggerComponent, Marks::SharedDataComponent, eventComponent, identifiers, isExecute,
          TRANSIENT(cost), TRANSIENT(saved));

/// Met once the income per minute would save up for the preset's city within `minutes`, or when the money is there.
/// So a step that asks for upgrades ends at an income that the player can see coming, rather than at a point that
/// moves with every level. `income` and `incomeNeeded` are the income and that goal as last checked, for the task box.
struct SavingQuickerTriggerComponent {
    ComponentValue eventComponent;
    ComponentList identifiers;
    const EntityPreset* tradingCityPreset = nullptr;
    double minutes = 0;
    double income = 0;
    double incomeNeeded = 0;
};
COMPONENT(SavingQuickerTriggerComponent, Marks::SharedDataComponent, eventComponent, identifiers, tradingCityPreset,
          minutes, TRANSIENT(income), TRANSIENT(incomeNeeded));

/// Never met by itself: a step with it waits for its message box's button.
struct StateExistTriggerComponent {
    ComponentValue eventComponent;
    ComponentList identifiers;
};
COMPONENT(StateExistTriggerComponent, Marks::SharedDataComponent, eventComponent, identifiers);

/// Counts down game time, which stands still while the game is paused.
struct DelayTriggerComponent {
    TimeSpan delay;
};
COMPONENT(DelayTriggerComponent, Marks::SharedDataComponent, delay);

struct NextFrameTriggerComponent {
    bool isNextFrame = false;
};
COMPONENT(NextFrameTriggerComponent, Marks::None, isNextFrame);

/// Met while a factory of exactly that city type is bought.
struct FactoryBoughtTriggerComponent {
    TradingCityType type = TradingCityType::None;
};
COMPONENT(FactoryBoughtTriggerComponent, Marks::None, type);

// The tutorial

TAG(TutorialComponent, Marks::IdentifierMainComponent);

/// Tags of scene items.
struct TutorialItemTagsComponent {
    std::vector<std::string> itemTags;
};
COMPONENT(TutorialItemTagsComponent, Marks::UnSavableComponent, itemTags);

/// Made when the tutorial is skipped.
struct TutorialSkipStepComponent {
    const EntityPreset* step = nullptr;
};
COMPONENT(TutorialSkipStepComponent, Marks::SharedDataComponent, step);

/// Needed by every step that a load is to resume.
struct TutorialStepComponent {
    std::string tag;
};
COMPONENT(TutorialStepComponent, Marks::None, tag);

struct TutorialStepIndexComponent {
    /// The tag of the savable step that was started last.
    std::string tag;
    /// The step in progress.
    int index = 0;
};
COMPONENT(TutorialStepIndexComponent, Marks::None, tag, NOT_NEGATIVE(index));

struct TutorialStepsContainer {
    SharedList<const EntityPreset*> steps;
};
COMPONENT(TutorialStepsContainer, Marks::SharedDataComponent | Marks::UnSavableComponent, steps);

/// Also on each of the tutorial's steps.
struct TutorialTagComponent {
    std::string value;
};
COMPONENT(TutorialTagComponent, Marks::IdentifierComponent, value);

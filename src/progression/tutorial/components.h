#pragma once

#include <string>

#include "engine/data/asset.h"
#include "engine/ecs/component.h"

class EntityPreset;

TAG(TutorialCompleteEvent, Marks::EventComponent);
TAG(TutorialSkipEvent, Marks::EventComponent);
TAG(TutorialStartStepEvent, Marks::EventComponent);
TAG(TutorialStepActivateEvent, Marks::EventComponent);
TAG(TutorialStepCompleteEvent, Marks::EventComponent);
TAG(GlobalTutorialComponent, Marks::IdentifierMainComponent);
TAG(TutorialCompleteState, Marks::None);
TAG(TutorialActivateItemsComponent, Marks::SharedDataComponent);
TAG(TutorialAddComponentsComponent, Marks::SharedDataComponent);
TAG(TutorialCameraFocusComponent, Marks::SharedDataComponent);
TAG(TutorialCameraFocusPositionComponent, Marks::SharedDataComponent);
TAG(TutorialCameraFollowComponent, Marks::SharedDataComponent);
TAG(TutorialLeftActorComponent, Marks::SharedDataComponent);
TAG(TutorialMessageBoxComponent, Marks::None);
TAG(TutorialPauseGameComponent, Marks::SharedDataComponent);
TAG(TutorialRemoveComponentsComponent, Marks::None);
TAG(TutorialRightActorComponent, Marks::SharedDataComponent);
TAG(TutorialStartComponent, Marks::None);
TAG(TutorialTaskBoxComponent, Marks::SharedDataComponent);
TAG(TutorialUnSavableStepComponent, Marks::None);
TAG(BuildingCountTriggerComponent, Marks::SharedDataComponent);
TAG(DelayTriggerComponent, Marks::SharedDataComponent);
TAG(EventTriggerComponent, Marks::SharedDataComponent);
TAG(FactoryBoughtTriggerComponent, Marks::None);
TAG(LevelTriggerComponent, Marks::SharedDataComponent);
TAG(MoneyForBuildingTriggerComponent, Marks::SharedDataComponent);
TAG(MoneyForFactoryTriggerComponent, Marks::SharedDataComponent);
TAG(NextFrameTriggerComponent, Marks::None);
TAG(StateExistTriggerComponent, Marks::SharedDataComponent);
TAG(TutorialComponent, Marks::IdentifierMainComponent);
TAG(TutorialItemTagsComponent, Marks::UnSavableComponent);
TAG(TutorialSkipStepComponent, Marks::SharedDataComponent);
TAG(TutorialStepComponent, Marks::None);

struct TutorialStepIndexComponent {
    /// The tag of the savable step that was started last.
    std::string tag;
    /// The step in progress.
    int index = 0;
};
COMPONENT(TutorialStepIndexComponent, Marks::None, tag, index);

struct TutorialStepsContainer {
    SharedList<const EntityPreset*> steps;
};
COMPONENT(TutorialStepsContainer, Marks::SharedDataComponent | Marks::UnSavableComponent, steps);

TAG(TutorialTagComponent, Marks::IdentifierComponent);

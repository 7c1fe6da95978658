#pragma once

#include "engine/ecs/component.h"

class EntityHandle;

// Screens. A request goes on the entity that the screen is bound to, and stays there until it is served.

TAG(ScreenShowRequest, Marks::UnSavableComponent);
TAG(ScreenHideRequest, Marks::UnSavableComponent);
TAG(ScreenShowEvent, Marks::EventComponent);
/// The screen has begun its hide animation.
TAG(ScreenAfterHideEvent, Marks::EventComponent);
/// On any entity: hides the active screen.
TAG(ActiveScreenHideEvent, Marks::EventComponent);
/// While any entity has it, neither the back key nor a tap on empty space closes anything.
TAG(ScreenLockHideState, Marks::None);
/// The back key was pressed with nothing open.
TAG(ExitModalShowEvent, Marks::EventComponent);

// Modals. They are shown one at a time, in the order of their request numbers.

/// Add it with `ModalShow`.
struct ModalShowEvent {
    int id = 0;
};
COMPONENT(ModalShowEvent, Marks::EventComponent, id);

inline namespace EcsEntityExtensions {

/// Asks for the entity's modal, behind all that were asked for earlier.
void ModalShow(EntityHandle entity);

}  // namespace EcsEntityExtensions

/// A request that waits for the open modal to go.
struct ModalShowStackState {
    int id = 0;
};
COMPONENT(ModalShowStackState, Marks::UnSavableComponent, id);

/// The modal's hide animation has ended.
TAG(ModalAfterHideEvent, Marks::EventComponent);

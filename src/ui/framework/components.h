#pragma once

#include "engine/ecs/component.h"

TAG(ActiveScreenHideEvent, Marks::EventComponent);
TAG(ModalAfterHideEvent, Marks::EventComponent);
TAG(ModalShowEvent, Marks::EventComponent);
TAG(ScreenAfterHideEvent, Marks::EventComponent);
TAG(ScreenShowEvent, Marks::EventComponent);
TAG(ModalShowStackState, Marks::UnSavableComponent);
TAG(ScreenHideRequest, Marks::UnSavableComponent);
TAG(ScreenLockHideState, Marks::None);
TAG(ScreenShowRequest, Marks::UnSavableComponent);
TAG(ExitModalShowEvent, Marks::EventComponent);

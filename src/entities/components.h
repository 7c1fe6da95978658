#pragma once

#include "engine/ecs/component.h"

/// Destroys its entity at the very end of the pass. Remove it before then to keep the entity.
TAG(DestroyEntityEvent, Marks::EventComponent | Marks::SharedDataComponent);

/// Its entity is left out of every save.
TAG(UnSavableEntityComponent, Marks::None);

/// Some system has done its first-time work on this entity's `T`. Not saved, so that work is redone after a load.
template <class T>
struct InitializedComponent {};

template <class T>
struct ComponentTraits<InitializedComponent<T>> {
    static constexpr Marks marks = Marks::UnSavableComponent;
};

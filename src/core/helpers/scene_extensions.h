#pragma once

#include <functional>

#include "engine/scene/scene_object.h"

inline namespace SceneObjectExtensions {

Routine ExecuteAfterTime(std::function<void()> action, float delay);
/// With 0 frames or fewer the action runs while the routine is being started.
Routine ExecuteAfterFrames(std::function<void()> action, int frames);

/// The call is dropped if the host's object is deactivated first.
RoutineId InvokeAfterTime(Behaviour& host, std::function<void()> action, float time);
RoutineId InvokeAfterFrames(Behaviour& host, std::function<void()> action, int frames);

template <class T>
T& GetOrAddComponent(SceneObject& object) {
    return object.GetOrAddBehaviour<T>();
}

template <class T>
T& GetOrAddComponent(const Behaviour& sibling) {
    return GetOrAddComponent<T>(sibling.object);
}

/// Looks one level up at most. Null when there is none.
template <class T>
T* GetComponentOrInDirectParent(const SceneObject& object) {
    T* own = object.GetBehaviour<T>();
    return own || !object.Parent() ? own : object.Parent()->GetBehaviour<T>();
}

template <class T>
T* GetComponentOrInDirectParent(const Behaviour& sibling) {
    return GetComponentOrInDirectParent<T>(sibling.object);
}

}  // namespace SceneObjectExtensions

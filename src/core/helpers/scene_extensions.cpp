/*
 * Coroutines that wait and then run an action once, with wrappers that start them on a host
 * behaviour.
 */
#include "core/helpers/scene_extensions.h"

// The action is taken by value, so the coroutine's frame keeps it alive across the wait; an empty
// one is skipped.
Routine SceneObjectExtensions::ExecuteAfterTime(std::function<void()> action, float delay) {
    co_await WaitForSeconds(delay);
    if (action) action();
}

Routine SceneObjectExtensions::ExecuteAfterFrames(std::function<void()> action, int frames) {
    for (int frame = 0; frame < frames; ++frame) co_await NextFrame();
    if (action) action();
}

RoutineId SceneObjectExtensions::InvokeAfterTime(Behaviour& host, std::function<void()> action, float time) {
    return host.StartRoutine(ExecuteAfterTime(std::move(action), time));
}

RoutineId SceneObjectExtensions::InvokeAfterFrames(Behaviour& host, std::function<void()> action, int frames) {
    return host.StartRoutine(ExecuteAfterFrames(std::move(action), frames));
}

/*
 * Drives coroutines from a list that ResumeDue walks. A null host marks an entry as finished, and
 * entries are erased only at the end of ResumeDue, so the indices stay valid while steps start or
 * stop routines.
 */
#include "engine/scene/routine.h"

#include "engine/time/frame_time.h"

RoutineId RoutineRunner::Start(const Behaviour& host, Routine routine) {
    // Counting starts at 1, so the default id of 0 matches no routine.
    const RoutineId id{++lastId};
    routines.push_back({std::move(routine), id, &host});
    Resume(routines.size() - 1);
    return id;
}

void RoutineRunner::Stop(RoutineId id) {
    for (Running& running : routines) {
        if (running.id == id) running.host = nullptr;
    }
}

void RoutineRunner::StopAll(const Behaviour& host) {
    for (Running& running : routines) {
        if (running.host == &host) running.host = nullptr;
    }
}

void RoutineRunner::ResumeDue() {
    // Summed single-precision deltas fall a hair short of the time that they stand for.
    constexpr double tolerance = 1e-6;
    // Goes by index because a step may start routines and so move the list. Those new entries are
    // reached by this loop but skipped, as they already wait since this frame.
    for (std::size_t index = 0; index < routines.size(); ++index) {
        const Running& running = routines[index];
        if (!running.host || running.waitingSinceFrame == time.frameCount) continue;
        if (Now(running.routine.handle.promise().wait) + tolerance >= running.wakeTime) Resume(index);
    }
    std::erase_if(routines, [](const Running& running) { return !running.host; });
}

double RoutineRunner::Now(Wait wait) const {
    return wait.unscaled ? time.unscaledTime : time.time;
}

void RoutineRunner::Resume(std::size_t index) {
    const auto handle = routines[index].routine.handle;
    handle.resume();
    Running& running = routines[index];  // Only now: the step may have started others.
    running.waitingSinceFrame = time.frameCount;
    running.wakeTime = Now(handle.promise().wait) + handle.promise().wait.seconds;
    // An escaped exception also leaves the coroutine done, so the entry is marked as ended before
    // the exception goes on to the caller.
    if (handle.done()) running.host = nullptr;
    if (handle.promise().failure) std::rethrow_exception(handle.promise().failure);
}

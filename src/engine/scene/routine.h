#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>
#include <vector>

class Behaviour;
struct FrameTime;

/// What a routine can `co_await`. Every wait lasts until the next frame at least.
struct Wait {
    float seconds = 0;
    bool unscaled = false;
};

constexpr Wait NextFrame() {
    return {};
}

/// Follows the time scale.
constexpr Wait WaitForSeconds(float seconds) {
    return {seconds, false};
}

constexpr Wait WaitForSecondsRealtime(float seconds) {
    return {seconds, true};
}

/// A function that goes on over several frames. Start it with `Behaviour::StartRoutine`.
/// Take arguments by value, and do not write one as a capturing lambda: it outlives the call that makes it.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        Wait wait;
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(handle, other.handle);
        return *this;
    }
    ~Routine() {
        if (handle) handle.destroy();
    }

private:
    friend class RoutineRunner;

    explicit Routine(std::coroutine_handle<promise_type> handle) : handle(handle) {}

    std::coroutine_handle<promise_type> handle;
};

/// Names a started routine. The default names none.
enum class RoutineId : std::uint64_t {};

/// Resumes routines, in the order in which they were started, when their waits end.
class RoutineRunner {
public:
    explicit RoutineRunner(const FrameTime& time) : time(time) {}

    /// Runs the first step at once.
    RoutineId Start(const Behaviour& host, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Behaviour& host);
    void ResumeDue();

private:
    struct Running {
        Routine routine;
        RoutineId id;
        /// Null once the routine has ended or was stopped. Its frame is freed later, as it may be on the stack now.
        const Behaviour* host;
        std::int64_t waitingSinceFrame = 0;
        double wakeTime = 0;
    };

    double Now(Wait wait) const;
    void Resume(std::size_t index);

    const FrameTime& time;
    std::vector<Running> routines;
    std::uint64_t lastId = 0;
};

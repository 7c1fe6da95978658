#pragma once

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

/// Carries the answers of outside services to the game: on the main thread, between passes, each exactly once. A
/// service may post from any thread.
class AnswerQueue {
public:
    /// `answer` runs at the start of the next frame, never inside the call that asked for it.
    void Post(std::function<void()> answer) {
        const std::lock_guard lock(mutex);
        waiting.push_back(std::move(answer));
    }

    void Deliver() {
        std::vector<std::function<void()>> due;
        {
            const std::lock_guard lock(mutex);
            due = std::exchange(waiting, {});
        }
        for (const auto& answer : due) answer();
    }

    /// Forgets the answers of a game that has ended.
    void Clear() {
        std::vector<std::function<void()>> forgotten;
        const std::lock_guard lock(mutex);
        forgotten = std::exchange(waiting, {});
    }

private:
    std::mutex mutex;
    std::vector<std::function<void()>> waiting;
};

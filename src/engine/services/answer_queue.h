#pragma once

#include <functional>
#include <utility>
#include <vector>

/// Carries the answers of outside services to the game: on the main thread, between passes, each exactly once.
class AnswerQueue {
public:
    /// `answer` runs at the start of the next frame, never inside the call that asked for it.
    void Post(std::function<void()> answer) { waiting.push_back(std::move(answer)); }

    void Deliver() {
        for (const auto& answer : std::exchange(waiting, {})) answer();
    }

    /// Forgets the answers of a game that has ended.
    void Clear() { waiting.clear(); }

private:
    std::vector<std::function<void()>> waiting;
};

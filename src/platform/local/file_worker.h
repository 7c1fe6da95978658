#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "engine/services/answer_queue.h"

/// Does a service's file work on a thread of its own, one item after another, so that a folder that does not answer
/// (a network share that has stalled) holds up no frame. Each item is answered exactly once through the game's answer
/// queue: with what its work made or, when that has not come within `deadline` of the request, with its late answer.
///
/// An item must own all that it touches: a worker stuck in a folder is left behind when it is destroyed, and ends with
/// the item that it is stuck in, posting nothing more.
class FileWorker {
public:
    using Clock = std::chrono::steady_clock;
    /// What the work of an item returns: the answer to post.
    using Work = std::function<std::function<void()>()>;

    /// How long an item may run before the worker counts as stuck, so that nobody waits for it any longer.
    static constexpr std::chrono::seconds patience{3};

    /// `deadline`: how long a request may wait for its answer.
    explicit FileWorker(AnswerQueue& answers, std::chrono::seconds deadline = std::chrono::seconds(15));
    FileWorker(const FileWorker&) = delete;
    /// Waits for the work given so far, unless the worker is stuck, but for no longer than its patience.
    ~FileWorker();

    /// `late` is posted in place of the work's answer once the deadline has passed. Work still waiting then never runs,
    /// and work given while the worker is still in an item past its deadline is answered as late at once.
    void Run(Work work, std::function<void()> late);

    /// Waits until the work given so far has been done, or the worker is stuck, or `until`. False in the last two
    /// cases.
    bool Settle(Clock::time_point until = Clock::time_point::max());

    /// Waits as `Settle` does, and then until every item given so far has been answered, late if it is stuck: so
    /// that a run on a simulated clock meets the answers of a folder that does not answer when the game does.
    /// False when the worker is stuck.
    bool AwaitAnswers();

    /// On a worker, whether the item that it runs may still change anything: false once it has been answered as late,
    /// or its worker has been left behind. Check it before each write. True on any other thread.
    static bool StillWanted();

    std::chrono::seconds Deadline() const;

private:
    struct State;

    /// Starts the threads on the first item: a service that is never asked costs none.
    void StartThreads();

    std::shared_ptr<State> state;
};

/*
 * Runs queued work in order on one thread, which the first `Run` starts. One mutex guards the
 * queue and the counters, and one condition variable wakes both the worker and those in
 * `WaitUntilIdle`.
 */
#include "engine/base/background_runner.h"

#include "engine/base/log.h"

BackgroundRunner::~BackgroundRunner() {
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    if (worker.joinable()) worker.join();
}

void BackgroundRunner::Run(std::function<void()> work) {
    const std::lock_guard lock(mutex);
    queue.push_back(std::move(work));
    ++unfinished;
    if (!worker.joinable()) worker = std::thread([this] { Work(); });
    changed.notify_all();
}

void BackgroundRunner::WaitUntilIdle() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return unfinished == 0; });
}

void BackgroundRunner::Work() {
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [this] { return stopping || !queue.empty(); });
        // The wait ends with an empty queue only when stopping, so work queued before destruction
        // is still carried out.
        if (queue.empty()) return;
        std::function<void()> work = std::move(queue.front());
        queue.pop_front();
        // Unlocked while the work runs, so that `Run` can be called meanwhile, even by the work
        // itself.
        lock.unlock();
        try {
            work();
        } catch (const std::exception& error) {
            Log::Error("Background work failed: {}", error.what());
        }
        // Destroys what the work captured before it counts as finished, so nothing of it is left
        // when `WaitUntilIdle` returns.
        work = nullptr;
        lock.lock();
        --unfinished;
        changed.notify_all();
    }
}

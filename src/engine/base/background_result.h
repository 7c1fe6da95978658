#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "engine/base/background_runner.h"

/// Hands the results of background work to the main thread. It holds one: a newer result replaces one not yet taken.
/// It may be destroyed while its work is still running.
template <class T>
class BackgroundResult {
public:
    /// `work` returns a `T`, and must own everything that it reads.
    template <class Work>
    void Start(BackgroundRunner& runner, Work work) {
        runner.Run([slot = slot, work = std::move(work)]() mutable {
            T result = work();
            const std::lock_guard lock(slot->mutex);
            slot->value = std::move(result);
            slot->filled = true;
        });
    }

    std::optional<T> Take() {
        if (!slot->filled) return std::nullopt;
        const std::lock_guard lock(slot->mutex);
        slot->filled = false;
        return std::exchange(slot->value, std::nullopt);
    }

    /// No result of the work started so far will be taken, whether it is ready or still to come.
    void Abandon() { slot = std::make_shared<Slot>(); }

private:
    struct Slot {
        /// Spares the frames without a result the lock.
        std::atomic<bool> filled = false;
        std::mutex mutex;
        std::optional<T> value;
    };

    std::shared_ptr<Slot> slot = std::make_shared<Slot>();
};

#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

/// Runs work items one after another on a worker thread. An item must own everything that it touches.
/// An item that throws is logged and ends. Destruction finishes the queue and joins the thread.
class BackgroundRunner {
public:
    BackgroundRunner() = default;
    BackgroundRunner(const BackgroundRunner&) = delete;
    ~BackgroundRunner();

    void Run(std::function<void()> work);

    /// Blocks until every item given so far has ended.
    void WaitUntilIdle();

private:
    void Work();

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::function<void()>> queue;
    int unfinished = 0;
    bool stopping = false;
    std::thread worker;
};

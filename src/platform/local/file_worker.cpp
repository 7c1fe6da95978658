#include "platform/local/file_worker.h"

#include <pthread.h>
#include <signal.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace {

struct Item {
    FileWorker::Work work;
    std::function<void()> late;
    FileWorker::Clock::time_point asked;
    bool answered = false;
};

}  // namespace

struct FileWorker::State {
    std::mutex mutex;
    std::condition_variable changed;
    /// Null once the worker has been left behind.
    AnswerQueue* answers;
    std::deque<std::shared_ptr<Item>> queue;
    std::shared_ptr<Item> running;
    Clock::time_point started;
    bool threads = false;
    const std::chrono::seconds deadline;

    State(AnswerQueue& answers, std::chrono::seconds deadline) : answers(&answers), deadline(deadline) {}

    bool Idle() const { return queue.empty() && !running; }
    bool Stuck() const { return running && Clock::now() >= started + patience; }
    /// Whether the item that runs has already been answered as late: nothing waits for it any longer.
    bool GivenUp() const { return running && running->answered; }

    /// Waits until idle, stuck or `until`; true when idle.
    bool Settle(std::unique_lock<std::mutex>& lock, Clock::time_point until) {
        while (!Idle()) {
            if (Stuck() || Clock::now() >= until) return false;
            if (running) {
                changed.wait_until(lock, std::min(until, started + patience));
            } else if (until == Clock::time_point::max()) {
                changed.wait(lock);
            } else {
                changed.wait_until(lock, until);
            }
        }
        return true;
    }

    void Answer(Item& item, std::function<void()> answer) {
        item.answered = true;
        answers->Post(std::move(answer));
    }

    void Work();
    void Watch();

    /// Those of the worker on this thread.
    static thread_local State* current;
    static thread_local const Item* currentItem;
};

thread_local FileWorker::State* FileWorker::State::current = nullptr;
thread_local const Item* FileWorker::State::currentItem = nullptr;

void FileWorker::State::Work() {
    current = this;
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [this] { return !answers || !queue.empty(); });
        if (!answers) return;
        running = std::move(queue.front());
        queue.pop_front();
        started = Clock::now();
        changed.notify_all();
        const std::shared_ptr<Item> item = running;
        currentItem = item.get();
        lock.unlock();
        std::function<void()> answer = item->work();
        lock.lock();
        if (answers && !item->answered) Answer(*item, std::move(answer));
        running.reset();
        changed.notify_all();
        lock.unlock();
        answer = nullptr;  // Outside the lock: whatever it holds may take time to let go.
        lock.lock();
    }
}

void FileWorker::State::Watch() {
    std::unique_lock lock(mutex);
    while (answers) {
        const Clock::time_point now = Clock::now();
        Clock::time_point next = Clock::time_point::max();
        const auto overdue = [&](Item& item) {
            if (item.answered) return false;
            if (now < item.asked + deadline) {
                next = std::min(next, item.asked + deadline);
                return false;
            }
            Answer(item, std::move(item.late));
            return true;
        };
        bool late = running && overdue(*running);
        late = std::erase_if(queue, [&](const std::shared_ptr<Item>& item) { return overdue(*item); }) > 0 || late;
        if (late) changed.notify_all();
        if (next == Clock::time_point::max()) {
            changed.wait(lock);
        } else {
            changed.wait_until(lock, next);
        }
    }
}

FileWorker::FileWorker(AnswerQueue& answers, std::chrono::seconds deadline)
    : state(std::make_shared<State>(answers, deadline)) {}

std::chrono::seconds FileWorker::Deadline() const {
    return state->deadline;
}

FileWorker::~FileWorker() {
    std::deque<std::shared_ptr<Item>> dropped;
    {
        std::unique_lock lock(state->mutex);
        state->Settle(lock, Clock::now() + patience);
        state->answers = nullptr;
        dropped = std::exchange(state->queue, {});
    }
    state->changed.notify_all();
}

void FileWorker::Run(Work work, std::function<void()> late) {
    {
        const std::lock_guard lock(state->mutex);
        // Behind an item that has outlived its deadline, a request could only wait out its own.
        if (state->GivenUp()) return state->answers->Post(std::move(late));
        state->queue.push_back(std::make_shared<Item>(Item{std::move(work), std::move(late), Clock::now()}));
        if (!std::exchange(state->threads, true)) StartThreads();
    }
    state->changed.notify_all();
}

void FileWorker::StartThreads() {
    // The threads take none of the signals sent to the process, which the game's thread must get: one that came to a
    // thread stuck in a folder that does not answer would wait with it, and SIGTERM would never end the game. Those
    // that a fault of the thread raises stay open. The new threads inherit the mask.
    sigset_t sent;
    sigset_t before;
    sigemptyset(&sent);
    for (const int number : {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGALRM, SIGUSR1, SIGUSR2, SIGCHLD, SIGWINCH}) {
        sigaddset(&sent, number);
    }
    pthread_sigmask(SIG_BLOCK, &sent, &before);
    // Detached: a thread stuck in a folder must not hold up the end of the game. Each holds the state it uses.
    std::thread([state = state] { state->Work(); }).detach();
    std::thread([state = state] { state->Watch(); }).detach();
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

bool FileWorker::Settle(Clock::time_point until) {
    std::unique_lock lock(state->mutex);
    return state->Settle(lock, until);
}

bool FileWorker::AwaitAnswers() {
    std::unique_lock lock(state->mutex);
    const bool settled = state->Settle(lock, Clock::time_point::max());
    state->changed.wait(lock, [this] { return state->queue.empty() && (!state->running || state->running->answered); });
    return settled;
}

bool FileWorker::StillWanted() {
    State* worker = State::current;
    if (!worker) return true;
    const std::lock_guard lock(worker->mutex);
    return worker->answers && !State::currentItem->answered;
}

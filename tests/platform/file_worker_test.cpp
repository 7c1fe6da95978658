#include "platform/local/file_worker.h"

#include <future>

#include "support/test_support.h"

namespace {

using namespace std::chrono_literals;

/// A worker whose first item is stuck, as in a folder that has stopped answering, until the test lets it go.
class StuckWorker : public testing::Test {
protected:
    StuckWorker() {
        worker->Run(
            [this, released = release.get_future().share()] {
                released.wait();
                stillWanted = FileWorker::StillWanted();
                finished.set_value();
                return [this] { answers.push_back("stuck"); };
            },
            [this] { answers.push_back("stuck, late"); });
    }

    ~StuckWorker() override { release.set_value(); }

    void Ask(const std::string& name) {
        worker->Run(
            [this, name] {
                ran.push_back(name);
                return [this, name] { answers.push_back(name); };
            },
            [this, name] { answers.push_back(name + ", late"); });
    }

    AnswerQueue queue;
    std::optional<FileWorker> worker{std::in_place, queue, 1s};
    std::promise<void> release;
    std::promise<void> finished;
    std::vector<std::string> answers;
    /// Touched by the worker only while the main thread waits for it.
    std::vector<std::string> ran;
    std::atomic<bool> stillWanted = true;
};

TEST_F(StuckWorker, EveryRequestIsAnsweredOnceInTimeAndNothingWaitingBehindTheStuckOneRunsLate) {
    Ask("read");
    EXPECT_FALSE(worker->Settle());  // After its patience, and not after the deadline.
    EXPECT_TRUE(answers.empty());
    EXPECT_FALSE(worker->AwaitAnswers());  // After the deadline.
    queue.Deliver();
    EXPECT_THAT(answers, testing::ElementsAre("stuck, late", "read, late"));
    // Nobody waits for an item past its deadline, so a request behind it is answered at once.
    Ask("list");
    queue.Deliver();
    EXPECT_THAT(answers, testing::ElementsAre("stuck, late", "read, late", "list, late"));
    release.set_value();
    release = {};
    finished.get_future().wait();
    // Until the stuck item has ended, the worker counts as stuck.
    for (int wait = 0; wait < 400 && !worker->Settle(); ++wait) std::this_thread::sleep_for(10ms);
    Ask("write");
    EXPECT_TRUE(worker->AwaitAnswers());
    queue.Deliver();
    EXPECT_THAT(answers, testing::ElementsAre("stuck, late", "read, late", "list, late", "write"));
    EXPECT_THAT(ran, testing::ElementsAre("write"));
    EXPECT_FALSE(stillWanted) << "the stuck item may write although its answer has gone out";
}

// The game ends, and with it the service: its end leaves the stuck worker behind, which then posts nothing more, and
// runs nothing that waited behind it.
TEST_F(StuckWorker, ItsEndDoesNotWaitForItAndWhatItDoesAfterComesToNothing) {
    Ask("write");
    worker.reset();
    release.set_value();
    release = {};
    finished.get_future().wait();
    queue.Deliver();
    EXPECT_THAT(answers, testing::ElementsAre("stuck, late", "write, late"));
    EXPECT_THAT(ran, testing::IsEmpty());
    EXPECT_FALSE(stillWanted);
}

}  // namespace

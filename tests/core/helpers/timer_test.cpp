/*
 * Runs timers frame by frame and records each remaining time and each finish that their
 * subscribers hear. The fixture scales the timers so that a frame takes off a round number, which
 * lets the tests state whole sequences of values.
 */
#include "core/helpers/timer.h"

#include "support/test_support.h"

namespace {

using testing::ElementsAre;

class TimerTest : public EngineTest {
protected:
    /// Each frame then takes `pace` seconds off the timer.
    Timer& Watch(Timer& timer, float pace = 1) {
        // A frame of 0.25 s at a pace of 1 needs an acceleration of 4.
        timer.Acceleration = pace / frame;
        return timer.SubscribeToUpdate([this](float left) { seen.push_back(left); }).SubscribeToFinish([this] {
            ++finishes;
        });
    }
    void Tick(int count) { Frames(count, frame); }

    static constexpr float frame = 0.25f;
    std::vector<float> seen;
    int finishes = 0;
};

TEST_F(TimerTest, FinishesOnce) {
    Timer timer(4, false);
    Watch(timer).Start();
    Tick(3);
    EXPECT_EQ(timer.CurrentTimePerc(), 0.75f);
    Tick(3);
    EXPECT_THAT(seen, ElementsAre(3, 2, 1, 0));
    EXPECT_EQ(finishes, 1);
}

// The first value is 3 - 2 = 1, so the length was read on construction. After the overshoot to -1
// the timer asks again and starts from the full 5, giving 3; carrying the -1 over would give 2.
TEST_F(TimerTest, AnEndlessOneAsksForItsLengthAgainAndCarriesNothingOver) {
    float length = 3;
    Timer timer([&length] { return length; }, true);
    length = 5;
    Watch(timer, 2).Start();
    Tick(3);
    EXPECT_THAT(seen, ElementsAre(1, -1, 3));
}

// The finish is counted before the predicate is asked, so the third one ends the run.
TEST_F(TimerTest, StartsOverWhileThePredicateHolds) {
    Timer timer(1, false);
    Watch(timer).StartWhile([this] { return finishes < 3; });
    Tick(6);
    EXPECT_EQ(finishes, 3);
}

// Start and Resume register the timer twice, so the first frame gives both 8 and 7. Stop takes one
// registration away, leaving 6 for the second frame, and Pause takes the other.
TEST_F(TimerTest, TicksOncePerRegistration) {
    Timer timer(9, false);
    Watch(timer).Start().Resume();
    Tick(1);
    timer.Stop();
    Tick(1);
    timer.Pause();
    Tick(1);
    EXPECT_THAT(seen, ElementsAre(8, 7, 6));
    EXPECT_TRUE(timer.IsPaused());
}

// The second registration is still due in the frame in which the timer is destroyed, and must not
// touch it. The counting subscriber was added first, so it hears the finish before the reset.
TEST_F(TimerTest, MayBeDestroyedByItsOwnSubscriber) {
    auto timer = std::make_unique<Timer>(1, true);
    Watch(*timer).SubscribeToFinish([&timer] { timer.reset(); }).Start().Start();
    Tick(3);
    EXPECT_EQ(finishes, 1);
}

}  // namespace

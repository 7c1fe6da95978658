// The core's systems, a few at a time on a world of their own, so that no other feature and no preset plays a part.

#include <cmath>

#include "core/components.h"
#include "core/handover/components.h"
#include "core/lifecycle/components.h"
#include "economy/modifiers/components.h"
#include "engine/paths/spline.h"
#include "entities/operations.h"
#include "persistence/save/components.h"
#include "persistence/services/components.h"
#include "support/systems_fixture.h"

using testing::HasSubstr;

namespace {

TimeSpan Seconds(double seconds) {
    return TimeSpan::FromSeconds(seconds);
}

// The hand-over

class FullStore final : public IKeyValueStore {
public:
    std::optional<std::string> Find(std::string_view) const override { return {}; }
    void SetString(std::string_view, std::string) override {}
    void DeleteKey(std::string_view) override {}
    void DeleteAll() override {}
    // Setting a value succeeds and is forgotten, so the failure appears at the flush, after the
    // save seemed to be written.
    void Flush() override { throw std::runtime_error("the disk is full"); }
};

class SaveSelection : public SystemsTest {
protected:
    enum Source { Local, Remote, Authoritative };

    // A remote save gets no mark of its own: it is the one with neither the local nor the target
    // component. The version "candidate" is the text that the tests later look for in the store.
    EntityHandle MakeSave(Source source, double playingTime) {
        const EntityHandle save = Make(SaveDataComponent{{.gameVersion = "candidate", .playingTime = playingTime}});
        if (source == Local) save.Set<LocalSaveComponent>();
        if (source == Authoritative) save.Set<TargetSaveComponent>();
        return save;
    }
};

TEST_F(SaveSelection, TakesTheFirstAuthoritativeSaveElseTheLongestPlayedAndStoresARemoteOne) {
    Use({"SelectSaveDataSystem"});
    IKeyValueStore& store = driver.Platform().store;
    const struct {
        std::vector<std::pair<Source, double>> saves;
        // Index into the saves of the case, or -1 when none may be chosen. An authoritative save
        // wins with 10 s played against 5000 s, and the first of two such saves is taken. At 300 s
        // each the remote save is preferred. NaN loses because comparisons with it are false. A
        // playing time of 0 still counts, but -1 does not.
        int chosen;
    } cases[] = {{{{Local, 5000}, {Authoritative, 10}, {Authoritative, 20}}, 1},
                 {{{Local, 300}, {Remote, 300}}, 1},
                 {{{Remote, 299}, {Local, 300}, {Remote, NAN}}, 1},
                 {{{Remote, 0}}, 0},
                 {{{Remote, -1}}, -1}};
    for (const auto& [saves, chosen] : cases) {
        SCOPED_TRACE(testing::PrintToString(saves));
        // Puts back a known text, so that a save stored by the case before cannot pass for one
        // stored by this case.
        store.SetString("save", "local");
        std::vector<EntityHandle> entities;
        entities.reserve(saves.size());
        for (const auto& [source, playingTime] : saves) entities.push_back(MakeSave(source, playingTime));
        pipeline->Run();

        const EntityFilter<SendSaveDataEvent> sent(world);
        ASSERT_EQ(sent.EntityCount(), 1);
        // With no usable save the event is still sent, on an entity without save data, so that
        // loading can go on.
        EXPECT_TRUE(chosen < 0 ? !sent.Entity(0).Has<SaveDataComponent>() : sent.Entity(0) == entities[chosen]);
        const bool remote = chosen >= 0 && saves[chosen].first != Local;
        EXPECT_THAT(store.GetString("save"), HasSubstr(remote ? "candidate" : "local"));
        // Clears the saves and the sent event, as the next case counts on exactly one event and on
        // its own saves alone.
        for (const EntityHandle entity : world.Entities()) entity.Destroy();
    }
}

TEST_F(SaveSelection, WaitsForEverySourceAndEndsWithTheHandOver) {
    Use({"SelectSaveDataSystem"});
    const EntityHandle save = MakeSave(Local, 1);
    // One entity that is still loading holds the choice back, even though a usable save is already
    // there.
    const EntityHandle slowSource = Make(SaveLoadingState{});
    EXPECT_FALSE(Pass<SendSaveDataEvent>());
    slowSource.Destroy();
    EXPECT_TRUE(Pass<SendSaveDataEvent>());
    // Once the game counts as loaded the system stays quiet, although the save is still in the
    // world.
    save.Set<GameLoadedState>();
    EXPECT_FALSE(Pass<SendSaveDataEvent>());
}

TEST_F(SaveSelection, ARemoteSaveThatCannotBeStoredIsStillHandedOverButNotAsTheLocalOne) {
    // Static because the platform keeps a pointer to it, and the fixture with its driver outlives
    // the locals of the test body. The hook is set before the systems are put to use, so that they
    // find this store.
    static FullStore full;
    driver.onLaunch = [](LocalPlatform& platform) { platform.services.Provide<IKeyValueStore>(&full); };
    Use({"SelectSaveDataSystem"});
    const EntityHandle save = MakeSave(Remote, 1);
    const CapturedLog log;
    pipeline->Run();
    EXPECT_TRUE(save.Has<SendSaveDataEvent>());
    // The mark of a local save would claim that the store holds this data, which is untrue after
    // the failed flush.
    EXPECT_FALSE(save.Has<LocalSaveComponent>());
    EXPECT_THAT(log.Text(), HasSubstr("the disk is full"));
}

using LoadingTimer = SystemsTest;

TEST_F(LoadingTimer, WaitsForASourceButNotForAFrozenGame) {
    Use({"Loading::LoadingRunSystem"});
    const EntityHandle screen = Make(LoadingDescriptionsComponent{{{"tip"}}}, DescriptionTextComponent{},
                                     TimerComponent{.totalValue = 1}, TimeFrequency{0.5f});
    const EntityHandle source = Make(GameLoadingPauseState{0.5f});
    // Steps of 0.25 s bring the timer to 0.5, where the source holds it. The third and fourth
    // passes therefore change nothing. The second argument of 0 stands for the frozen game, so the
    // progress has to come from unscaled time.
    for (const bool advances : {true, true, false, false}) EXPECT_EQ(Pass<StateChangedEvent>(0.25f, 0), advances);
    EXPECT_EQ(screen.Get<DescriptionTextComponent>().description.key, "tip");
    source.Destroy();
    // From 0.5 the timer goes on to 0.75 and then to the total of 1, where the screen hides. The
    // third pass shows that the event is not sent again.
    for (const bool hides : {false, true, false}) EXPECT_EQ(Pass<LoadingScreenHideEvent>(0.25f, 0), hides);
}

// Sessions and days

class Sessions : public SystemsTest {
protected:
    Sessions() {
        Use({"ApplicationSessionRunSystem", "ApplicationOfflineHandlerSystem", "ApplicationSessionChangeHandler",
             "ApplicationSessionTimeResetHandler", "DelayOfflineProcessingSystem", "DelayRunSystem",
             "DestroyEntityHandler"});
    }

    /// Whether offline time is reported.
    bool ReturnAfter(double seconds) {
        // The clock moves before the start event is made, so the pass measures the whole gap. A
        // negative number sets the clock back.
        driver.clock.Advance(Seconds(seconds));
        NewEventEntity(world).Set<ApplicationSessionStartEvent>();
        return Pass<ApplicationOfflineProcessedEvent>();
    }

    TimeSpan Away() const { return session.Get<ApplicationOfflineTimeComponent>().timeSpan; }

    const EntityHandle session = Make(
        ApplicationSessionStartTimeComponent{}, ApplicationSessionEndTimeComponent{}, ApplicationSessionTimeComponent{},
        ApplicationOfflineTimeComponent{.minOfflineTime = Seconds(300)}, ApplicationSessionCountComponent{});
};

TEST_F(Sessions, TimeAwayBeginsAfterTheWholeSecondsPlayedAndCountsFromTheMinimum) {
    // The first return opens a session at the present time. Without it the later gaps would be
    // measured from the empty start time.
    ReturnAfter(0);
    Pass(125.9f);
    // 424 s have gone by on the clock and 125 whole seconds of them were played, which leaves 299
    // s, one short of the minimum of 300.
    EXPECT_FALSE(ReturnAfter(125 + 299));
    EXPECT_FALSE(ReturnAfter(-5000));
    // Returns that are too short, or that go back in time, do not begin a new session, so the time
    // played is kept.
    EXPECT_FLOAT_EQ(session.Get<ApplicationSessionTimeComponent>().time, 125.9f);

    // The refused return has still moved the point of measurement to the clock's earlier time.
    // From there 125 s are played and exactly 300 s remain, and the minimum itself counts as being
    // away.
    Pass(125.9f);
    EXPECT_TRUE(ReturnAfter(125 + 300));
    EXPECT_EQ(Away(), Seconds(300));
    EXPECT_EQ(session.Get<ApplicationSessionTimeComponent>().time, 0);
    // Two sessions: the first launch and this return. The two refused returns were not counted.
    EXPECT_EQ(session.Get<ApplicationSessionCountComponent>().count, 2);
}

TEST_F(Sessions, AnAdvertSkipsOneMeasurement) {
    ReturnAfter(0);
    // The state is used up by the first return, so a second gap of the same length is reported.
    Make(ApplicationSkipPauseState{});
    EXPECT_FALSE(ReturnAfter(1000));
    EXPECT_TRUE(ReturnAfter(1000));
}

TEST_F(Sessions, AFirstLaunchIsTwoThousandYearsAwayAndEndsOnlyTheDelaysThatCountThat) {
    const DelayState hour{Seconds(3600)};
    const EntityHandle online = Make(DelayComponent{}, hour);
    const EntityHandle offline = Make(DelayComponent{}, hour, DelayOfflineProcessingComponent{});
    const EntityHandle paused = Make(DelayComponent{}, hour, DelayOfflineProcessingComponent{}, PausedState{});
    // Enough such reports to take a paused delay past the shortest span that there is.
    for (int launch = 0; launch < 20; ++launch) {
        // An empty start time makes the next return look like a first launch again, so about 2030
        // years are reported each time.
        session.Set(ApplicationSessionStartTimeComponent{});
        ASSERT_TRUE(ReturnAfter(0));
    }
    EXPECT_NEAR(Away().Days() / 365.25, 2030, 1);
    // Offline time touches a delay only if its entity has the component for offline processing, so
    // this one keeps its full hour.
    EXPECT_EQ(online.Get<DelayState>().currentDelay, hour.currentDelay);
    EXPECT_FALSE(offline.Has<DelayState>());
    // A paused delay takes the offline time too but does not end. Twenty reports come to some
    // 40600 years, and the result has to stay below zero instead of wrapping round to a positive
    // span.
    EXPECT_LT(paused.Get<DelayState>().currentDelay, TimeSpan{});
}

using Calendar = SystemsTest;

TEST_F(Calendar, OnlyALaterDateAtASessionStartIsANewDay) {
    Use({"NewDayCheckSystem"});
    const struct {
        const char* last;
        const char* now;
        bool isNew;
        // The count rises for a new day except after the empty date of a first launch, which gives
        // a new day and a count of 0. The pairs over a month or a year end catch a comparison by
        // parts: 20 February comes before 10 March although 20 is more than 10.
        int counted;
    } cases[] = {{"0001-01-01T00:00:00", "2026-03-14T21:00:00", true, 0},
                 {"2026-03-14T00:00:00", "2026-03-14T23:59:59", false, 0},
                 {"2026-03-14T23:59:59", "2026-03-15T00:00:00", true, 1},
                 {"2026-12-31T12:00:00", "2027-01-01T12:00:00", true, 1},
                 {"2026-03-10T12:00:00", "2026-02-20T12:00:00", false, 0},
                 {"2026-03-10T12:00:00", "2025-12-01T12:00:00", false, 0}};
    for (const auto& [last, now, isNew, counted] : cases) {
        SCOPED_TRACE(now);
        const EntityHandle days =
            Make(ApplicationDayTimeComponent{*DateTime::Parse(last)}, ApplicationPlayingDayCountComponent{});
        driver.clock.Advance(*DateTime::Parse(now) - driver.clock.Now());
        // A later date alone changes nothing until a session starts.
        EXPECT_FALSE(Pass<NewDayEvent>());
        Make(ApplicationSessionStartEvent{});
        EXPECT_EQ(Pass<NewDayEvent>(), isNew);
        EXPECT_EQ(days.Get<ApplicationPlayingDayCountComponent>().count, counted);
        // The stored date follows the clock only on a new day. After the clock was set back the
        // later date stays, so the same day cannot be won twice.
        EXPECT_EQ(days.Get<ApplicationDayTimeComponent>().dayTime.ToString(), isNew ? now : last);
        days.Destroy();
    }
}

TEST_F(Calendar, TheGameClockAddsWholeMillisecondsAndAPassAtMostOneDay) {
    Use({"TimeRunSystem", "DayRunSystem"});
    const EntityHandle global = Make(GlobalComponent{}, TimeComponent{}, DayComponent{});
    Make(KeyDownEvent{KeyCode::Escape});
    // 16.6 ms are rounded to 17 and the later 0.4 ms to 0, which makes 17 ms; cutting would leave
    // 16. The last pass adds nothing, as its game time stands still.
    Pass(0.0166f);
    Make(KeyDownEvent{KeyCode::N});
    Pass(0.0004f);
    // Escape adds no day and the first N adds one. N and a new day in one pass add one together,
    // so the sum is 2 and not 3.
    Make(KeyDownEvent{KeyCode::N}, NewDayEvent{});
    Pass(1, 0);
    EXPECT_EQ(global.Get<TimeComponent>().gameTime, Seconds(0.017));
    EXPECT_EQ(global.Get<DayComponent>().day, 2);
}

using TimeScale = SystemsTest;

TEST_F(TimeScale, APauseBeatsAResetWhichBeatsAChange) {
    Use({"EngineTimeScaleChangeHandler"});
    const EngineChangeTimeScaleEvent faster{0.5f};
    // The steps build on each other: the pause leaves 0, the reset brings back 1, and the change
    // is added to what is there, so 1 + 0.5 gives 1.5.
    const std::pair<ComponentList, float> steps[] = {{{EngineTimePauseEvent{}, EngineResetTimeScaleEvent{}}, 0},
                                                     {{EngineResetTimeScaleEvent{}, faster}, 1},
                                                     {{faster}, 1.5f}};
    for (const auto& [events, scale] : steps) {
        AddComponents(world.CreateEntity(), events);
        Pass();
        EXPECT_EQ(GetEngine().time.timeScale, scale);
    }
}

// Mechanics

using Delays = SystemsTest;

TEST_F(Delays, StartExtendPauseTickAndEnd) {
    Use({"DelayRunSystem", "DelayStartHandler", "DelayAddHandler"});
    // Nothing has been started yet, so these 5 s have no running delay to extend and are lost.
    const EntityHandle entity = Make(DelayComponent{Seconds(1)}, DelayAddEvent{Seconds(5)});
    EXPECT_FALSE(Pass<DelayChangedEvent>());

    // Both events come in one pass, and the extension still finds the delay that has just been
    // started: 1 + 0.02 s. Neither this pass of 0.3 s nor the paused one takes anything off.
    entity.Set(DelayAddEvent{Seconds(0.02)});
    entity.Set<DelayStartEvent>();
    EXPECT_TRUE(Pass<DelayChangedEvent>(0.3f));
    entity.Set<PausedState>();
    Pass(0.3f);
    entity.Remove<PausedState>();
    EXPECT_EQ(entity.Get<DelayState>().currentDelay, Seconds(1.02));

    // The first step goes from 1.02 to about 0.99 s and crosses a whole second, which is when the
    // timer event is due. The next stays within the same second at about 0.96 s, and the last step
    // uses that up.
    EXPECT_TRUE(Pass<DelayTimerChangedEvent>(0.0304f));
    EXPECT_FALSE(Pass<DelayTimerChangedEvent>(0.0304f));
    EXPECT_TRUE(Pass<DelayChangedEvent>(0.96f));
    EXPECT_FALSE(entity.Has<DelayState>());
}

using Movement = SystemsTest;

TEST_F(Movement, WrapsOnceOnAClosedPathAndRunsOnPastAnOpenOne) {
    Use({"SplineHandler", "MovementRunSystem"});
    const struct {
        bool closed;
        float start;
        double speed;
        // Holds the entity where it is. The expected position is the origin and not 5 along the
        // road, since a held car is not placed at all.
        ComponentValue brake;
        float distance;
        Vector3 position;
    } cases[] = {{true, 99.5f, 1, {}, 0.5f, {0.5f, 0, 0}},
                 {true, 99, 1, {}, 100, {0, 0, 0}},
                 {true, 0, 210, {}, 110, {10, 0, 0}},
                 {false, 70, 10, {}, 80, {0, 0, 25}},
                 {true, 5, 1, LockComponent{}, 5, {0, 0, 0}},
                 {true, 5, 1, MovementOverrideState{}, 5, {0, 0, 0}},
                 // A speed from a damaged save: the place stays a number.
                 {false, 0, 1e300, {}, std::numeric_limits<float>::max(), {0, 0, 25}}};
    for (const auto& [closed, start, speed, brake, distance, position] : cases) {
        SceneObject& car = GetEngine().scene.CreateObject("car");
        Spline& path = GetEngine().scene.CreateObject("road").AddBehaviour<Spline>();
        path.points = {{0, 0, 0}, {25, 0, 0}, {25, 0, 25}, {0, 0, 25}};
        path.closed = closed;
        const EntityHandle entity = Make(SplineComponent{&path}, StartDistanceComponent{start}, MovementState{},
                                         SpeedComponent{{.CurrentValue = speed}}, EntityObjectComponent{&car});
        AddComponent(entity, brake);
        Pass(1);
        EXPECT_FLOAT_EQ(entity.Get<SplineInfoComponent>().currentDistance, distance);
        // A NaN in the position fails here as well, because a comparison with NaN is false.
        EXPECT_LT(glm::distance(car.Position(), position), 1e-3) << distance;
        car.Destroy();  // Its entity moves on in the later cases.
    }
}

using Locks = SystemsTest;

TEST_F(Locks, AnEntityLockedAtTheStartIsRedrawnOnceWhateverTheRestoreDidToItsLock) {
    // The lock has to be there before the systems are set up, because that is when it is noted.
    // The views can follow later.
    const EntityHandle entity = Make(LockComponent{});
    Use({"LockInitSystem", "UnlockViewHandler"});
    // Both views start in the locked state, the opposite of what the first pass must draw once the
    // lock has been taken away.
    SceneObject& open = GetEngine().scene.Root().CreateChild("open", false);
    SceneObject& shut = GetEngine().scene.CreateObject("shut");
    entity.Set(ViewComponent{&open, &shut});
    entity.Remove<LockComponent>();
    Pass();
    // A lock that changes without its event is not drawn: the redraw from the start has been used
    // up. The event below brings the next one.
    entity.Set<LockComponent>();
    Pass();
    EXPECT_TRUE(open.ActiveSelf() && !shut.ActiveSelf());
    entity.Set<LockChangedEvent>();
    Pass();
    EXPECT_TRUE(!open.ActiveSelf() && shut.ActiveSelf());
}

}  // namespace

/*
 * Tests of how a running game turns its world into a save, drawn from three sides: what the saved
 * text holds, which moment it shows, and what survives when a write fails or the process dies. The
 * usual path sets the day counter, asks for a snapshot or a save through an event entity or a
 * pause, and then kills and restarts the game to see which day comes back. Timed work passes
 * through a background worker, so several tests block that worker to fix the order in which the
 * two threads finish. The last test kills a separate driver process instead.
 */
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <random>
#include <thread>

#include "economy/modifiers/components.h"
#include "persistence/save/binary_form.h"
#include "persistence/save/save_fixture.h"

using testing::HasSubstr;
using testing::Not;

namespace {

class Saving : public SaveTest {
protected:
    /// A frame that does not wait for the worker.
    template <class... Events>
    void FrameWith() {
        // The events share one carrier, so a snapshot and a save can be asked for in the same
        // frame. The frame goes straight to the engine, not through the driver.
        const EntityHandle carrier = Spawn(Events{}...);
        carrier.Set<DestroyEntityEvent>();
        GetEngine().Frame(0.01f);
    }

    void TakeTimedSnapshot() {
        Spawn(ForceCreateSnapshotState{});
        Script("run 0.05");
    }

    /// The saved entities that hold `AmountIntComponent{mark}`, as lines of type names and values.
    std::string SavedEntitiesMarked(int mark) {
        // An index has meaning only within its own save, whose type table turns it into a full
        // name and the registry then into the short one. A save must already be stored.
        const SaveGame game = FromSaveText(Store().GetString("save")).snapshot;
        std::string found;
        for (const SaveEntity& entity : game.world.entities) {
            std::string line;
            for (const auto& [index, value] : entity.components) {
                line += ComponentTypeRegistry::FindByFullName(game.types.types->at(index))->Name();
                line += value + " ";
            }
            // The mark has to be the entity's first saved component. The closing brace is part of
            // the match, so a mark of -71 does not also find -710.
            if (line.starts_with(fmt::format("AmountIntComponent{{\"value\":{}}}", mark))) found += line;
        }
        return found;
    }
};

TEST_F(Saving, LeavesOutWhatIsMarkedSo) {
    driver.Start();
    const auto marked = [this](auto... components) {
        const EntityHandle entity = driver.Region().CreateEntity();
        entity.Set(AmountIntComponent{-71});
        (entity.Set(components), ...);
    };
    // One case for each outcome: the cost keeps its type but loses its 5, the next three leave
    // nothing, and infinity, for which JSON has no number, becomes a string.
    marked(CostComponent{5}, ValueTextComponent{"unsaved"}, StateChangedEvent{}, InitializedComponent<IdComponent>{},
           AmountComponent{std::numeric_limits<double>::infinity()});
    // These two bear the same mark, so if either were saved its line would join the result and
    // break the exact comparison below.
    marked(UnSavableEntityComponent{});
    marked(DestroyEntityEvent{});
    driver.Quit();
    EXPECT_EQ(SavedEntitiesMarked(-71),
              R"(AmountIntComponent{"value":-71} CostComponent{} AmountComponent{"value":"Infinity"} )");
    EXPECT_THAT(Store().GetString("save"),
                testing::MatchesRegex(R"(\{"date":"2031-03-04T10:00:[0-9.]+\+00:00","snapshot":\{"types":\{"types":.*)"
                                      R"("gameVersion":")" TENCITIES_VERSION R"(","playingTime":1\.[0-9]+\})"));
}

TEST_F(Saving, RoundsTheSavedPriceButNotTheLiveOne) {
    driver.Start();
    const EntityHandle part = driver.Region().CreateEntity();
    part.Set(AmountIntComponent{-71});
    // Three decimals are kept: 0.0625 lies exactly halfway and goes to the even 0.062. Scaling
    // 1e307 by 1000 to round it would pass the largest double, so it must come through unchanged.
    for (const auto& [price, saved] : {std::pair{12.3456, "12.346"}, {0.0625, "0.062"}, {1e307, "1e+307"}}) {
        part.GetOrAdd<UpgradeCostComponent>().Value = price;
        driver.Away(0);
        EXPECT_THAT(SavedEntitiesMarked(-71), HasSubstr(fmt::format(R"({{"Value":{},)", saved)));
        EXPECT_EQ(part.Get<UpgradeCostComponent>().Value, price);
    }
}

TEST_F(Saving, AKillLosesAtMostFifteenSeconds) {
    driver.Start();
    constexpr int framesPerSecond = 4;
    for (int frame = 1; frame <= 65 * framesPerSecond; ++frame) {
        Day() = frame;
        driver.Frame(1.0 / framesPerSecond);
        // The day is the frame number, so an age in days is an age in frames. The first 60 frames
        // may pass without a save; from frame 61 on, the saved day may lag by at most 60.
        if (frame <= 15 * framesPerSecond) continue;
        const std::string text = Store().GetString("save");
        // A component's value is JSON text inside a JSON string, so its quotes stand escaped in
        // the save, and the backslashes are part of what is sought.
        const std::string_view field = R"(\"day\":)";
        ASSERT_THAT(text, HasSubstr(field));
        ASSERT_LE(frame - std::atoi(&text[text.find(field) + field.size()]), 15 * framesPerSecond);
    }
}

TEST_F(Saving, ATimedSaveStoresTheLastSnapshotAndNothingBeforeTheFirst) {
    driver.Start();
    FrameWith<SaveEventComponent>();
    Script("run 0.05");
    EXPECT_FALSE(Store().HasKey("save"));

    Day() = 10;
    TakeTimedSnapshot();
    EXPECT_EQ(Script("count ForceCreateSnapshotState"), "0");
    Day() = 20;
    // Day 20 is never put in a snapshot, so this save has only the one from day 10 to store.
    FrameWith<SaveEventComponent>();
    Script("run 0.05");
    EXPECT_EQ(DayAfterKill(), 10);
}

TEST_F(Saving, AWaitingSnapshotDoesNotStandInForTheForcedOne) {
    driver.Start();
    Day() = 10;
    Spawn(SnapshotEventComponent{});
    driver.Frame();
    // The day changes after the snapshot was asked for; a pause that made do with that request
    // would bring back 10.
    Day() = 20;
    driver.Away(0);
    EXPECT_EQ(DayAfterKill(), 20);
}

TEST_F(Saving, WorkBegunBeforeAPauseNeverReplacesItsSave) {
    driver.Start();
    Day() = 10;
    TakeTimedSnapshot();
    {
        // The pause inside this block must finish while the worker is blocked. The end of the
        // block releases the worker and waits for it, so the stale results of day 10 are ready
        // before the next frame.
        const HeldWorker held(GetEngine());
        FrameWith<SnapshotEventComponent, SaveEventComponent>();
        Day() = 20;
        driver.Away(0);
    }
    const std::string onPause = Store().GetString("save");
    Script("run 0.05");
    EXPECT_EQ(Store().GetString("save"), onPause) << "the late text was stored";
    // A second save writes whichever snapshot now counts as the newest, which shows whether the
    // late one of day 10 took that place.
    FrameWith<SaveEventComponent>();
    Script("run 0.05");
    EXPECT_EQ(DayAfterKill(), 20) << "the late snapshot became the newest";
}

TEST_F(Saving, TheWorkerReadsTheWorldAsItWasWhenAsked) {
    driver.Start();
    const EntityHandle doomed = driver.Region().CreateEntity();
    doomed.Set(AmountIntComponent{-71});
    // A string of this length keeps its text on the heap, so destroying the entity frees it. A
    // worker that read the live world instead of a copy would then find it gone.
    doomed.Set(PresetNameComponent{"a text too long to live inside its string"});
    {
        const HeldWorker held(GetEngine());
        FrameWith<SnapshotEventComponent>();
        doomed.Destroy();
    }
    FrameWith<SaveEventComponent>();
    Script("run 0.05");
    EXPECT_THAT(SavedEntitiesMarked(-71), HasSubstr("too long to live"));
}

// Under the thread sanitizer this is the test that makes the two threads meet.
TEST_F(Saving, FramesPausesAndTheEndMayAllMeetARunningWorker) {
    driver.Start();
    for (int day = 1; day <= 120; ++day) {
        Day() = day;
        FrameWith<SnapshotEventComponent, SaveEventComponent>();
        if (day % 20 == 0) driver.Away(0);
    }
    // This work is still under way when the kill comes. The pause on day 120 has already stored
    // that day, so the result does not depend on how far the worker gets.
    FrameWith<SnapshotEventComponent, SaveEventComponent>();
    EXPECT_EQ(DayAfterKill(), 120);
}

// A slow disk holds up the worker, never a frame; the save reads as written meanwhile, and a pause still ends with the
// newest on the disk.
TEST_F(Saving, ATimedSaveLeavesTheDiskToTheWorker) {
    driver.Start();
    const auto onDisk = [this] {
        // A second store opened on the same file sees what has reached the disk, while the game's
        // own store also shows what is still waiting to be written.
        return SqliteStore(driver.Platform().home.Folder() / "store.sqlite").GetString("save");
    };
    Day() = 30;
    TakeTimedSnapshot();
    FrameWith<SaveEventComponent>();
    // The worker finishes the text here, before it is blocked again, so the next frame has a text
    // to store but nobody to write it to the disk.
    GetEngine().services.Get<BackgroundRunner>().WaitUntilIdle();
    const std::string before = onDisk();
    {
        const HeldWorker held(GetEngine());
        GetEngine().Frame(0.01f);
        EXPECT_THAT(Store().GetString("save"), HasSubstr(R"(\"day\":30)"));
        EXPECT_EQ(onDisk(), before);
        Day() = 40;
        driver.Away(0);
    }
    EXPECT_EQ(DayAfterKill(), 40);
}

TEST_F(Saving, ThePoolStaysSmallAndSparesTheNewestWhenTheClockGoesBack) {
    driver.Start();
    // Each pause sets the clock back an hour, so the newest snapshot bears the earliest date. A
    // pool trimmed by date alone would drop the very one it needs.
    for (int pause = 0; pause < 5; ++pause) driver.Away(-3600);
    EXPECT_EQ(Script("count SnapshotComponent"), "2");

    const EntityHandle newest = Find("NewestSnapshotFlagComponent");
    const HeldWorker held(GetEngine());
    FrameWith<SnapshotEventComponent>();
    EXPECT_EQ(Find("SnapshotComponent"), newest);
}

TEST_F(Saving, AFailedWriteKeepsTheOldSaveAndIsTriedAgain) {
    // This must come before the start, as the store is provided at launch. It belongs to the test,
    // so what it holds outlives a kill.
    UseFailingStore();
    Script("start\naway 0");
    const std::string old = failing.durable.at("save");

    const CapturedLog log;
    failing.diskIsFull = true;
    Day() = 20;
    Script("away 0\nrun 11 0.25");
    EXPECT_THAT(log.Text(), HasSubstr("the disk is full"));
    EXPECT_THAT(log.Text(), Not(HasSubstr("Force save complete")));
    EXPECT_EQ(failing.durable.at("save"), old);

    failing.diskIsFull = false;
    // No pause follows the recovery, so day 20 can reach the disk only if the game tries again by
    // itself.
    Script("run 11 0.25");
    EXPECT_EQ(DayAfterKill(), 20);
    driver.Away(0);
    EXPECT_THAT(log.Text(), HasSubstr("[SAVE] Force save complete"));
}

// However many writes fail, the player is told once; the next write that succeeds says so, and nothing is lost.
TEST_F(Saving, AFailingStoreIsToldOnceAndItsRecoveryToo) {
    UseFailingStore();
    const struct {
        bool FailingStore::*fault;
        std::string text;
    } cases[] = {{&FailingStore::diskIsFull, "Your device is full, so the game cannot save."},
                 {&FailingStore::diskFails, "Your device would not store the save."}};
    for (const auto& [fault, text] : cases) {
        SCOPED_TRACE(text);
        Script("start\naway 0");
        const std::string old = failing.durable.at("save");
        const CapturedLog log;
        failing.*fault = true;
        Day() = 30;
        Script("run 11 0.25");
        EXPECT_EQ(Script("state SaveNoticeModal"), "shown");
        EXPECT_EQ(Script("text SaveNoticeModal/titleText"), "Not saved");
        EXPECT_THAT(Script("text SaveNoticeModal/messageText"), HasSubstr(text));
        Script("tap SaveNoticeModal/okButton\nrun 31 0.25\naway 0");
        EXPECT_EQ(Script("state SaveNoticeModal"), "hidden");
        EXPECT_EQ(failing.durable.at("save"), old);

        // Room comes back while a second notice is open.
        Script("run 11 0.25");
        failing.*fault = false;
        EXPECT_EQ(Script("state SaveNoticeModal"), "hidden") << "a second notice needs a save that succeeded between";
        // This pause succeeds, which ends the first run of failures and lets the next failure be
        // told anew.
        Script("away 0");
        failing.*fault = true;
        Script("run 11 0.25");
        EXPECT_EQ(Script("state SaveNoticeModal"), "shown");
        failing.*fault = false;
        Script("run 11 0.25");
        EXPECT_EQ(Script("text SaveNoticeModal/titleText"), "Saved again");
        EXPECT_EQ(Script("state SaveNoticeModal"), "shown");
        Script("tap SaveNoticeModal/okButton\nrun 1");
        EXPECT_EQ(Script("state SaveNoticeModal"), "hidden");
        EXPECT_EQ(DayAfterKill(), 30);
        EXPECT_EQ(Script("count SaveStoreFailedState"), "0");
        Script("quit");
    }
}

TEST_F(Saving, APauseHandsItsSnapshotToTheGlobalWorld) {
    driver.Start();
    Find("ApplicationStateListenerComponent").Set<ApplicationPauseStartEvent>();
    // Only the region is updated, not a whole frame, so that the request is still there to be
    // counted in the global world.
    driver.GetGame().Region().Update();
    const EntityFilter<SaveDataComponent, RemoteSaveDataWriteRequestEvent> requests(*driver.GetGame().Global().World());
    ASSERT_EQ(requests.EntityCount(), 1);
    EXPECT_EQ(ToSaveText(requests.Entity(0).Get<SaveDataComponent>().data, {}), Store().GetString("save"));
}

TEST_F(Saving, TheBinaryFormReadsBackOnlyWhatItWrote) {
    using namespace VelmoraExtensions;
    Script("start\nquit");
    const std::string text = Store().GetString("save");
    const std::string bytes = Serialize(FromSaveText(text));
    EXPECT_EQ(ToSaveText(Deserialize<SaveSnapshot>(bytes), {}), text);

    constexpr std::size_t deep = 1'000'000;
    const std::string endlessArray = "\x9b\xff\xff\xff\xff\xff\xff\xff\xfe";
    // Each foreign input must read as a default snapshot, without a throw or a crash: nothing, the
    // JSON text, a form short of its last byte, another type's bytes, and runs long enough to
    // exhaust a reader that recurses or reserves without limit.
    for (const std::string& foreign :
         {std::string(), text, bytes.substr(0, bytes.size() - 1), Serialize(SnapshotComponent{.playingTime = 5}),
          std::string(deep, '\x81'), std::string(deep, '\x7f'), endlessArray}) {
        EXPECT_EQ(ToSaveText(Deserialize<SaveSnapshot>(foreign), {}), ToSaveText({}, {}));
    }
}

/// Runs a script in the driver's own process, and kills that shortly after its first line of output.
/// Returns the last whole line that it printed.
std::string RunUntilKilled(const std::string& home, const std::string& script, std::chrono::microseconds delay) {
    int output[2];
    Require(pipe2(output, O_CLOEXEC) == 0, "no pipe");
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("tencities-drive");
    const char* arguments[] = {program.c_str(), "--home", home.c_str(), script.c_str(), nullptr};
    pid_t process = 0;
    const int error = posix_spawn(&process, arguments[0], &files, nullptr, const_cast<char**>(arguments), environ);
    posix_spawn_file_actions_destroy(&files);
    // The parent must give up its writing end, or the reading below would never meet the end of
    // the output after the child dies.
    close(output[1]);
    Require(error == 0, "cannot start {}", arguments[0]);

    std::string last;
    FILE* lines = fdopen(output[0], "r");
    // The step of the loop runs after the continue too, so the first line triggers the delay and
    // the kill, and the rest drain what the pipe still holds while the last one is kept.
    for (char line[200]; std::fgets(line, sizeof line, lines); last = line) {
        if (!last.empty()) continue;
        std::this_thread::sleep_for(delay);
        kill(process, SIGKILL);
    }
    std::fclose(lines);
    int status = 0;
    waitpid(process, &status, 0);
    // A driver that ran through its script would prove nothing about a kill, so that counts as an
    // error.
    Require(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, "the driver ended before it was killed");
    return last;
}

// For a long run: tencities-tests --gtest_filter='*KilledProcess*' --gtest_repeat=40
TEST_F(Saving, AKilledProcessLeavesItsLastSaveOrTheNext) {
    const TemporaryFolder folder;
    const std::string script = folder.Path() / "saves.drive";
    std::random_device entropy;
    for (int round = 1; round <= 5; ++round) {
        std::ofstream lines(script);
        lines << "start\n";
        // Round 1 uses days 10000 to 14999, round 2 starts at 20000, so a save left by an earlier
        // round cannot pass for one of this round.
        for (int day = round * 10'000; day < round * 10'000 + 5000; ++day) {
            lines << "set GlobalComponent DayComponent {\"day\":" << day << "}\naway 0\n"
                  << "get GlobalComponent DayComponent\n";
        }
        // The lines must be on file before the other process reads them.
        lines.close();

        const std::chrono::microseconds delay(entropy() % 40'000);
        const std::string printed = RunUntilKilled(driver.options.platform.home, script, delay);
        const int confirmed = std::stoi(printed.substr(printed.rfind(':') + 1));
        driver.Start();
        // A day is printed only after its pause, so the printed one was saved. The kill may fall
        // after the next pause but before its line: with 10007 printed, 10007 or 10008 may come
        // back.
        EXPECT_THAT(Day(), testing::AnyOf(confirmed, confirmed + 1));
        EXPECT_FALSE(Store().HasKey("save.damaged-1"));
        driver.Kill();
    }
}

}  // namespace

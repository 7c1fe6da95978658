#include <benchmark/benchmark.h>

#include <chrono>

#include "drive/driver.h"
#include "drive/late_game.h"
#include "engine/base/background_runner.h"
#include "entities/operations.h"
#include "persistence/save/components.h"

namespace {

struct LateGame {
    explicit LateGame(benchmark::State& state) {
        driver.Start();
        SkipToLateGame(driver);
        driver.Away(0);
        state.counters["entities"] = driver.Region().Stats().activeEntities;
        const auto& store = driver.Platform().services.Get<IKeyValueStore>();
        state.counters["bytes"] = static_cast<double>(store.GetString("save").size());
    }

    /// Seconds that the main thread spends on a frame in which no time passes.
    double TimeFrame() {
        Engine& engine = driver.GetGame().engine;
        const auto start = std::chrono::steady_clock::now();
        engine.Frame(0);
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        engine.services.Get<BackgroundRunner>().WaitUntilIdle();
        return spent.count();
    }

    Driver driver;
};

/// The four whole frames that a timed save touches: gather, keep the snapshot, ask for its text, hand that to the
/// worker to store. The wait for the disk is the worker's.
void TimedSaveOnMainThread(benchmark::State& state) {
    LateGame game(state);
    for (auto _ : state) {
        NewEventEntity(game.driver.Region()).Set<SnapshotEventComponent>();
        double seconds = game.TimeFrame();
        seconds += game.TimeFrame();
        NewEventEntity(game.driver.Region()).Set<SaveEventComponent>();
        seconds += game.TimeFrame();
        state.SetIterationTime(seconds + game.TimeFrame());
    }
}
BENCHMARK(TimedSaveOnMainThread)->UseManualTime()->Unit(benchmark::kMillisecond);

void ForcedSave(benchmark::State& state) {
    LateGame game(state);
    for (auto _ : state) game.driver.Away(0);
}
BENCHMARK(ForcedSave)->Unit(benchmark::kMillisecond);

/// From nothing to the restored late game with its loading screen gone: the data read and checked, both worlds made,
/// the save chosen among its copies and merged in. What a process adds before that is its loader's.
void StartOnLateSave(benchmark::State& state) {
    Driver driver;
    driver.Start();
    SkipToLateGame(driver);
    driver.Quit();
    for (auto _ : state) {
        driver.Start();
        state.PauseTiming();
        Require(driver.Execute("count FactoryComponent+LockComponent") == "0\n", "the late game did not come back");
        driver.Quit();
        state.ResumeTiming();
    }
}
BENCHMARK(StartOnLateSave)->Unit(benchmark::kMillisecond);

}  // namespace

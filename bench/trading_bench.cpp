#include "allocations.h"
#include "drive/driver.h"
#include "drive/late_game.h"

namespace {

/// Without the timed saves, which have a benchmark of their own.
void StopSaving(Driver& driver) {
    driver.Execute("set SnapshotCreatorComponent DestroyEntityEvent {}");
    driver.Execute("set SaveCreatorComponent DestroyEntityEvent {}");
    driver.Run(1);
}

/// A frame with all ten cities open and every vehicle running: by itself, and with its share of the timed saves.
void LateGameFrame(benchmark::State& state, bool saving) {
    Driver driver;
    driver.Start();
    driver.Execute(R"(set GlobalComponent MoneyComponent {"money":1e50})");
    driver.Execute("play 120 0.25");
    driver.Run(60, 0.25);
    Require(driver.Execute("count VehicleComponent+LockComponent") == "0\n", "some vehicles are not running");
    if (!saving) StopSaving(driver);

    Engine& engine = driver.GetGame().engine;
    const AllocationCounter counter(state);
    for (auto _ : state) engine.Frame(Driver::defaultStep);
}
BENCHMARK_CAPTURE(LateGameFrame, alone, false);
BENCHMARK_CAPTURE(LateGameFrame, saving, true);

/// A frame of the fullest game: ten cities at their last levels and a town built over, with time passing or not.
/// Where time passes, the counters' texts change, and a text may allocate.
void FullGameFrame(benchmark::State& state, float seconds) {
    Driver driver;
    driver.Start();
    SkipToLateGame(driver);
    driver.Run(60, 0.25);
    StopSaving(driver);
    state.counters["entities"] = driver.Region().Stats().activeEntities;

    Engine& engine = driver.GetGame().engine;
    const AllocationCounter counter(state);
    for (auto _ : state) engine.Frame(seconds);
}
BENCHMARK_CAPTURE(FullGameFrame, still, 0.0f);
BENCHMARK_CAPTURE(FullGameFrame, running, static_cast<float>(Driver::defaultStep));

}  // namespace

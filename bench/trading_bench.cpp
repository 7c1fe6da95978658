#include "allocations.h"
#include "drive/driver.h"

namespace {

/// A frame with all ten cities open and every vehicle running: by itself, and with its share of the timed saves.
void LateGameFrame(benchmark::State& state, bool saving) {
    Driver driver;
    driver.Start();
    driver.Execute(R"(set GlobalComponent MoneyComponent {"money":1e50})");
    driver.Execute("play 120 0.25");
    driver.Run(60, 0.25);
    Require(driver.Execute("count VehicleComponent+LockComponent") == "0\n", "some vehicles are not running");
    if (!saving) {
        driver.Execute("set SnapshotCreatorComponent DestroyEntityEvent {}");
        driver.Execute("set SaveCreatorComponent DestroyEntityEvent {}");
        driver.Run(1);
    }

    Engine& engine = driver.GetGame().engine;
    const AllocationCounter counter(state);
    for (auto _ : state) engine.Frame(Driver::defaultStep);
}
BENCHMARK_CAPTURE(LateGameFrame, alone, false);
BENCHMARK_CAPTURE(LateGameFrame, saving, true);

}  // namespace

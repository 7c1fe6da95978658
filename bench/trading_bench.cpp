#include "allocations.h"
#include "drive/driver.h"

namespace {

/// A frame with all ten cities open and every vehicle running. The timed saves fall within it, and are what allocates.
void LateGameFrame(benchmark::State& state) {
    Driver driver;
    driver.Start();
    driver.Execute(R"(set GlobalComponent MoneyComponent {"money":1e50})");
    driver.Execute("play 120 0.25");
    driver.Run(60, 0.25);
    Require(driver.Execute("count VehicleComponent+LockComponent") == "0\n", "some vehicles are not running");

    Engine& engine = driver.GetGame().engine;
    const AllocationCounter counter(state);
    for (auto _ : state) engine.Frame(Driver::defaultStep);
}
BENCHMARK(LateGameFrame);

}  // namespace

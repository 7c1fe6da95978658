// A start on each file that the game reads, in each shape, as large as the game reads it: from nothing to the
// restored late game, as in `StartOnLateSave`. Authored data in such a shape stops the start with a message, which is
// timed as well.

#include <benchmark/benchmark.h>

#include "drive/driver.h"
#include "drive/late_game.h"
#include "drive/shapes.h"
#include "platform/local/home.h"

namespace {

namespace fs = std::filesystem;

void StartOnShapedFile(benchmark::State& state, GameFile file, FileShape shape) {
    Driver driver;
    const TemporaryFolder late;
    driver.options.platform.home = late.Path();
    driver.Start();
    SkipToLateGame(driver);
    driver.Quit();
    const fs::path data = driver.options.data;
    for (auto _ : state) {
        state.PauseTiming();
        const TemporaryFolder home;
        fs::copy(late.Path(), home.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        driver.options.platform.home = home.Path();
        driver.options.data = data;
        state.counters["bytes"] = static_cast<double>(PlantShape(driver, file, shape, largestHomeFile).bytes.size());
        state.ResumeTiming();
        try {
            driver.Start();
        } catch (const std::exception&) {
            Require(file == GameFile::Data, "the game did not start");
        }
        state.PauseTiming();
        if (driver.IsRunning()) driver.Kill();
        state.ResumeTiming();
    }
}

[[maybe_unused]] const bool registered = [] {
    for (const GameFile file : gameFiles) {
        for (const FileShape shape : fileShapes) {
            benchmark::RegisterBenchmark(fmt::format("StartOnShapedFile/{}/{}", NameOf(file), NameOf(shape)).c_str(),
                                         StartOnShapedFile, file, shape)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(3);
        }
    }
    return true;
}();

}  // namespace

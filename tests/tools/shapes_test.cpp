// Every file that the game reads, in every shape, as large as the game reads it. A reading that grows faster than
// the file does takes minutes on the keys of all the files, and this test its time-out; the time of each start is
// measured by `StartOnShapedFile` in the benchmark.

#include "drive/shapes.h"

#include "drive/late_game.h"
#include "engine/base/files.h"
#include "platform/local/home.h"
#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;

/// Where an input that the game cannot read must still be after its start: it may be a garbled form of what the
/// player wants, so it is kept, and the game goes on with what else it has.
std::string KeptAs(GameFile file, FileShape shape) {
    if (shape != FileShape::Nesting) return "";
    switch (file) {
        case GameFile::Save: return "save.damaged-1";
        case GameFile::Cloud:
        case GameFile::Backend:
        case GameFile::Earlier: return "in place";
        default: return "";
    }
}

class Shapes : public GameTest, public testing::WithParamInterface<FileShape> {
protected:
    std::string Kept(const PlantedShape& planted, const std::string& where) {
        if (where == "in place" && !fs::path(planted.place).is_absolute()) return Store().GetString(planted.place);
        if (where == "in place") return ReadFile(planted.place);
        return Store().GetString(where);
    }

    IKeyValueStore& Store() { return driver.Platform().store; }

    /// Starts as the driver does, but gives the file services all the time that they take: under the sanitizers,
    /// reading a file of the largest size on a worker outlasts the driver's patience with a simulated clock. A start
    /// that never ends is this test's time-out.
    void Start() {
        driver.Launch();
        while (driver.GetGame().IsLoading()) driver.Frame();
    }
};

TEST_P(Shapes, EveryFileAtTheLargestStartsAndKeepsWhatItCannotRead) {
    const FileShape shape = GetParam();
    const fs::path data = driver.options.data;
    const TemporaryFolder late;
    driver.options.platform.home = late.Path();
    driver.Start();
    SkipToLateGame(driver);
    driver.Quit();
    for (const GameFile file : gameFiles) {
        SCOPED_TRACE(NameOf(file));
        const TemporaryFolder home;
        fs::copy(late.Path(), home.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        driver.options.platform.home = home.Path();
        driver.options.data = data;

        const PlantedShape planted = PlantShape(driver, file, shape, largestHomeFile);
        ASSERT_LE(planted.bytes.size(), largestHomeFile);
        ASSERT_GT(planted.bytes.size(), largestHomeFile - 64 * 1024);
        if (file == GameFile::Data) {
            // Authored data is checked whole, and a fault stops the start with its place.
            EXPECT_FAILS_WITH(driver.Start(), "text/loading.json: ");
            if (driver.IsRunning()) driver.Kill();
            continue;
        }
        Start();
        driver.Run(1, 0.1);
        EXPECT_EQ(Script("count FactoryComponent+LockComponent"), "0") << "the late game did not go on";
        driver.Quit();
        if (const std::string where = KeptAs(file, shape); !where.empty()) {
            EXPECT_TRUE(Kept(planted, where) == planted.bytes) << "not kept " << where;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryShape, Shapes, testing::ValuesIn(fileShapes),
                         [](const auto& info) { return std::string(NameOf(info.param)); });

}  // namespace

#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/files.h"
#include "support/test_support.h"

namespace fs = std::filesystem;

namespace {

class HomeFiles : public testing::Test {
protected:
    LocalPlatform& Launch() { return platform.emplace(options, clock); }

    /// Writes a save into the platform's store.
    static void Save(LocalPlatform& game, std::string_view text) {
        game.store.SetString("save", std::string(text));
        game.store.Flush();
    }

    /// What the next start finds in the store.
    std::optional<std::string> SaveAtNextStart() {
        platform.reset();
        return Launch().store.Find("save");
    }

    TemporaryFolder folder;
    const PlatformOptions options{.home = folder.Path() / "home"};
    SimulatedClock clock{{}};
    std::optional<LocalPlatform> platform;
};

TEST_F(HomeFiles, AHomeThatVanishesWhileTheGameRunsIsMadeAgainWithEverySaveAndHeldAgainstASecondGame) {
    const std::function<void()> vanishings[] = {
        [&] { fs::remove_all(options.home); },
        [&] {
            for (const auto& entry : fs::directory_iterator(options.home)) fs::remove_all(entry);
        },
        [&] { fs::remove(options.home / "store.sqlite"); },
    };
    for (std::size_t index = 0; index < std::size(vanishings); ++index) {
        SCOPED_TRACE(index);
        LocalPlatform& game = Launch();
        game.store.SetString("settings", "kept");
        Save(game, "before");
        vanishings[index]();
        Save(game, "after");
        EXPECT_FAILS_WITH(LocalPlatform(options, clock), "already running");
        EXPECT_EQ(game.store.Find("settings"), "kept");
        EXPECT_EQ(SaveAtNextStart(), "after");
        EXPECT_EQ(platform->store.Find("settings"), "kept");
        platform.reset();
    }
}

TEST_F(HomeFiles, AGameThatTookTheVanishedHomeKeepsItAndTheFirstWritesNothingThere) {
    LocalPlatform& first = Launch();
    Save(first, "first");
    fs::remove_all(options.home);
    LocalPlatform second(options, clock);
    Save(second, "second");
    EXPECT_FAILS_WITH(Save(first, "first again"), "another game");
    EXPECT_EQ(SqliteStore(options.home / "store.sqlite").Find("save"), "second");
    const std::filesystem::path cloud = options.home / "cloud";
    std::string answer = "no answer";
    first.gameServices.Open("save", [&](const Answer<SavedGame>& opened) { answer = opened.error; });
    first.answers.Deliver();
    EXPECT_THAT(answer, testing::HasSubstr("another game"));
    EXPECT_FALSE(fs::exists(cloud / "save.saved"));
}

TEST_F(HomeFiles, TheCloudAndTheBackendMakeTheirFoldersAgain) {
    LocalPlatform& game = Launch();
    game.backend.LogIn(game.device.uniqueIdentifier, [](const auto&) {});
    fs::remove_all(options.home);
    std::vector<std::string> errors;
    const auto note = [&](const auto& answer) { errors.push_back(answer.error); };
    game.gameServices.Open("save", [&](const Answer<SavedGame>& opened) {
        note(opened);
        game.gameServices.Write(opened.value, "bytes", note);
    });
    game.backend.UpdateUserData({{"save", "text"}}, note);
    game.answers.Deliver();
    game.answers.Deliver();
    EXPECT_THAT(errors, testing::ElementsAre("", "", ""));
    EXPECT_EQ(ReadFile(options.home / "cloud/save.saved"), "bytes");
    EXPECT_THAT(ReadFile(options.home / "backend" / (game.device.uniqueIdentifier + ".json")),
                testing::HasSubstr("text"));
}

/// A process that has ended.
pid_t Gone() {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

TEST_F(HomeFiles, DraftsOfGamesThatAreGoneAreRemovedAtTheStart) {
    const struct {
        std::string file;
        bool removed;
    } drafts[] = {
        {fmt::format("cloud/save.saved.{}.tmp", Gone()), true},
        {fmt::format("backend/0123.json.{}.tmp", Gone()), true},
        {fmt::format("transactions/abc.paid.{}.tmp", Gone()), true},
        // Only the game that holds the home writes there, so a draft in this process's name is old.
        {fmt::format("transactions/def.paid.{}.tmp", getpid()), true},
        {fmt::format("device-id.{}.tmp", getppid()), false},
        {"cloud/notes.tmp", false},
        {"cloud/save.saved.12x.tmp", false},
    };
    for (const auto& draft : drafts) {
        fs::create_directories((options.home / draft.file).parent_path());
        ReplaceFile(options.home / draft.file, std::string(100'000, 'x'));
    }
    Launch();
    for (const auto& draft : drafts) EXPECT_EQ(fs::exists(options.home / draft.file), !draft.removed) << draft.file;
}

TEST_F(HomeFiles, AFileLargerThanAnySaveIsRefusedAndKept) {
    const auto grow = [&](const fs::path& file) {
        fs::create_directories(file.parent_path());
        ReplaceFile(file, "");
        fs::resize_file(file, largestHomeFile + 1);
    };
    LocalPlatform& game = Launch();
    const fs::path cloud = options.home / "cloud/save.saved";
    const fs::path backend = options.home / "backend" / (game.device.uniqueIdentifier + ".json");
    const fs::path paid = options.home / "transactions/abc.paid";
    grow(cloud);
    grow(backend);
    grow(paid);
    std::vector<std::string> errors;
    const auto note = [&](const auto& answer) { errors.push_back(answer.error); };
    game.gameServices.Read({"save"}, note);
    game.gameServices.Write({"save"}, "bytes", note);
    game.backend.LogIn(game.device.uniqueIdentifier, [](const auto&) {});
    game.backend.GetUserData(game.device.uniqueIdentifier, note);
    game.backend.UpdateUserData({{"save", "text"}}, note);
    bool paidFor = false;
    game.mobile.store.purchaseCompleted.Subscribe([&](const StoreTransaction&) { paidFor = true; });
    game.mobile.store.Connect();
    game.answers.Deliver();
    ASSERT_EQ(errors.size(), 4);
    for (const std::string& error : errors) EXPECT_THAT(error, testing::HasSubstr("holds more than 67108864 bytes"));
    EXPECT_FALSE(paidFor);
    for (const fs::path& file : {cloud, backend, paid}) EXPECT_EQ(fs::file_size(file), largestHomeFile + 1);
}

}  // namespace

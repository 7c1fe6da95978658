#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/files.h"
#include "engine/text/refusal.h"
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
        EXPECT_FAILS_WITH(LocalPlatform(options, clock), "refusal.homeInUse");
        EXPECT_EQ(game.store.Find("settings"), "kept");
        EXPECT_EQ(SaveAtNextStart(), "after");
        EXPECT_EQ(platform->store.Find("settings"), "kept");
        platform.reset();
    }
}

/// Sets an environment variable, or removes it when null, for as long as it lives.
class Environment {
public:
    Environment(const char* name, const char* value) : name(name) {
        if (const char* before = std::getenv(name)) was = before;
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    Environment(const Environment&) = delete;
    ~Environment() {
        if (was) {
            setenv(name, was->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }

private:
    const char* name;
    std::optional<std::string> was;
};

TEST_F(HomeFiles, AHomeThatCannotBeUsedIsRefusedByAPhraseWithTheFolderAndTheReason) {
    using Argument = Refusal::Argument;
    const fs::path file = folder.Path() / "file";
    ReplaceFile(file, "");
    const fs::path loop = folder.Path() / "loop";
    fs::create_directory_symlink(loop, loop);
    const std::string home = options.home.string();
    const Argument notFolder{"refusal.reason.notFolder", true};
    const struct {
        const char* what;
        std::function<void()> refuse;
        std::string key;
        std::vector<Argument> arguments;
    } cases[] = {
        {"a home under a file",
         [&] { LocalPlatform({.home = file / "home"}, clock); },
         "refusal.homeUnusable",
         {{(file / "home").string()}, notFolder}},
        // A reason that has no phrase is told in the system's words.
        {"a home through a loop of links",
         [&] { LocalPlatform({.home = loop / "home"}, clock); },
         "refusal.homeUnusable",
         {{(loop / "home").string()}, {"Too many levels of symbolic links"}}},
        {"a second game",
         [&] {
             Launch();
             LocalPlatform(options, clock);
         },
         "refusal.homeInUse",
         {{home}}},
        {"a home made again by another game",
         [&] {
             LocalPlatform& first = Launch();
             fs::remove_all(options.home);
             const LocalPlatform second(options, clock);
             first.home.Keep();
         },
         "refusal.homeTaken",
         {{home}}},
        {"a home that cannot be made again",
         [&] {
             LocalPlatform& first = Launch();
             fs::remove_all(options.home);
             ReplaceFile(options.home, "");
             first.home.Keep();
         },
         "refusal.homeLost",
         {{home}, notFolder}},
        {"no home to default to",
         [] {
             const Environment data("XDG_DATA_HOME", nullptr);
             const Environment user("HOME", nullptr);
             DefaultHome();
         },
         "refusal.noHome",
         {}},
    };
    Phrases phrases;
    phrases.LoadFolder(FindDataFolder());
    for (const auto& refused : cases) {
        SCOPED_TRACE(refused.what);
        std::optional<Refusal> refusal;
        try {
            refused.refuse();
        } catch (const Refusal& thrown) {
            refusal = thrown;
        }
        platform.reset();
        fs::remove_all(options.home);
        ASSERT_TRUE(refusal.has_value());
        EXPECT_EQ(refusal->Key(), refused.key);
        EXPECT_TRUE(refusal->Arguments() == refused.arguments);
        std::set<std::string> texts;
        for (const std::string_view language : Phrases::languages) {
            phrases.SetLanguage(language);
            const std::string text = Explain(*refusal, phrases);
            EXPECT_THAT(text, testing::Not(testing::HasSubstr("{"))) << language;
            EXPECT_THAT(text, testing::Not(testing::HasSubstr("refusal."))) << language;
            if (!refused.arguments.empty()) {
                EXPECT_THAT(text, testing::HasSubstr(refused.arguments[0].text)) << language;
            }
            texts.insert(text);
        }
        EXPECT_EQ(texts.size(), Phrases::languages.size());
        // Without the texts, the log still names the phrase and the folder.
        EXPECT_EQ(Explain(*refusal, std::nullopt), refusal->what());
        EXPECT_THAT(refusal->what(), testing::StartsWith(refused.key));
    }
}

TEST_F(HomeFiles, AGameThatTookTheVanishedHomeKeepsItAndTheFirstWritesNothingThere) {
    LocalPlatform& first = Launch();
    Save(first, "first");
    fs::remove_all(options.home);
    LocalPlatform second(options, clock);
    Save(second, "second");
    EXPECT_FAILS_WITH(Save(first, "first again"), "refusal.homeTaken");
    EXPECT_EQ(SqliteStore(options.home / "store.sqlite").Find("save"), "second");
    const std::filesystem::path cloud = options.home / "cloud";
    std::string answer = "no answer";
    first.gameServices.Open("save", [&](const Answer<SavedGame>& opened) { answer = opened.error; });
    first.Settle();
    first.answers.Deliver();
    EXPECT_THAT(answer, testing::HasSubstr("refusal.homeTaken"));
    EXPECT_FALSE(fs::exists(cloud / "save.saved"));
}

TEST_F(HomeFiles, TheCloudAndTheBackendMakeTheirFoldersAgain) {
    LocalPlatform& game = Launch();
    game.backend.LogIn(game.device.uniqueIdentifier, [](const auto&) {});
    game.Settle();
    game.answers.Deliver();
    fs::remove_all(options.home);
    std::vector<std::string> errors;
    const auto note = [&](const auto& answer) { errors.push_back(answer.error); };
    game.gameServices.Open("save", [&](const Answer<SavedGame>& opened) {
        note(opened);
        game.gameServices.Write(opened.value, "bytes", note);
    });
    game.backend.UpdateUserData({{"save", "text"}}, note);
    game.Settle();
    game.answers.Deliver();
    game.Settle();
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
    game.Settle();
    game.answers.Deliver();
    game.backend.GetUserData(game.device.uniqueIdentifier, note);
    game.backend.UpdateUserData({{"save", "text"}}, note);
    bool paidFor = false;
    game.mobile.store.purchaseCompleted.Subscribe([&](const StoreTransaction&) { paidFor = true; });
    game.mobile.store.Connect();
    game.Settle();
    game.answers.Deliver();
    ASSERT_EQ(errors.size(), 4);
    for (const std::string& error : errors) EXPECT_THAT(error, testing::HasSubstr("holds more than 67108864 bytes"));
    EXPECT_FALSE(paidFor);
    for (const fs::path& file : {cloud, backend, paid}) EXPECT_EQ(fs::file_size(file), largestHomeFile + 1);
}

}  // namespace

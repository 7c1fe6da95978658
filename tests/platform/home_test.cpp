/*
 * Tests the folder where the local platform keeps its files: how it is held by one game at a time,
 * made again when it vanishes, and refused when it cannot be used. HomeFiles launches platforms
 * directly on a temporary folder, and HomeInPlay runs the whole game. The cloud, backend and shop
 * work in the background, so a test first calls Settle, which waits for their work, and then
 * answers.Deliver, which runs the callbacks.
 */
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "engine/base/files.h"
#include "engine/text/refusal.h"
#include "support/test_support.h"

namespace fs = std::filesystem;

namespace {

class HomeFiles : public testing::Test {
protected:
    // The optional destroys the platform that it holds before it builds the next, so the old one
    // lets go of the home first. References from an earlier Launch are dead after this.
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

    // The options are built from the folder, so it has to come first. Members are destroyed in
    // reverse order, so the platform also ends before its folder is removed.
    TemporaryFolder folder;
    const PlatformOptions options{.home = folder.Path() / "home"};
    SimulatedClock clock{{}};
    std::optional<LocalPlatform> platform;
};

TEST_F(HomeFiles, AHomeThatVanishesWhileTheGameRunsIsMadeAgainWithEverySaveAndHeldAgainstASecondGame) {
    // The last two leave the file where it was, so looking whether it still exists would not
    // reveal the loss. Opening with in and out together does not truncate, so "not a store"
    // replaces just the first 11 bytes.
    const std::function<void()> vanishings[] = {
        [&] { fs::remove_all(options.home); },
        [&] {
            for (const auto& entry : fs::directory_iterator(options.home)) fs::remove_all(entry);
        },
        [&] { fs::remove(options.home / "store.sqlite"); },
        // Emptied or written over in place, the file lost its table, and every write after failed.
        [&] { fs::resize_file(options.home / "store.sqlite", 0); },
        [&] { std::ofstream(options.home / "store.sqlite", std::ios::in | std::ios::out) << "not a store"; },
    };
    for (std::size_t index = 0; index < std::size(vanishings); ++index) {
        SCOPED_TRACE(index);
        LocalPlatform& game = Launch();
        // This value is not set again after the loss, so finding it later shows that the whole
        // store was restored and not just the key being saved.
        game.store.SetString("settings", "kept");
        Save(game, "before");
        vanishings[index]();
        Save(game, "after");
        // The home that was made again must also be locked again, or a second game could start in
        // it.
        EXPECT_FAILS_WITH(LocalPlatform(options, clock), "refusal.homeInUse");
        EXPECT_EQ(game.store.Find("settings"), "kept");
        EXPECT_EQ(SaveAtNextStart(), "after");
        // The call above has replaced the platform, so the reference "game" can no longer be used
        // here.
        EXPECT_EQ(platform->store.Find("settings"), "kept");
        platform.reset();
    }
}

/// Sets an environment variable, or removes it when null, for as long as it lives.
class Environment {
public:
    Environment(const char* name, const char* value) : name(name) {
        // The value is copied before the change, because setenv and unsetenv may invalidate the
        // pointer that getenv returned.
        if (const char* before = std::getenv(name)) was = before;
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    // A copy would put the old value back when it ended, while the original was still meant to be
    // in force.
    Environment(const Environment&) = delete;
    ~Environment() {
        if (was) {
            setenv(name, was->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }

private:
    // Only the pointer is kept, so the name has to outlive the object; the callers here pass
    // literals.
    const char* name;
    std::optional<std::string> was;
};

TEST_F(HomeFiles, AHomeThatCannotBeUsedIsRefusedByAPhraseWithTheFolderAndTheReason) {
    using Argument = Refusal::Argument;
    const fs::path file = folder.Path() / "file";
    ReplaceFile(file, "");
    const fs::path loop = folder.Path() / "loop";
    // The link points to itself, so the system gives up on resolving it, with the words expected
    // in the second case below.
    fs::create_directory_symlink(loop, loop);
    const std::string home = options.home.string();
    // The flag marks an argument that is itself the key of a phrase and has to be translated.
    // Without it the text is shown as it stands.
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
             // The first game still runs when its folder is removed, and the second then makes and
             // holds a new one at the same path. Keep must notice that the folder there now
             // belongs to another game.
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
        {"a folder where the device's identifier should be",
         [&] {
             fs::create_directories(options.home / "device-id");
             LocalPlatform(options, clock);
         },
         "refusal.fileUnusable",
         {{(options.home / "device-id").string()}, {"refusal.reason.isFolder", true}}},
        {"no home to default to",
         [] {
             // Both variables are put back when the lambda is left, also by the exception, because
             // unwinding runs the destructors.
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
        // The platform of this case has to let go before the home is removed, so that the next
        // case begins without a home and without a holder.
        platform.reset();
        fs::remove_all(options.home);
        ASSERT_TRUE(refusal.has_value());
        EXPECT_EQ(refusal->Key(), refused.key);
        EXPECT_TRUE(refusal->Arguments() == refused.arguments);
        // A set keeps equal texts once, so its size matches the number of languages only if each
        // language has a sentence of its own.
        std::set<std::string> texts;
        for (const std::string_view language : Phrases::languages) {
            phrases.SetLanguage(language);
            const std::string text = Explain(*refusal, phrases);
            // A brace left in the text would be a placeholder that was never filled, and
            // "refusal." would be a key for which this language has no phrase.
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
    // A store opened on the file itself shows what is on the disk, and not what either game holds
    // in memory.
    EXPECT_EQ(SqliteStore(options.home / "store.sqlite").Find("save"), "second");
    const std::filesystem::path cloud = options.home / "cloud";
    // The text changes only if the callback runs, so a request that is never answered fails the
    // test.
    std::string answer = "no answer";
    // The store throws the refusal, but the cloud works in the background and hands it over as the
    // error of its answer.
    first.gameServices.Open("save", [&](const Answer<SavedGame>& opened) { answer = opened.error; });
    first.Settle();
    first.answers.Deliver();
    EXPECT_THAT(answer, testing::HasSubstr("refusal.homeTaken"));
    EXPECT_FALSE(fs::exists(cloud / "save.saved"));
}

TEST_F(HomeFiles, TheCloudAndTheBackendMakeTheirFoldersAgain) {
    LocalPlatform& game = Launch();
    // The login comes before the loss, so that the update below already has a user to write for.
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
    // The write is asked for inside the answer to Open, which the first Deliver runs, so its own
    // answer needs a second round.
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
    // _exit ends the child without running the exit handlers or flushing the buffers that it
    // copied from the test.
    if (child == 0) _exit(0);
    // Until it is waited for, an ended child remains as a zombie, and its number would still look
    // like that of a living process.
    waitpid(child, nullptr, 0);
    return child;
}

TEST_F(HomeFiles, DraftsOfGamesThatAreGoneAreRemovedAtTheStart) {
    // To be removed, a draft must carry the name of a file that the game writes in that folder,
    // then the number of a process that is gone, then ".tmp". The parent of this process is alive,
    // so the draft with its number stays, and "12x" and "0" do not count as process numbers.
    const struct {
        std::string file;
        bool removed;
    } drafts[] = {
        {fmt::format("cloud/save.saved.{}.tmp", Gone()), true},
        {fmt::format("backend/0123.json.{}.tmp", Gone()), true},
        {fmt::format("transactions/abc.paid.{}.tmp", Gone()), true},
        // Only the game that holds the home writes there, so a draft in this process's name is old.
        {fmt::format("transactions/def.paid.{}.tmp", getpid()), true},
        {fmt::format("device-id.{}.tmp", Gone()), true},
        {fmt::format("device-id.{}.tmp", getppid()), false},
        // Only the game's own drafts, by the names that it gives them, in the folders where it writes them.
        {"cloud/notes.tmp", false},
        {"cloud/save.saved.12x.tmp", false},
        {"cloud/save.saved.0.tmp", false},
        {fmt::format("cloud/x.{}.tmp", Gone()), false},
        {fmt::format("cloud/save.json.{}.tmp", Gone()), false},
        {fmt::format("cloud/my.save.saved.{}.tmp", Gone()), false},
        {fmt::format("cloud/notes/save.saved.{}.tmp", Gone()), false},
        {fmt::format("backend/events.jsonl.{}.tmp", Gone()), false},
        {fmt::format("analytics/statistics.jsonl.{}.tmp", Gone()), false},
        {fmt::format("Documents/thesis.{}.tmp", Gone()), false},
        {fmt::format("store.sqlite.{}.tmp", Gone()), false},
    };
    for (const auto& draft : drafts) {
        fs::create_directories((options.home / draft.file).parent_path());
        ReplaceFile(options.home / draft.file, std::string(100'000, 'x'));
    }
    // And none through a link, to a folder or to a file.
    const fs::path outside = folder.Path() / "outside";
    const std::string linked = fmt::format("save.saved.{}.tmp", Gone());
    fs::create_directories(outside);
    ReplaceFile(outside / linked, "the player's");
    fs::create_directory_symlink(outside, options.home / "cloud/linked");
    fs::create_symlink(outside / linked, options.home / "cloud" / linked);
    LocalPlatform& game = Launch();
    // Each of the three services is given work, and Settle must report that it has ended before
    // the files are checked. Otherwise a draft that was yet to be removed would look like one that
    // was kept.
    game.gameServices.Initialize();
    game.backend.LogIn("0123", [](const auto&) {});
    game.mobile.store.Connect();
    EXPECT_TRUE(game.Settle());
    for (const auto& draft : drafts) EXPECT_EQ(fs::exists(options.home / draft.file), !draft.removed) << draft.file;
    EXPECT_TRUE(fs::is_symlink(options.home / "cloud" / linked));
    EXPECT_EQ(ReadFile(outside / linked), "the player's");

    // A game folder that is a link is not looked into.
    platform.reset();
    fs::rename(options.home / "cloud", folder.Path() / "cloud");
    fs::create_directory_symlink(folder.Path() / "cloud", options.home / "cloud");
    // By its name and its process this draft could be removed, so it is the link in the folder's
    // place that has to keep it.
    const std::string abandoned = fmt::format("save.saved.{}.tmp", Gone());
    ReplaceFile(folder.Path() / "cloud" / abandoned, "");
    Launch().gameServices.Initialize();
    EXPECT_TRUE(platform->Settle());
    EXPECT_TRUE(fs::exists(folder.Path() / "cloud" / abandoned));
}

TEST_F(HomeFiles, AFileLargerThanAnySaveIsRefusedAndKept) {
    const auto grow = [&](const fs::path& file) {
        fs::create_directories(file.parent_path());
        ReplaceFile(file, "");
        // One byte above the limit is the smallest size that must be refused. Resizing extends the
        // file without writing its contents.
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
    // The cloud and the backend owe two answers each. If one were missing, the loop below would
    // pass without having checked it.
    ASSERT_EQ(errors.size(), 4);
    for (const std::string& error : errors)
        EXPECT_THAT(error, testing::HasSubstr(fmt::format("holds more than {} bytes", largestHomeFile)));
    EXPECT_FALSE(paidFor);
    // The unchanged sizes show that the refused write and update neither cut nor replaced what
    // they could not read.
    for (const fs::path& file : {cloud, backend, paid}) EXPECT_EQ(fs::file_size(file), largestHomeFile + 1);
}

/// Puts something that is not a regular file at `file`: a FIFO that no program writes, a device, or a folder.
void PutOddThing(const fs::path& file, std::string_view kind) {
    fs::create_directories(file.parent_path());
    // mkfifo and create_symlink fail if the name is taken, so what stood there goes first. For a
    // link remove_all removes the link itself, so /dev/zero is left alone.
    fs::remove_all(file);
    if (kind == "FIFO") {
        ASSERT_EQ(mkfifo(file.c_str(), 0644), 0);
    } else if (kind == "device") {
        fs::create_symlink("/dev/zero", file);
    } else {
        fs::create_directory(file);
    }
}

// Each used to be opened and read as a file: a FIFO held the start for good, and the device was read up to the limit.
TEST_F(HomeFiles, NoFileOfTheHomeButARegularOneIsReadAndNothingWaitsForAnother) {
    // The first launch makes the identifier, which names the backend's file. The home is kept, so
    // the later launches find the same one.
    const std::string identifier = Launch().device.uniqueIdentifier;
    platform.reset();
    const fs::path home = options.home;
    for (const std::string_view kind : {"FIFO", "device", "folder"}) {
        SCOPED_TRACE(kind);
        const fs::path cloud = home / "cloud/save.saved", backend = home / "backend" / (identifier + ".json"),
                       paid = home / "transactions/abc.paid";
        for (const fs::path& file : {cloud, backend, paid}) PutOddThing(file, kind);
        LocalPlatform& game = Launch();
        std::vector<std::string> errors;
        const auto note = [&](const auto& answer) { errors.push_back(answer.error); };
        game.gameServices.Read({"save"}, note);
        game.gameServices.Write({"save"}, "bytes", note);
        game.backend.LogIn(identifier, [](const auto&) {});
        game.Settle();
        game.answers.Deliver();
        game.backend.GetUserData(identifier, note);
        game.backend.UpdateUserData({{"save", "text"}}, note);
        bool paidFor = false;
        game.mobile.store.purchaseCompleted.Subscribe([&](const StoreTransaction&) { paidFor = true; });
        game.mobile.store.Connect();
        // A service waiting for a writer of the FIFO would still be busy, and Settle would then
        // not report true.
        EXPECT_TRUE(game.Settle());
        game.answers.Deliver();
        ASSERT_EQ(errors.size(), 4);
        for (const std::string& error : errors) {
            EXPECT_THAT(error, testing::HasSubstr(kind == "folder" ? "Is a directory" : "it is not a regular file"));
        }
        EXPECT_FALSE(paidFor);
        // is_regular_file follows links, so the device is judged by /dev/zero itself. A file
        // written in place of the link would be a regular one and fail here.
        for (const fs::path& file : {cloud, backend, paid}) EXPECT_FALSE(fs::is_regular_file(file)) << file;
        platform.reset();
    }
}

// The store holds the settings with the save. Whatever stands in its place is kept aside, as a damaged store is.
TEST_F(HomeFiles, AStoreOrADeviceIdentifierThatIsNoFileIsMovedAsideOrReplaced) {
    for (const std::string_view kind : {"FIFO", "device", "folder"}) {
        SCOPED_TRACE(kind);
        // Each kind begins without a home, so no store set aside in an earlier round can take the
        // name ending in "damaged-1".
        fs::remove_all(options.home);
        PutOddThing(options.home / "store.sqlite", kind);
        Save(Launch(), "kept");
        EXPECT_EQ(SaveAtNextStart(), "kept");
        EXPECT_FALSE(fs::is_regular_file(options.home / "store.sqlite.damaged-1"));
        platform.reset();
        if (kind == "folder") continue;  // Refused with a sentence, in the table of refusals.
        // This takes the place of the identifier that the launches above left, so the next launch
        // has to make a new one of 32 characters.
        PutOddThing(options.home / "device-id", kind);
        EXPECT_EQ(Launch().device.uniqueIdentifier.size(), 32);
        EXPECT_TRUE(fs::is_regular_file(options.home / "device-id"));
        platform.reset();
    }
}

}  // namespace

namespace {

class HomeInPlay : public GameTest {};

// The log showed the keys of the phrases: "refusal.homeLost: <folder>, refusal.reason.notFolder".
TEST_F(HomeInPlay, WhyAHomeCannotBeKeptIsLoggedInThePlayersWords) {
    driver.options.platform.language = "ru";
    driver.Start();
    const fs::path home = driver.options.platform.home;
    fs::remove_all(home);
    // The file occupies the home's path, so the running game cannot create the folder there again.
    ReplaceFile(home, "");
    // The capture begins after the start and the loss, so the search for leftover keys covers just
    // what is logged from here on.
    const CapturedLog log;
    Script("run 1\naway 1\nrun 1");
    const std::string told = fmt::format(
        "Папку {} удалили, пока шла игра, и создать её заново не получается: на месте "
        "папки лежит файл.",
        home.string());
    // The same sentence has to end two messages, one from the save on the device and one from the
    // saved game data, so both ways of logging must translate it.
    EXPECT_THAT(log.Text(), testing::HasSubstr("The save could not be stored on this device: " + told));
    EXPECT_THAT(log.Text(), testing::HasSubstr("Writing saved game data failed with error: " + told));
    EXPECT_THAT(log.Text(), testing::Not(testing::HasSubstr("refusal.")));
    // If the file were removed first, the running game could make the home again before it ended.
    driver.Kill();
    fs::remove(home);
}

}  // namespace

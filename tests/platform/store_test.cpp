/*
 * The tests run SqliteStore and its neighbours against real files in a temporary folder, and
 * mostly judge a write by opening a second store on the same file. Failures are real too: a child
 * process kills itself, and a lowered file size limit makes big writes fail. A change goes from
 * SetString through a flush to the file, either at once with Flush or in two steps with BeginFlush
 * and Write. The last tests cover damaged files, the replacing of a file and the hold that a
 * platform has on its home folder.
 */
#include <sys/resource.h>

#include <csignal>
#include <thread>

#include "engine/base/files.h"
#include "support/test_support.h"

namespace {

/// While it lives, no file of this process can grow past that size.
class SmallDisk {
public:
    // Only the soft limit is lowered. The hard limit stays as it was, because a process without
    // privileges could not raise it again in the destructor.
    explicit SmallDisk(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit limit{bytes, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~SmallDisk() {
        // The limit goes back before the handler does, so no write can meet the small limit while
        // the signal has its old action.
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }

private:
    rlimit before{};
    // Member initializers run before the constructor's body, so the signal is ignored by the time
    // the limit drops. Its default action would end the test process, while an ignored signal lets
    // the write return an error.
    void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

class Store : public testing::Test {
protected:
    // The store is closed again on return, so the caller can open the file, damage it or replace
    // it. Opening is part of the work: on a damaged file this call is what moves it aside.
    void Write(std::string_view key, const std::string& text) const {
        SqliteStore store(file);
        store.SetString(key, text);
        store.Flush();
    }

    TemporaryFolder folder;
    // This initializer reads the folder, which must therefore stay declared above it.
    const std::filesystem::path file = folder.Path() / "store.sqlite";
};

TEST_F(Store, WhatWasFlushedSurvivesAKillAndNothingElseDoes) {
    // The explicit length keeps the zero byte and what follows it; without it the string would end
    // after the quote.
    const std::string awkward("'\0\xff", 3);
    Write("dropped", "old");
    const auto writeAndDie = [&] {
        SqliteStore store(file);
        store.DeleteAll();
        store.SetString("save", awkward);
        store.SetString("empty", "");
        store.Flush();
        store.SetString("save", "never flushed");
        std::raise(SIGKILL);
    };
    // The lambda runs in a child process, which shares nothing with this one afterwards but the
    // file. SIGKILL cannot be caught, so no destructor gets to write the last change.
    EXPECT_EXIT(writeAndDie(), testing::KilledBySignal(SIGKILL), "");
    const SqliteStore store(file);
    EXPECT_EQ(store.Find("save"), awkward);
    EXPECT_EQ(store.Find("empty"), "");
    EXPECT_FALSE(store.HasKey("dropped"));
}

TEST_F(Store, AFailedFlushWritesNothingAndTheNextOneWorks) {
    Write("a", "old");
    SqliteStore store(file);
    store.SetString("a", "new");
    // This value alone is ten times the limit below, whereas "a" would fit. That "a" stays old
    // shows that a flush is written as a whole or not at all.
    store.SetString("b", std::string(1'000'000, 'x'));
    {
        // A write beyond the limit fails as one to a full disk does, which the player is told of as such.
        const SmallDisk disk(100'000);
        EXPECT_THAT([&] { store.Flush(); },
                    testing::ThrowsMessage<StoreFullError>(testing::HasSubstr("the store cannot be used")));
    }
    // The failed changes are gone from memory as well, so the next flush carries "c" alone.
    EXPECT_EQ(store.Find("a"), "old");
    store.SetString("c", "later");
    store.Flush();

    const SqliteStore reopened(file);
    EXPECT_EQ(reopened.Find("a"), "old");
    EXPECT_FALSE(reopened.HasKey("b"));
    EXPECT_EQ(reopened.Find("c"), "later");
}

// A flush begun now and written later, by another thread or by a later flush, keeps its place in the order: an older
// save never lands over a newer one, and until it is written it is what the store reads.
TEST_F(Store, BegunFlushesAreWrittenInTheOrderBegunByWhicheverThreadComesFirst) {
    SqliteStore store(file);
    store.SetString("save", "first");
    store.SetString("gone", "soon");
    const auto first = store.BeginFlush();
    store.SetString("save", "second");
    store.DeleteAll();
    store.SetString("save", "third");
    const auto third = store.BeginFlush();
    EXPECT_FALSE(first->Written());
    EXPECT_EQ(store.Find("save"), "third");
    EXPECT_FALSE(store.HasKey("gone"));

    // The later one writes the earlier one first; the earlier one's own writing then has nothing left to do.
    std::thread([&] { third->Write(); }).join();
    EXPECT_TRUE(first->Written());
    first->Write();
    // Nothing has changed since the third flush, so this one counts as written from the start.
    const auto nothing = store.BeginFlush();
    EXPECT_TRUE(nothing->Written());

    const SqliteStore reopened(file);
    EXPECT_EQ(reopened.Find("save"), "third");
    EXPECT_FALSE(reopened.HasKey("gone"));
}

TEST_F(Store, ABegunFlushThatFailsThrowsToEveryoneWhoWritesItAndDropsOnlyItsOwnChanges) {
    Write("a", "old");
    SqliteStore store(file);
    store.SetString("a", std::string(1'000'000, 'x'));
    const auto failing = store.BeginFlush();
    {
        const SmallDisk disk(100'000);
        EXPECT_FAILS_WITH(failing->Write(), "the store cannot be used");
    }
    // The limit is lifted by now, yet the flush throws again: its failure is final and writing it
    // once more is no retry.
    EXPECT_FAILS_WITH(failing->Write(), "the store cannot be used");
    EXPECT_EQ(store.Find("a"), "old");
    store.SetString("b", "later");
    store.BeginFlush()->Write();
    const SqliteStore reopened(file);
    EXPECT_EQ(reopened.Find("a"), "old");
    EXPECT_EQ(reopened.Find("b"), "later");
}

TEST_F(Store, WhatIsBegunIsWrittenWhenTheStoreCloses) {
    {
        SqliteStore store(file);
        store.SetString("save", "begun");
        // The returned flush is dropped unwritten, which leaves the writing to the store's
        // destructor. The change after it was never begun and is lost.
        store.BeginFlush();
        store.SetString("save", "never flushed");
    }
    EXPECT_EQ(SqliteStore(file).Find("save"), "begun");
}

TEST_F(Store, EachDamagedFileIsKeptAsideAndAnEmptyStoreTakesItsPlace) {
    Write("save", std::string(50'000, 'x'));
    // The long value makes the database larger than 20,000 bytes, so the first content is a
    // database cut short, and the second is none at all.
    const std::string damaged[] = {ReadFile(file).substr(0, 20'000), "not a database at all"};
    for (const std::string& content : damaged) {
        ReplaceFile(file, content);
        Write("after", "damage");
        EXPECT_FALSE(SqliteStore(file).HasKey("save"));
        EXPECT_TRUE(SqliteStore(file).HasKey("after"));
    }
    EXPECT_TRUE(ReadFile(file.string() + ".damaged-1") == damaged[0]);
    EXPECT_EQ(ReadFile(file.string() + ".damaged-2"), damaged[1]);
}

// A store that is damaged at every start must never fill the disk.
TEST_F(Store, OnlyTheNewestDamagedFilesAreKeptAndEachContentOnce) {
    ReplaceFile(file.string() + ".damaged-1", "from an earlier version");
    // With the file above, the kept list grows to earlier, "one", "two". The second "two" adds
    // nothing, "three" pushes out the earlier one and "four" pushes out "one". The rest move down
    // to the numbers 1 to 3.
    for (const char* content : {"one", "two", "two", "three", "four"}) {
        ReplaceFile(file, content);
        Write("after", "damage");
    }
    const std::vector<std::string> kept = {"two", "three", "four"};
    for (std::size_t index = 0; index < kept.size(); ++index) {
        EXPECT_EQ(ReadFile(fmt::format("{}.damaged-{}", file.string(), index + 1)), kept[index]);
    }
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged-4"));
    EXPECT_EQ(SqliteStore(file).Find("after"), "damage");
}

TEST_F(Store, AFileThatCannotBeReplacedKeepsItsContent) {
    ReplaceFile(file, "old");
    {
        const SmallDisk disk(100'000);
        EXPECT_FAILS_WITH(ReplaceFile(file, std::string(1'000'000, 'x')), "cannot write");
    }
    EXPECT_EQ(ReadFile(file), "old");
    // The failed attempt must not leave its temporary file behind either.
    EXPECT_THAT(ListFiles(folder.Path(), ".tmp"), testing::IsEmpty());
}

TEST_F(Store, AHomeServesOneGameAtATimeAndKeepsItsDeviceIdentifier) {
    SimulatedClock clock({});
    const PlatformOptions options{.home = folder.Path()};
    std::string identifier;
    {
        const LocalPlatform first(options, clock);
        identifier = first.device.uniqueIdentifier;
        // The first platform still lives here and holds the home. After the block it is gone, and
        // the same folder opens again with the same identifier.
        EXPECT_FAILS_WITH(LocalPlatform(options, clock), "refusal.homeInUse");
    }
    EXPECT_EQ(LocalPlatform(options, clock).device.uniqueIdentifier, identifier);
}

}  // namespace

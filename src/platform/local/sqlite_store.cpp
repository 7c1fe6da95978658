/*
 * Serves lookups from memory and keeps the SQLite file as the durable copy behind it. Edits gather
 * in `changes`; beginning a flush moves them into a batch at the back of `unwritten`, and writing
 * a batch commits the queue from the front up to it, one transaction each, folding what succeeds
 * into `stored`. A lookup therefore asks the newest layer first: `changes`, then the queue
 * backwards, then `stored`. `mutex` guards these three for short moments, while `writing` is held
 * across the disk work and is taken before `mutex`. A file that proves damaged is renamed to a
 * numbered copy, and a new one takes its place.
 */
#include "platform/local/sqlite_store.h"

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <exception>
#include <fstream>
#include <utility>

#include "engine/base/kept_copies.h"
#include "engine/base/log.h"
#include "platform/local/home.h"

namespace fs = std::filesystem;

namespace {

class SqliteError : public std::runtime_error {
public:
    // Message and codes are read from the connection, where the next call overwrites them, so this
    // must be made straight after the call that failed. Extended result codes are off by default,
    // so `code` is a primary code and one comparison with SQLITE_IOERR covers its whole family.
    explicit SqliteError(sqlite3* database)
        : std::runtime_error(fmt::format("the store cannot be used: {}", sqlite3_errmsg(database))),
          code(sqlite3_errcode(database)),
          systemError(sqlite3_system_errno(database)) {}

    /// The statements here are fixed, so a plain error can only mean a table or a format that is not ours.
    bool MeansDamagedFile() const { return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_ERROR; }
    bool MeansFullDevice() const { return code == SQLITE_FULL; }
    bool MeansFailedInputOrOutput() const { return code == SQLITE_IOERR; }

    /// Why the store cannot be opened, as a phrase of the game's.
    Refusal::Argument Reason() const {
        if (MeansFullDevice()) return {"refusal.reason.full", true};
        switch (code) {
            case SQLITE_BUSY:
            case SQLITE_LOCKED: return {"refusal.reason.inUse", true};
            case SQLITE_READONLY: return {"refusal.reason.readOnly", true};
            case SQLITE_PERM:
            case SQLITE_AUTH: return {"refusal.reason.forbidden", true};
            case SQLITE_IOERR: return {"refusal.reason.diskFault", true};
            default: break;
        }
        // SQLITE_CANTOPEN, for one, ends up here, where the system's own error number says more
        // than SQLite's code.
        if (systemError != 0) return ::Reason(std::error_code(systemError, std::generic_category()));
        return {"refusal.reason.other", true};
    }

private:
    int code;
    int systemError;
};

class Statement {
public:
    /// The arguments must outlive the statement.
    Statement(sqlite3* database, const char* sql, std::initializer_list<std::string_view> arguments = {})
        : database(database) {
        // A throw here skips the destructor, but nothing leaks: SQLite leaves the handle null when
        // preparing fails.
        if (sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) != SQLITE_OK) throw SqliteError(database);
        int index = 0;
        for (const std::string_view text : arguments) {
            // Parameters count from 1, hence the increment first. SQLITE_STATIC makes SQLite keep
            // the pointer instead of copying the text.
            sqlite3_bind_text64(statement, ++index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
        }
    }
    Statement(const Statement&) = delete;
    // A connection refuses to close while a statement is unfinalized, so statements must be gone
    // before `database` is reset. Their scopes see to that, also when an exception unwinds them.
    ~Statement() { sqlite3_finalize(statement); }

    /// True while there is a row.
    bool Step() {
        const int result = sqlite3_step(statement);
        if (result != SQLITE_ROW && result != SQLITE_DONE) throw SqliteError(database);
        return result == SQLITE_ROW;
    }

    std::string Column(int index) const {
        // Taking bytes and length keeps zero characters inside a text. The pointer is null for an
        // empty value, which gives an empty string.
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, index));
        return bytes ? std::string(bytes, sqlite3_column_bytes(statement, index)) : std::string();
    }

private:
    sqlite3* database;
    sqlite3_stmt* statement = nullptr;
};

}  // namespace

// One begun flush, shared by the queue and the caller, so a caller may drop its handle and the
// changes still get their turn. It refers to the store, which must be alive for as long as the
// batch is unwritten and may be asked to write.
class SqliteStore::Batch final : public Flushing {
public:
    Batch(SqliteStore& store, Changes changes) : store(store), changes(std::move(changes)) {}

    void Write() override {
        if (!written) store.WriteThrough(*this);
        // The failure is kept, so calling again throws the same one and does not retry.
        if (failure) std::rethrow_exception(failure);
    }
    // True after a failed attempt as well: it means that the batch has had its turn.
    bool Written() const override { return written; }

private:
    friend SqliteStore;

    SqliteStore& store;
    // Constant because Commit reads it without `mutex` while Find may be reading it on another
    // thread.
    const Changes changes;
    /// Set under the store's `mutex`, once `failure` is.
    std::atomic<bool> written = false;
    std::exception_ptr failure;
};

SqliteStore::SqliteStore(fs::path path, std::function<void()> beforeRemaking)
    : file(std::move(path)), beforeRemaking(std::move(beforeRemaking)), database(nullptr, sqlite3_close) {
    try {
        stored = Open();
    } catch (const SqliteError& error) {
        // A store that is locked, read-only or on a failing disk says nothing against its
        // contents, so the file stays where it is.
        if (!error.MeansDamagedFile()) {
            Log::Error("[SAVE] {}: {}", file.string(), error.what());
            throw Refusal("refusal.storeUnusable", {{file.string()}, error.Reason()});
        }
        Log::Error("[SAVE] {}: {}", file.string(), error.what());
        // The connection must be closed before its file is renamed and another is opened under
        // that name.
        database.reset();
        MoveAside();
        stored = Open();
    }
}

SqliteStore::~SqliteStore() {
    std::shared_ptr<Batch> last;
    {
        const std::lock_guard lock(mutex);
        // Writing the newest batch writes those ahead of it too. The lock must end before that,
        // since WriteThrough takes `mutex` itself.
        if (!unwritten.empty()) last = unwritten.back();
    }
    try {
        if (last) last->Write();
    } catch (const std::exception& error) {
        Log::Error("[SAVE] {}: {}", file.string(), error.what());
    }
}

SqliteStore::Entries SqliteStore::Open() {
    // SQLite would wait for ever on a FIFO, and a folder or a device is no store either.
    if (struct stat status{}; stat(file.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
        Log::Error("[SAVE] {} is not a regular file", file.string());
        MoveAside();
    }
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    // SQLite usually hands out a connection even when opening fails. Owning it before the check
    // lets the error be read from it and still closes it.
    database.reset(opened);
    if (result != SQLITE_OK) throw SqliteError(opened);
    // Opening hardly looks at the contents, so a file that is no database first fails in these
    // statements. The setting belongs to the connection, not the file, and has to be made on each
    // opening.
    Statement(opened, "PRAGMA synchronous = EXTRA").Step();
    Statement(opened, "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value TEXT NOT NULL)").Step();
    Entries entries;
    for (Statement rows(opened, "SELECT key, value FROM entries"); rows.Step();)
        entries[rows.Column(0)] = rows.Column(1);
    struct stat status {};
    if (stat(file.c_str(), &status) == 0) this->opened = {status.st_dev, status.st_ino};
    return entries;
}

bool SqliteStore::FileHasGone() const {
    struct stat status {};
    // A deleted file lives on behind its open descriptor, so writing alone may not show the loss.
    // Comparing device and inode also catches another file put at the same path.
    return stat(file.c_str(), &status) != 0 ||
           std::pair<std::uintmax_t, std::uintmax_t>(status.st_dev, status.st_ino) != opened;
}

void SqliteStore::Remake(const Changes& changes) {
    // Called before anything is touched, so that a refusal leaves connection and file as they
    // were.
    beforeRemaking();
    database.reset();
    if (!FileHasGone()) {
        Log::Warning("[SAVE] {} is no longer the store that was opened, so it is made again", file.string());
        std::error_code unknown;
        // An empty file holds nothing worth keeping and is used as it is. If the size cannot be
        // read, the result is the largest number, not 0, and the file is moved aside.
        if (fs::file_size(file, unknown) != 0) MoveAside();
    } else {
        Log::Warning("[SAVE] {} has gone, so it is made again", file.string());
    }
    fs::create_directories(file.parent_path());
    // The entries read are ignored, because `stored` in memory is what the file must hold again.
    Open();
    Changes everything;
    {
        const std::lock_guard lock(mutex);
        everything.insert(stored.begin(), stored.end());
    }
    // The batch goes over the stored entries: {a=1, b=2} with b deleted and c=3 gives a=1, b
    // deleted, c=3, and the file ends up with a and c. Later batches still wait for their own
    // turn.
    for (const auto& [key, text] : changes) everything[key] = text;
    // Whatever another program has put there meanwhile is not this store's.
    Commit(everything, true);
}

namespace {

/// Two absent files are the same.
bool SameBytes(const fs::path& one, const fs::path& other) {
    std::error_code error;
    const bool oneExists = fs::exists(one, error);
    if (oneExists != fs::exists(other, error)) return false;
    if (!oneExists) return true;
    if (fs::file_size(one, error) != fs::file_size(other, error) || error) return false;
    std::ifstream first(one, std::ios::binary);
    std::ifstream second(other, std::ios::binary);
    std::array<char, 1 << 16> a{};
    std::array<char, 1 << 16> b{};
    while (first && second) {
        first.read(a.data(), a.size());
        second.read(b.data(), b.size());
        if (first.gcount() != second.gcount() || !std::equal(a.begin(), a.begin() + first.gcount(), b.begin())) {
            return false;
        }
    }
    // Equal files both end at the same read: 70,000 bytes take one of 65,536 and one of 4,464. A
    // file that cannot be opened or read does not reach its end, so it counts as different.
    return first.eof() && second.eof();
}

}  // namespace

void SqliteStore::MoveAside() const {
    const auto aside = [this](int number) { return fs::path(fmt::format("{}.damaged-{}", file.string(), number)); };
    // SQLite looks for a rollback journal under exactly this name. It has to travel with its file,
    // or it could be applied to the new store made at the old path.
    const auto journal = [](const fs::path& path) { return fs::path(path.string() + "-journal"); };
    const CopyPlace place = PlaceCopy([&](int number) {
        if (!fs::exists(aside(number))) return HeldCopy::None;
        const bool same = SameBytes(file, aside(number)) && SameBytes(journal(file), journal(aside(number)));
        return same ? HeldCopy::Same : HeldCopy::Other;
    });
    if (place.held) {
        // A store damaged in the same way again: its copy is there already.
        fs::remove(file);
        fs::remove(journal(file));
        Log::Warning("[SAVE] The damaged store is kept as {} already", aside(place.number).string());
        return;
    }
    MakeRoomForCopy(place, [&](int from, int to) {
        std::error_code ignored;
        // A target of 0 means that the copy is to be dropped, not renumbered.
        if (to == 0) {
            fs::remove(aside(from));
            fs::remove(journal(aside(from)), ignored);
            return;
        }
        fs::rename(aside(from), aside(to));
        // The rename replaced whatever had this number, but that copy's journal would remain and
        // stand beside the wrong file.
        fs::remove(journal(aside(to)), ignored);
        if (fs::exists(journal(aside(from)))) fs::rename(journal(aside(from)), journal(aside(to)));
    });
    // This throws on failure, so no caller goes on to open a new store over a file that was not
    // put aside.
    fs::rename(file, aside(place.number));
    if (fs::exists(journal(file))) fs::rename(journal(file), journal(aside(place.number)));
    Log::Warning("[SAVE] The damaged store is kept as {}", aside(place.number).string());
}

std::optional<std::string> SqliteStore::Find(std::string_view key) const {
    const std::lock_guard lock(mutex);
    // An entry without text is an answer too: the key is deleted, and the search must not go on to
    // an older value.
    if (const auto change = changes.find(key); change != changes.end()) return change->second;
    for (auto batch = unwritten.rbegin(); batch != unwritten.rend(); ++batch) {
        if (const auto change = (*batch)->changes.find(key); change != (*batch)->changes.end()) return change->second;
    }
    if (const auto entry = stored.find(key); entry != stored.end()) return entry->second;
    return std::nullopt;
}

void SqliteStore::SetString(std::string_view key, std::string text) {
    const std::lock_guard lock(mutex);
    changes[std::string(key)] = std::move(text);
}

void SqliteStore::DeleteKey(std::string_view key) {
    const std::lock_guard lock(mutex);
    // Erasing the key from `changes` would let an older value show through, so the deletion is
    // recorded.
    changes[std::string(key)] = std::nullopt;
}

void SqliteStore::DeleteAll() {
    const std::lock_guard lock(mutex);
    changes.clear();
    // With a in `stored`, b in a batch and c in `changes` alone, a and b get deletion marks. The
    // last was seen by no older layer and needs none.
    for (const auto& entry : stored) changes[entry.first] = std::nullopt;
    for (const auto& batch : unwritten) {
        for (const auto& entry : batch->changes) changes[entry.first] = std::nullopt;
    }
}

void SqliteStore::Flush() {
    BeginFlush()->Write();
}

std::shared_ptr<IKeyValueStore::Flushing> SqliteStore::BeginFlush() {
    const std::lock_guard lock(mutex);
    auto batch = std::make_shared<Batch>(*this, std::exchange(changes, {}));
    if (batch->changes.empty()) {
        // Nothing to write means no transaction and no place in the queue.
        batch->written = true;
    } else {
        unwritten.push_back(batch);
    }
    return batch;
}

void SqliteStore::WriteThrough(const Batch& last) {
    const std::lock_guard transaction(writing);
    // Another thread may have written `last` while this one waited for `writing`. As long as it is
    // unwritten it is in the queue, so front() has something to return.
    while (!last.written) {
        std::shared_ptr<Batch> next;
        {
            const std::lock_guard lock(mutex);
            next = unwritten.front();
        }
        std::exception_ptr failure;
        try {
            // The inner handlers may themselves throw, from Remake or by rethrowing, and the outer
            // one catches that as this batch's failure. Batches behind it are still tried.
            try {
                Commit(next->changes);
            } catch (const SqliteError& error) {
                // Emptied or written over in place, the file has lost the table.
                if (!error.MeansDamagedFile() && !FileHasGone()) throw;
                Remake(next->changes);
            } catch (const std::exception&) {
                if (!FileHasGone()) throw;
                Remake(next->changes);
            }
        } catch (...) {
            failure = std::current_exception();
        }
        // Folding into `stored` and leaving the queue happen under one lock, so no lookup falls
        // between them. A failed batch leaves too, and its changes are no longer visible.
        const std::lock_guard lock(mutex);
        if (!failure) {
            for (const auto& [key, text] : next->changes) {
                if (text) {
                    stored[key] = *text;
                } else {
                    stored.erase(key);
                }
            }
        }
        unwritten.pop_front();
        next->failure = failure;
        // Set last, because Batch::Write reads `failure` without a lock once it sees this.
        next->written = true;
    }
}

/// Whether writing that much more to the file may pass the limit that the system sets on the size of a file of this
/// process (ulimit -f). The store then takes such a write's failure for one for want of room, which it is to the
/// player, though all that the store learns is that a write failed.
bool SqliteStore::MayPassFileSizeLimit(const Changes& written) const {
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return false;
    std::error_code unknown;
    std::uintmax_t bytes = fs::file_size(file, unknown);
    if (unknown) bytes = 0;
    // Counts keys and texts without SQLite's own overhead: a file of 990,000 bytes and 12,000 more
    // reach a limit of 1,000,000.
    for (const auto& [key, text] : written) bytes += key.size() + (text ? text->size() : 0);
    return bytes >= limit.rlim_cur;
}

void SqliteStore::Commit(const Changes& written, bool replacingAll) {
    try {
        // IMMEDIATE takes the write lock now, so another writer makes this fail before any entry
        // is changed.
        Statement(database.get(), "BEGIN IMMEDIATE").Step();
        if (replacingAll) Statement(database.get(), "DELETE FROM entries").Step();
        for (const auto& [key, text] : written) {
            if (text) {
                Statement(database.get(), "INSERT OR REPLACE INTO entries VALUES (?, ?)", {key, *text}).Step();
            } else {
                Statement(database.get(), "DELETE FROM entries WHERE key = ?", {key}).Step();
            }
        }
        Statement(database.get(), "COMMIT").Step();
    } catch (const SqliteError& error) {
        // It fails harmlessly when the error has ended the transaction already.
        sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        // `error` copied its codes when it was made, so the rollback, which resets those of the
        // connection, does not affect this choice.
        if (error.MeansFullDevice() || (error.MeansFailedInputOrOutput() && MayPassFileSizeLimit(written))) {
            throw StoreFullError(error.what());
        }
        throw;
    }
}

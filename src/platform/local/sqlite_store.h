#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

#include "engine/services/key_value_store.h"

struct sqlite3;

/// The key-value store in a SQLite file. It is read whole when opened, and a flush is one durable transaction. The
/// transactions of begun flushes are written in the order in which they were begun, by whichever thread comes first.
class SqliteStore final : public IKeyValueStore {
public:
    /// A file that is damaged or no database is moved aside, never deleted. Throws on any other failure.
    ///
    /// When the file has gone while the store is open (its folder emptied or deleted), or is no longer the store
    /// (emptied or written over in place), a write that fails makes it again, with every entry, after `beforeRemaking`,
    /// which may refuse by throwing. A file written over is moved aside first.
    explicit SqliteStore(
        std::filesystem::path file, std::function<void()> beforeRemaking = [] {});
    /// Writes what is begun and still unwritten.
    ~SqliteStore() override;

    std::optional<std::string> Find(std::string_view key) const override;
    void SetString(std::string_view key, std::string text) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    void Flush() override;
    std::shared_ptr<Flushing> BeginFlush() override;

private:
    /// No text means deleted.
    using Changes = std::map<std::string, std::optional<std::string>, std::less<>>;
    using Entries = std::map<std::string, std::string, std::less<>>;
    class Batch;

    /// Opens `file`, making it if missing, and reads it whole.
    Entries Open();
    void MoveAside() const;
    /// The file that is open is no longer at `file`.
    bool FileHasGone() const;
    /// Opens a new file at `file` and writes into it what is stored and `changes`.
    void Remake(const Changes& changes);
    /// Writes every begun batch up to and including `last`, in order.
    void WriteThrough(const Batch& last);
    void Commit(const Changes& written, bool replacingAll = false);
    bool MayPassFileSizeLimit(const Changes& written) const;

    std::filesystem::path file;
    std::function<void()> beforeRemaking;
    /// The device and inode of the file that is open.
    std::pair<std::uintmax_t, std::uintmax_t> opened;
    /// Used by one writer at a time.
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
    std::mutex writing;
    /// Guards what follows.
    mutable std::mutex mutex;
    Entries stored;
    /// Changes since the last flush was begun.
    Changes changes;
    /// Begun and not yet written, oldest first. Their changes are visible.
    std::deque<std::shared_ptr<Batch>> unwritten;
};

#pragma once

#include <deque>
#include <filesystem>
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
    explicit SqliteStore(std::filesystem::path file);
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
    class Batch;

    void Open();
    void MoveAside() const;
    /// Writes every begun batch up to and including `last`, in order.
    void WriteThrough(const Batch& last);
    void Commit(const Changes& written);

    std::filesystem::path file;
    /// Used by one writer at a time.
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
    std::mutex writing;
    /// Guards what follows.
    mutable std::mutex mutex;
    std::map<std::string, std::string, std::less<>> stored;
    /// Changes since the last flush was begun.
    Changes changes;
    /// Begun and not yet written, oldest first. Their changes are visible.
    std::deque<std::shared_ptr<Batch>> unwritten;
};

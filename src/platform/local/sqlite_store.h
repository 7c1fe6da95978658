#pragma once

#include <filesystem>
#include <map>
#include <memory>

#include "engine/services/key_value_store.h"

struct sqlite3;

/// The key-value store in a SQLite file. It is read whole when opened, and a flush is one durable transaction.
class SqliteStore final : public IKeyValueStore {
public:
    /// A file that is damaged or no database is moved aside, never deleted. Throws on any other failure.
    explicit SqliteStore(std::filesystem::path file);

    std::optional<std::string> Find(std::string_view key) const override;
    void SetString(std::string_view key, std::string text) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    void Flush() override;

private:
    void Open();
    void MoveAside() const;

    std::filesystem::path file;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
    std::map<std::string, std::string, std::less<>> stored;
    /// Changes since the last flush. No text means deleted.
    std::map<std::string, std::optional<std::string>, std::less<>> changes;
};

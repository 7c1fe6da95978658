#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

/// What `IKeyValueStore::Flush` throws when the device has no room for the changes.
class StoreFullError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Texts by key that outlive the process. Changes are visible at once, and durable from `Flush` on.
class IKeyValueStore {
public:
    virtual ~IKeyValueStore() = default;

    virtual std::optional<std::string> Find(std::string_view key) const = 0;
    virtual void SetString(std::string_view key, std::string text) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    /// Writes every change since the last flush, or none of them: when it throws, they are dropped. A full device
    /// throws `StoreFullError`.
    virtual void Flush() = 0;

    /// A flush whose writing may be left to another thread, so that the disk never holds up a frame.
    class Flushing {
    public:
        virtual ~Flushing() = default;
        /// From any thread, as often as wanted. The first call writes the changes, after those of every flush begun
        /// earlier; every call throws what that writing threw, as `Flush` would have.
        virtual void Write() = 0;
        /// Whether a `Write` would return, or throw, at once.
        virtual bool Written() const = 0;
    };

    /// Takes every change since the last flush, for `Flushing::Write`. Meanwhile the changes stay visible, and the
    /// store may be read and changed. A store that cannot write elsewhere flushes here, and may throw as `Flush` does.
    virtual std::shared_ptr<Flushing> BeginFlush();

    bool HasKey(std::string_view key) const { return Find(key).has_value(); }
    std::string GetString(std::string_view key, std::string_view fallback = {}) const {
        return Find(key).value_or(std::string(fallback));
    }
};

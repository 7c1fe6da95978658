#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Engine;
class IKeyValueStore;
class RegionController;

/// The save's entry in the key-value store. Every write goes through here, so that a damaged save is never replaced
/// before its copy is safe. A store that fails is logged, and ends no game: the region world's
/// `SaveStoreNoticeComponent` entity carries `SaveStoreFailedState` from the first write that fails to the next one
/// that succeeds, and the player is told once.
class LocalSave {
public:
    /// A further entry of the store, which must be durable exactly when the save is.
    struct Attachment {
        std::string key;
        std::string text;
        std::function<void()> onStored;
    };

    static LocalSave& Of(Engine& engine);

    /// Empty when there is no save.
    std::string Read() const;

    /// Replaces the save, durably. When that fails the old one stays, and the answer is false.
    bool Write(std::string text);

    /// Makes other changes to the store durable. When that fails they are dropped, and the answer is false.
    bool Flush() { return Commit(std::nullopt); }

    /// Goes into the same flush as the next save that is written successfully.
    void Attach(Attachment attachment) { attachments.push_back(std::move(attachment)); }

    /// Copies the stored text to the first free one of the keys "<save key>.damaged-1", "-2" and so on.
    void KeepDamagedCopy(std::string_view reason);

private:
    bool Commit(std::optional<std::string> newSave);
    /// Null `failure`: the write succeeded.
    void Report(const std::exception* failure);
    std::string KeyForCopy(const std::string& text) const;

    Engine* engine = nullptr;
    RegionController* region = nullptr;
    IKeyValueStore* store = nullptr;
    /// A damaged text whose copy the store has not taken yet.
    std::optional<std::string> uncopied;
    std::vector<Attachment> attachments;
};

#pragma once

#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/kept_copies.h"
#include "engine/base/log.h"
#include "engine/services/key_value_store.h"

class BackgroundRunner;
class Engine;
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

    /// Replaces the save as `Write` does, but leaves the writing to the runner's thread. What became of it is taken by
    /// a later `Collect`, in order; until then the new text is what `Read` returns.
    void WriteInBackground(std::string text, BackgroundRunner& runner);

    /// Takes what became of the background writes that have ended, as `Write` would have: told, logged and reported.
    void Collect();

    /// Makes other changes to the store durable. When that fails they are dropped, and the answer is false.
    bool Flush() { return Commit(std::nullopt); }

    /// Goes into the same flush as the next save that is written successfully.
    void Attach(Attachment attachment) { attachments.push_back(std::move(attachment)); }

    /// Copies the stored text to the key "<save key>.damaged-N", unless a copy of it is kept already. Only the
    /// newest few are kept, N from 1 up, oldest first.
    void KeepDamagedCopy(std::string_view reason);
    /// Copies it in the same way when the save is sound, but this version leaves part of it out, so that whatever a
    /// release takes away from a save can still be had back. Every load step that drops saved data calls this; the
    /// reason is logged each time, the text kept once.
    void KeepCopyOfWhatIsLeftOut(std::string_view reason);
    /// Copies the stored text to "<save key>.replaced-N" in the same way, before another copy of the game is written
    /// over it: the start goes on with that one, and the game of this device must not be lost with it.
    void KeepCopyOfReplaced(std::string_view reason);

private:
    /// A text that is to be kept aside, and under which name.
    struct Copy {
        std::string_view kind;
        std::string text;

        bool operator==(const Copy&) const = default;
    };

    /// A write of the save under way.
    struct Flight {
        std::shared_ptr<IKeyValueStore::Flushing> flushing;
        /// Told once the save is stored, and tried again with the next save when it is not.
        std::vector<Attachment> attachments;
        /// The copies that the write carries.
        std::vector<Copy> copied;
        /// Its new save was refused, and it carries only the copies.
        bool refused = false;
        /// It carries a new save.
        bool saves = false;
    };

    /// Hands the store the changes for a new save, or for none, and begins their flush. Empty when that fails.
    std::optional<Flight> Begin(std::optional<std::string> newSave);
    /// Waits for each flight that has not ended when `all`.
    void Land(bool all);
    bool Finish(Flight& flight);
    /// Logs and reports a write that failed, and keeps its attachments for the next.
    void Failed(const std::exception& error, Flight& flight);
    bool Commit(std::optional<std::string> newSave);
    /// Null `failure`: the write succeeded.
    void Report(const std::exception* failure);
    /// Keeps the stored text aside as `kind`, unless it is kept already, and logs `message` with the key.
    void KeepCopy(std::string_view kind, Log::Level level, std::string_view message);
    /// Where the copy of `text` goes, and whether a copy of it, of whatever kind, is there already.
    CopyPlace PlaceForCopy(std::string_view kind, const std::string& text) const;
    static std::string KeyForCopy(std::string_view kind, int number);

    Engine* engine = nullptr;
    RegionController* region = nullptr;
    IKeyValueStore* store = nullptr;
    /// Texts whose copies the store has not taken yet.
    std::vector<Copy> uncopied;
    /// The newest save was refused as too long, and none is stored since.
    bool saveRefused = false;
    std::vector<Attachment> attachments;
    /// Oldest first.
    std::deque<Flight> flights;
};

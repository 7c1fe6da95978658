#include "core/handover/local_save.h"

#include "core/config/config.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/services/key_value_store.h"

namespace {

const std::string& SaveKey() {
    return DataContainer::Instance()->saveConfig->SaveKey();
}

}  // namespace

LocalSave& LocalSave::Of(Engine& engine) {
    auto& save = engine.PerGame<LocalSave>();
    save.store = &engine.services.Get<IKeyValueStore>();
    return save;
}

std::string LocalSave::Read() const {
    return store->GetString(SaveKey());
}

bool LocalSave::Write(std::string text) {
    if (!Commit(std::move(text))) return false;
    for (const Attachment& attachment : std::exchange(attachments, {})) attachment.onStored();
    return true;
}

void LocalSave::KeepDamagedCopy(std::string_view reason) {
    if (!uncopied) uncopied = Read();
    Log::Error("[SAVE] The save is damaged: {}. Its text is kept under \"{}\"", reason, KeyForCopy(*uncopied));
    Commit(std::nullopt);
}

bool LocalSave::Commit(std::optional<std::string> newSave) {
    try {
        if (uncopied) store->SetString(KeyForCopy(*uncopied), *uncopied);
        if (newSave) {
            store->SetString(SaveKey(), std::move(*newSave));
            for (const Attachment& attachment : attachments) store->SetString(attachment.key, attachment.text);
        }
        store->Flush();
    } catch (const std::exception& error) {
        Log::Error("[SAVE] The save could not be stored on this device: {}", error.what());
        return false;
    }
    uncopied.reset();
    return true;
}

/// A text that has a copy already keeps its key, so starting again and again on one damaged save adds nothing.
std::string LocalSave::KeyForCopy(const std::string& text) const {
    for (int number = 1;; ++number) {
        std::string key = fmt::format("{}.damaged-{}", SaveKey(), number);
        if (const auto held = store->Find(key); !held || *held == text) return key;
    }
}

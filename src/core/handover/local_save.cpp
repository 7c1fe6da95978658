#include "core/handover/local_save.h"

#include "core/config/config.h"
#include "core/worlds/controllers.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/services/key_value_store.h"
#include "entities/components.h"
#include "entities/operations.h"
#include "persistence/save/components.h"

namespace {

const std::string& SaveKey() {
    return DataContainer::Instance()->saveConfig->SaveKey();
}

}  // namespace

LocalSave& LocalSave::Of(Engine& engine) {
    auto& save = engine.PerGame<LocalSave>();
    save.engine = &engine;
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
        Report(&error);
        return false;
    }
    uncopied.reset();
    Report(nullptr);
    return true;
}

void LocalSave::Report(const std::exception* failure) {
    if (!region) region = engine->scene.FindBehaviour<RegionController>();
    EntityWorld* world = region ? region->World() : nullptr;
    if (!world) return;
    const EntityFilter<SaveStoreNoticeComponent> notices(*world);
    EntityHandle notice = FindEntity(notices);
    if (!failure) {
        if (notice.IsValid() && notice.Has<SaveStoreFailedState>()) {
            Log::Info("[SAVE] The save is stored again");
            notice.Remove<SaveStoreFailedState>();
            notice.Remove<SaveStoreNoticeDueState>();
        }
        return;
    }
    if (!notice.IsValid()) {
        notice = world->CreateEntity();
        notice.Set<UnSavableEntityComponent>();
        notice.Set<SaveStoreNoticeComponent>();
    }
    if (notice.Has<SaveStoreFailedState>()) return;
    notice.Set(SaveStoreFailedState{dynamic_cast<const StoreFullError*>(failure) != nullptr});
    notice.Set<SaveStoreNoticeDueState>();
}

/// A text that has a copy already keeps its key, so starting again and again on one damaged save adds nothing.
std::string LocalSave::KeyForCopy(const std::string& text) const {
    for (int number = 1;; ++number) {
        std::string key = fmt::format("{}.damaged-{}", SaveKey(), number);
        if (const auto held = store->Find(key); !held || *held == text) return key;
    }
}

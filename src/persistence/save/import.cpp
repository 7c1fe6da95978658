// Finding the earlier edition's save, in the cloud or in the store, and making sure that it is imported once.
//
// Its stored form is a pair: the list of elements, and a flag that is true until the list has been imported.

#include "persistence/save/import.h"

#include <nlohmann/json.hpp>

#include "core/catalog.h"
#include "core/handover/local_save.h"
#include "core/worlds/controllers.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/services/key_value_store.h"
#include "engine/text/unicode.h"
#include "entities/operations.h"
#include "persistence/save/binary_form.h"

void ReadOrSkip(std::string_view text, const std::function<void(const DataReader&)>& read) {
    const DataSource source{.file = "the earlier edition's save", .isSave = true};
    try {
        const Json document = ParseJson(text, source.file);
        read(DataReader(document, source));
    } catch (const DataError& error) {
        Log::Warning("[SAVE] Skipped: {}", error.what());
    }
}

bool KeyMatches(std::string_view key, std::string_view word, std::size_t longest) {
    return key.find(word) != key.npos && DecodeUtf8(key).size() <= longest;
}

namespace {

const std::string storeKey = "SavedData";

/// Runs in the pass in which the cloud source ends its loading, so the copy is there before the region world is.
class VRKOldCloudSaveDeserializeSystem final : public IRunSystem {
public:
    void Run() override {
        if (freshlyRead.Empty()) return;
        const EntityHandle source = freshlyRead.Entity(0);
        const auto text =
            VelmoraExtensions::Deserialize<std::string>(source.Get<CloudSaveReadSuccessEvent>().saved.get());
        if (text.empty()) return;
        ReadOrSkip(text, [&](const DataReader& stored) {
            if (stored.Member("Item1").IsArray() && CopyIfWanted(text)) source.Set<CloudSaveDeserializedState>();
        });
    }

private:
    /// False when it is wanted and could not be stored.
    bool CopyIfWanted(const std::string& text) const {
        LocalSave& local = LocalSave::Of(*engine);
        if (store->HasKey(storeKey) || !local.Read().empty()) return true;
        Log::Info("Found VRK_OLD cloud saves");
        store->SetString(storeKey, text);
        return local.Flush();
    }

    EntityFilter<CloudSaveComponent, CloudSaveReadSuccessEvent> freshlyRead{this};
    Injected<IKeyValueStore> store{this};
    Injected<Engine> engine{this};
};

/// The flag is cleared in the flush of the first save that holds what was imported. Cleared any earlier, a game that
/// is killed in between would lose it all.
class VRKOldLoadAdapterInitSystem final : public IInitSystem {
public:
    void Init() override {
        const std::string text = store->GetString(storeKey);
        if (text.empty()) return;
        ReadOrSkip(text, [this](const DataReader& stored) {
            if (!stored.Member("Item2").As<bool>()) return;
            Json imported = stored.json;
            imported["Item2"] = false;
            LocalSave::Of(*engine).Attach({storeKey, imported.dump(), [] {}});
            if (importedAlready.Any()) return;

            VRKOldSaveFoundedEvent found{ReadElements(stored.Member("Item1"))};
            NewEventEntity(World()).Set(std::move(found));
            World().CreateEntity().Set<VRKOldSaveImportedState>();
            engine->scene.FindBehaviour<RegionController>()->StartRoutine(SaveWhenSettled(World()));
        });
    }

private:
    static std::vector<VRKOldSavedElement> ReadElements(const DataReader& list) {
        std::vector<VRKOldSavedElement> elements;
        for (std::size_t index = 0; index < list.Size(); ++index) {
            ReadOrSkip(list.Element(index).json.dump(),
                       [&](const DataReader& element) { elements.push_back(element.As<VRKOldSavedElement>()); });
        }
        return elements;
    }

    /// The importers' events need the world's first pass, and the buffs that follow from them its second.
    static Routine SaveWhenSettled(EntityWorld& world) {
        constexpr int frames = 3;
        for (int frame = 0; frame < frames; ++frame) co_await NextFrame();
        const EntityHandle request = NewEventEntity(world);
        request.Set<ForceSnapshotEvent>();
        request.Set<ForceSaveEvent>();
    }

    EntityFilter<VRKOldSaveImportedState> importedAlready{this};
    Injected<IKeyValueStore> store{this};
    Injected<Engine> engine{this};
};

}  // namespace

void RegisterImport(Catalog& catalog) {
    SystemRegistry& systems = catalog.systems;
    systems.Add<VRKOldCloudSaveDeserializeSystem>(GameServicesSystemGroupType::CloudSave)
        .UpdateAfter("CloudSaveReadSystem");
    systems.Add<VRKOldLoadAdapterInitSystem>(SaveLoadAdapterSystemGroupType::VRK_Old);
}

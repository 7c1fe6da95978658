// The save in the backend's user data. It is a backup, uploaded once at each start, until support puts a save there
// and sets its flag: that one is played whatever else there is, and the upload of the same start clears the flag.

#include "core/catalog.h"
#include "core/handover/components.h"
#include "core/handover/local_save.h"
#include "core/helpers/data_faults.h"
#include "core/mechanics/service_state.h"
#include "core/worlds/controllers.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/reflect/walker.h"
#include "engine/services/backend.h"
#include "engine/services/device.h"
#include "engine/services/key_value_store.h"
#include "engine/services/saved_game.h"
#include "engine/text/unicode.h"
#include "persistence/save/components.h"

namespace {

/// In the store from when a flagged save became the local one until the backend has cleared its flag. Without it, an
/// upload that failed would let that save win again, over all that was played since.
const std::string adoptedKey = "backend.adopted";

std::string Fingerprint(const std::string& text) {
    return fmt::format("{}:{}", text.size(), HashOf(TypeOf<std::string>(), &text));
}

std::optional<bool> ParseFlag(std::string_view text) {
    const std::string word = LowerCased(Trim(text));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

void EndLoading(EntityHandle source) {
    source.Remove<SaveLoadingState>();
    source.Remove<GameLoadingPauseState>();
}

class BackendLogInInitSystem final : public IInitSystem {
public:
    void Init() override {
        if (clients.Empty()) return;
        if (const auto playerId = backend->PlayerId()) return OnLogIn({.value = *playerId});
        Log::Info("[Backend] Logging in with device id {}", device->uniqueIdentifier);
        backend->LogIn(device->uniqueIdentifier, WhileAlive(lifetime, [this](const auto& answer) { OnLogIn(answer); }));
    }

private:
    void OnLogIn(const Answer<std::string>& answer) const {
        for (auto [entity, client] : clients) {
            if (answer.Failed()) {
                Log::Error("[Backend] The login failed: {}", answer.error);
            } else {
                Log::Info("[Backend] The player is logged in");
                client.playerId = answer.value;
            }
            ReportServiceState(entity, !answer.Failed());
        }
    }

    EntityFilter<BackendComponent, Without<DisabledState>> clients{this};
    Injected<IBackend> backend{this};
    Injected<const Device> device{this};
    Object lifetime;
};

class BackendCloudSaveEnableHandler final : public IRunSystem {
public:
    void Run() override {
        for (auto [entity, client] : loggedIn) {
            backend->GetUserData(client.playerId, WhileAlive(lifetime, [this](const auto& answer) { OnData(answer); }));
        }
    }

private:
    void OnData(const Answer<UserData>& answer) const {
        for (auto [source, saveKey, flagKey] : sources) {
            EndLoading(source);
            const std::string* text = answer.Failed() ? nullptr : answer.value.Find(saveKey.key);
            if (!text) source.Remove<EnabledState>();
            if (answer.Failed()) {
                Log::Warning("[Backend] The user data could not be downloaded: {}", answer.error);
            } else if (!text || Consider(source, *text, answer.value.Find(flagKey.key))) {
                source.Set<ReadyToSendState>();
            }
        }
    }

    /// Offers the save if it is the one to play. False when the two texts make no sense: they may be a garbled form of
    /// a save that is meant to win, so they must not be replaced.
    bool Consider(EntityHandle source, const std::string& text, const std::string* flagText) const {
        const std::optional<bool> flag = flagText ? ParseFlag(*flagText) : false;
        if (!flag) {
            Log::Warning("[Backend] The save's flag is neither true nor false");
            return false;
        }
        if (!*flag || store->Find(adoptedKey) == Fingerprint(text)) return true;
        try {
            std::string damage;
            source.Set(SaveDataComponent{FromSaveText(text, &damage)});
            if (!damage.empty())
                ReportDataFault(*engine, fmt::format("[Backend] The save to play is damaged: {}", damage));
        } catch (const DataError& error) {
            Log::Warning("[Backend] The save to play is unreadable: {}", error.what());
            return false;
        }
        source.Set<TargetSaveComponent>();
        LocalSave::Of(*engine).Attach({adoptedKey, Fingerprint(text), [] {}});
        return true;
    }

    EntityFilter<BackendComponent, EnabledState, StateChangedEvent> loggedIn{this};
    EntityFilter<BackendSaveComponent, SaveKeyComponent, BackendMainKeyComponent> sources{this};
    Injected<IBackend> backend{this};
    Injected<IKeyValueStore> store{this};
    Injected<Engine> engine{this};
    Object lifetime;
};

class BackendCloudSaveDisableHandler final : public IRunSystem {
public:
    void Run() override {
        if (failedLogins.Empty()) return;
        for (const EntityHandle source : sources) EndLoading(source);
    }

private:
    EntityFilter<BackendComponent, DisabledState, StateChangedEvent> failedLogins{this};
    EntityFilter<BackendSaveComponent> sources{this};
};

/// Runs after the selection has made the chosen save the local one, and before the region world can save.
class BackendUploadCloudSaveHandler final : public IRunSystem {
public:
    void Run() override {
        if (chosen.Empty() || chosenButNotStored.Any() || !backend->IsClientLoggedIn()) return;
        const std::string text = LocalSave::Of(*engine).Read();
        // A text that no save was read from is damaged. Its copy stays on the device, and the backend keeps its own.
        if (!text.empty() && chosenWithSave.Empty()) {
            return Log::Warning("[Backend] The save on this device is damaged, so it is not sent");
        }
        // The next start would refuse it, and the backend may hold the last copy that fits.
        if (text.size() > largestSave) {
            return Log::Error(
                "[Backend] The save on this device takes {} bytes, more than the {} that a copy may "
                "hold, so it is not sent",
                text.size(), largestSave);
        }
        for (auto [source, saveKey, flagKey] : downloaded) {
            Log::Info("[Backend] Sending the save");
            backend->UpdateUserData({{saveKey.key, text.empty() ? "empty save" : text}, {flagKey.key, "false"}},
                                    WhileAlive(lifetime, [this](const auto& answer) { OnUploaded(answer); }));
        }
    }

private:
    void OnUploaded(const Answer<>& answer) const {
        if (answer.Failed()) return Log::Warning("[Backend] The save could not be sent: {}", answer.error);
        Log::Info("[Backend] The save has been sent");
        if (!store->HasKey(adoptedKey)) return;
        store->DeleteKey(adoptedKey);
        LocalSave::Of(*engine).Flush();
    }

    EntityFilter<SendSaveDataEvent> chosen{this};
    EntityFilter<SendSaveDataEvent, SaveDataComponent, Without<LocalSaveComponent>> chosenButNotStored{this};
    EntityFilter<SendSaveDataEvent, SaveDataComponent> chosenWithSave{this};
    EntityFilter<BackendSaveComponent, SaveKeyComponent, BackendMainKeyComponent, ReadyToSendState> downloaded{this};
    Injected<IBackend> backend{this};
    Injected<IKeyValueStore> store{this};
    Injected<Engine> engine{this};
    Object lifetime;
};

}  // namespace

namespace {

/// A source without both keys would be left out of the download, and the loading would wait for it for ever.
void CheckBackendSources(const Assets& /*assets*/, const Scene& scene) {
    const EntitiesPresetsContainer& container = *scene.FindBehaviour<GlobalController>()->presetsContainer;
    for (const EntityPreset* preset : container.GetEntityPresetByComponent<BackendSaveComponent>(container.Presets())) {
        if (!preset->HasComponent<SaveKeyComponent>() || !preset->HasComponent<BackendMainKeyComponent>()) {
            preset->FailData("a BackendSaveComponent needs a SaveKeyComponent and a BackendMainKeyComponent");
        }
    }
}

}  // namespace

void RegisterBackendSave(Catalog& catalog) {
    catalog.dataChecks.push_back(CheckBackendSources);
    SystemRegistry& systems = catalog.systems;
    constexpr auto group = GlobalSystemGroupType::LoadingSystem;
    systems.Add<BackendLogInInitSystem>(GlobalSystemGroupType::Default);
    systems.Add<BackendCloudSaveEnableHandler>(group);
    systems.Add<BackendCloudSaveDisableHandler>(group).HandlerRun();
    systems.Add<BackendUploadCloudSaveHandler>(group).Handler();
}

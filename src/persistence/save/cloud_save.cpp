// The save in the platform's saved games: one source of the start-up selection, and written at every pause and quit.
//
// It is written only in a run whose selection has weighed what it held. Otherwise a new game on a device that could
// not reach the cloud for a moment would replace a long one.

#include "core/catalog.h"
#include "core/components.h"
#include "core/handover/components.h"
#include "core/helpers/data_faults.h"
#include "core/mechanics/service_state.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/services/game_services.h"
#include "engine/services/saved_game.h"
#include "engine/time/frame_time.h"
#include "persistence/save/binary_form.h"
#include "persistence/save/components.h"

namespace {

using OpenSaves = EntityFilter<CloudSaveComponent, CloudSaveOpenedState>;

/// Hears the outcome of the sign-in, also of one that was over before the game began.
class SignInListener : public IInitSystem {
protected:
    virtual void OnSignIn(bool succeeded) = 0;

    void Listen() {
        service->signInSucceeded.Subscribe(lifetime, [this] { OnSignIn(true); });
        service->signInFailed.Subscribe(lifetime, [this] { OnSignIn(false); });
        if (service->IsInitialized()) OnSignIn(service->LocalUserState() != UserState::Offline);
    }

    Injected<IGameServices> service{this};

private:
    Object lifetime;
};

/// Runs before `GameServicesInitSystem` starts the sign-in.
class CloudSaveInitSystem final : public SignInListener {
public:
    void Init() override { Listen(); }

private:
    void OnSignIn(bool succeeded) override {
        for (const EntityHandle save : saves.Entities()) {
            if (succeeded) save.Set<CloudSaveOpenRequestEvent>();
            ReportServiceState(save, succeeded);
        }
    }

    EntityFilter<CloudSaveComponent> saves{this};
};

class GameServicesInitSystem final : public SignInListener {
public:
    void Init() override {
        Listen();
        if (!service->IsInitialized()) service->Initialize();
    }

private:
    void OnSignIn(bool succeeded) override {
        for (const EntityHandle entity : services) {
            ReportServiceState(entity, succeeded);
            entity.Remove<GameLoadingPauseState>();
        }
    }

    EntityFilter<GameServicesComponent> services{this};
};

/// No world includes its group: it is for a platform that cannot open a saved game straight after the sign-in.
class CloudSaveIOSOpenSystem final : public IRunSystem {
public:
    void Run() override {
        for (auto [save, delay] : waiting) {
            delay.currentValue += time->deltaTime;
            if (delay.currentValue < delay.timer) continue;
            save.Set<CloudSaveOpenRequestEvent>();
            save.Remove<CloudSaveIOSDelayComponent>();
        }
    }

private:
    EntityFilter<With<CloudSaveComponent>, CloudSaveIOSDelayComponent, EnabledState> waiting{this};
    Injected<FrameTime> time{this};
};

class CloudSaveOpenHandler final : public IRunSystem {
public:
    void Run() override {
        if (requests.Empty()) return;
        for (auto [save, link, name] : unopened) {
            Log::Info("Open cloud save");
            service->Open(name.key, WhileAlive(lifetime, [this](const auto& answer) { OnOpened(answer); }));
        }
    }

private:
    void OnOpened(const Answer<SavedGame>& answer) const {
        for (auto [save, link, name] : unopened) {
            if (answer.Failed()) {
                ReportServiceState(save, false);
                Log::Warning("Open saved game failed with error: {}", answer.error);
                continue;
            }
            link.savedGame = answer.value;
            save.Set<CloudSaveOpenedState>();
            save.Remove<GameLoadingPauseState>();
            Log::Info("Saved game opened successfully!");
        }
    }

    EntityFilter<CloudSaveOpenRequestEvent> requests{this};
    EntityFilter<CloudSaveComponent, SaveKeyComponent, Without<CloudSaveOpenedState>> unopened{this};
    Injected<IGameServices> service{this};
    Object lifetime;
};

/// Counts from the sign-in until the start's read has its answer, so that a folder that does not answer holds up the
/// start for no longer than the timer. Without the read, the cloud copy is never written.
class CloudSaveOpeningTimeOutSystem final : public IRunSystem {
public:
    void Run() override {
        for (auto [save, timer] : timed) {
            if (!save.Has<SaveLoadingState>()) {
                save.Remove<TimerComponent>();
                continue;
            }
            timer.currentValue += time->deltaTime;
            if (timer.currentValue < timer.totalValue) continue;
            Log::Warning("The saved game did not answer within {} s, so the game goes on without it", timer.totalValue);
            save.Remove<EnabledState>();
            ReportServiceState(save, false);
        }
    }

private:
    EntityFilter<With<CloudSaveComponent>, TimerComponent, EnabledState> timed{this};
    Injected<FrameTime> time{this};
};

class CloudSaveDisableHandler final : public IRunSystem {
public:
    void Run() override {
        for (const EntityHandle save : disabled) {
            save.Remove<SaveLoadingState>();
            save.Remove<EnabledState>();
            save.Remove<GameLoadingPauseState>();
        }
    }

private:
    EntityFilter<With<CloudSaveComponent>, DisabledState, StateChangedEvent> disabled{this};
};

/// Asks in every pass until an answer has come.
class CloudSaveReadSystem final : public IRunSystem {
public:
    void Run() override {
        for (auto [save, link] : unread) {
            service->Read(link.savedGame, WhileAlive(lifetime, [this](const auto& answer) { OnRead(answer); }));
        }
    }

private:
    void OnRead(const Answer<std::string>& answer) const {
        // Parsed once, here, for every system of every entity that reads it in this pass.
        std::shared_ptr<const Json> saved;
        if (!answer.Failed() && !answer.value.empty() && !unread.Empty())
            saved = VelmoraExtensions::Parse(answer.value);
        for (auto [save, link] : unread) {
            if (answer.Failed()) {
                Log::Warning("Reading saved game data failed with error: {}", answer.error);
                save.Remove<SaveLoadingState>();
                continue;
            }
            Log::Info("Saved game data has been retrieved successfully!");
            if (answer.value.empty()) {
                Log::Info("The saved game has no data!");
                save.Set<CloudSaveDeserializedState>();
                save.Remove<SaveLoadingState>();
                continue;
            }
            save.Set(CloudSaveReadSuccessEvent{saved, answer.value.size()});
        }
    }

    // The first answer settles it. A second could end the loading while the bytes of the first still wait.
    EntityFilter<CloudSaveComponent, CloudSaveOpenedState, SaveLoadingState, Without<CloudSaveReadSuccessEvent>> unread{
        this};
    Injected<IGameServices> service{this};
    Object lifetime;
};

class CloudSaveDeserializeSystem final : public IRunSystem {
public:
    void Run() override {
        for (auto [source, read] : freshlyRead) {
            Log::Info("Saved bytes length: {}", read.length);
            const auto save = VelmoraExtensions::Deserialize<SaveSnapshot>(read.saved.get());
            Log::Info("Save deserialized: {}", save.playingTime);
            if (IsWhole(save)) {
                source.Set<CloudSaveDeserializedState>();
                if (!IsPossiblePlayingTime(save.playingTime)) {
                    // It would win over every other save of every home that shares the folder, at every start.
                    ReportDataFault(*engine, fmt::format("[SAVE] The cloud copy is damaged: it claims {} s of play. "
                                                         "It is not played, and the next save replaces it",
                                                         save.playingTime));
                } else if (save.playingTime > 0 && !IsCopyOfLocal(save)) {
                    source.Set(SaveDataComponent{save});
                }
            }
            source.Remove<SaveLoadingState>();
        }
    }

private:
    static bool IsWhole(const SaveSnapshot& save) {
        return save.snapshot.types.types && !save.snapshot.world.entities.empty();
    }

    /// The selection gives a tie to the cloud. But the playing time stands still while the game is frozen, and what
    /// the player bought meanwhile is only in the local save.
    bool IsCopyOfLocal(const SaveSnapshot& save) const {
        for (auto [source, local] : localSaves) {
            if (local.data.playingTime == save.playingTime && local.data.date >= save.date) return true;
        }
        return false;
    }

    EntityFilter<With<CloudSaveComponent>, CloudSaveReadSuccessEvent> freshlyRead{this};
    EntityFilter<SaveDataComponent, LocalSaveComponent> localSaves{this};
    Injected<Engine> engine{this};
};

class CloudSaveWriteHandler final : public IRunSystem {
public:
    void Run() override {
        for (auto [request, save] : requests) {
            Log::Info("Remote write request handler");
            for (auto [entity, link] : opened) {
                if (!entity.Has<CloudSaveDeserializedState>()) {
                    Log::Warning("The saved game could not be read at the start, so it is left as it is");
                    continue;
                }
                const std::string bytes = VelmoraExtensions::Serialize(save.data);
                Log::Info("Write bytes: {}. Playing time: {}", bytes.size(), save.data.playingTime);
                if (bytes.size() > largestSave) {
                    // The next start would refuse it: the saved game keeps the last copy that fits.
                    Log::Error("The saved game is not written: {} bytes are more than the {} that a copy may hold",
                               bytes.size(), largestSave);
                    continue;
                }
                service->Write(link.savedGame, bytes, LogOutcome);
                entity.Set<CloudSaveClosedState>();
                entity.Remove<CloudSaveOpenedState>();
            }
        }
    }

private:
    static void LogOutcome(const Answer<>& answer) {
        if (answer.Failed()) return Log::Warning("Writing saved game data failed with error: {}", answer.error);
        Log::Info("Saved game data has been written successfully!");
    }

    EntityFilter<SaveDataComponent, RemoteSaveDataWriteRequestEvent> requests{this};
    OpenSaves opened{this};
    Injected<IGameServices> service{this};
};

class CloudSaveClosedHandler final : public IRunSystem {
public:
    void Run() override {
        for (const EntityHandle save : closed) {
            save.Remove<CloudSaveClosedState>();
            save.Remove<SaveLoadingState>();
            save.Set<CloudSaveOpenRequestEvent>();
        }
    }

private:
    EntityFilter<With<CloudSaveComponent>, CloudSaveClosedState> closed{this};
};

}  // namespace

void RegisterCloudSave(Catalog& catalog) {
    SystemRegistry& systems = catalog.systems;
    constexpr auto group = GameServicesSystemGroupType::CloudSave;
    systems.Add<CloudSaveInitSystem>(group);
    systems.Add<CloudSaveClosedHandler>(group);
    systems.Add<CloudSaveReadSystem>(group);
    systems.Add<CloudSaveOpeningTimeOutSystem>(group);
    systems.Add<CloudSaveDeserializeSystem>(group).UpdateAfter("CloudSaveReadSystem");
    systems.Add<CloudSaveOpenHandler>(group).Handler();
    systems.Add<CloudSaveDisableHandler>(group).Handler().UpdateAfter("CloudSaveOpenHandler");
    systems.Add<CloudSaveWriteHandler>(group).Handler();
    systems.Add<GameServicesInitSystem>(GameServicesSystemGroupType::Base);
    systems.Add<CloudSaveIOSOpenSystem>(IOSGameServicesSystemGroupType::CloudSave);
}

#pragma once

#include <memory>

#include "engine/ecs/component.h"
#include "engine/reflect/json.h"
#include "engine/services/saved_game.h"
#include "persistence/save/records.h"

// The earlier edition's save

struct VRKOldSavedElement {
    std::string key;
    std::string jsonString;
};
RECORD(VRKOldSavedElement, key, jsonString);

/// The list to import, for the init systems of the region world.
struct VRKOldSaveFoundedEvent {
    std::vector<VRKOldSavedElement> savedElements;
};
COMPONENT(VRKOldSaveFoundedEvent, Marks::EventComponent, savedElements);

/// The world holds what the earlier edition's save brought, so that a save of it that reached only the cloud, while
/// the flag in the store stayed set, brings nothing twice.
TAG(VRKOldSaveImportedState, Marks::None);

/// On a collection item: its place in that edition's list.
struct VRKBuildingCollectableIndexComponent {
    int index = 0;
};
COMPONENT(VRKBuildingCollectableIndexComponent, Marks::SharedDataComponent, index);

/// On an expansion: what that edition called it.
struct VRKExpansionTagComponent {
    std::string value;
};
COMPONENT(VRKExpansionTagComponent, Marks::SharedDataComponent, value);

// Snapshots and the local save

/// Pause and quit raise these two: snapshot and store within this very pass.
TAG(ForceSaveEvent, Marks::EventComponent);
TAG(ForceSnapshotEvent, Marks::EventComponent);
TAG(LoadEventComponent, Marks::EventComponent);
TAG(LoadLocalSaveEvent, Marks::EventComponent);
/// Store the newest snapshot; its text is made in the background.
TAG(SaveEventComponent, Marks::EventComponent);

/// The world at one moment. It never changes once it is on an entity.
struct SnapshotComponent {
    DateTime date;
    std::string gameVersion;
    SaveGame snapshot;
    double playingTime = 0;

    SaveSnapshot ToSaveSnapshot() const { return {date, snapshot, gameVersion, playingTime}; }
};
COMPONENT(SnapshotComponent, Marks::SharedDataComponent | Marks::UnSavableComponent, date, gameVersion, snapshot,
          playingTime);

/// Build a snapshot in the background.
TAG(SnapshotEventComponent, Marks::EventComponent);
TAG(WorldLoadedEventComponent, Marks::EventComponent);

/// On the newest snapshot's entity: the save that is about to be stored.
struct WorldSavedEventComponent {
    SaveSnapshot savedData;
};
COMPONENT(WorldSavedEventComponent, Marks::EventComponent | Marks::SharedDataComponent, savedData);

/// On an entity of its own, which is then destroyed: take a background snapshot without waiting for the timer.
TAG(ForceCreateSnapshotState, Marks::None);
TAG(LoadFlagComponent, Marks::None);
TAG(LockedSnapshotFlagComponent, Marks::None);
TAG(NewestSnapshotFlagComponent, Marks::None);
/// On the backend source: this run has downloaded and understood the user data, so the upload may replace it.
TAG(ReadyToSendState, Marks::None);
/// On a save source until it knows whether it has a save. No save is chosen while any entity has it.
TAG(SaveLoadingState, Marks::None);
TAG(LocalSaveComponent, Marks::None);
/// Its `TimerComponent` paces the local saves.
TAG(SaveCreatorComponent, Marks::None);

/// A save that a source has found, or one on its way to another world.
struct SaveDataComponent {
    SaveSnapshot data;
};
COMPONENT(SaveDataComponent, Marks::None, data);

/// Its `TimerComponent` paces the snapshots.
TAG(SnapshotCreatorComponent, Marks::None);
/// This save is chosen whatever its playing time.
TAG(TargetSaveComponent, Marks::None);

// How the device's store fares

/// On the one entity that hears of it, which the first write that fails makes.
TAG(SaveStoreNoticeComponent, Marks::UnSavableComponent);
/// Since the last write that succeeded, every write has failed. `full`: for want of room.
struct SaveStoreFailedState {
    bool full = false;
};
COMPONENT(SaveStoreFailedState, Marks::UnSavableComponent, full);
/// The player is yet to hear of it. The notice takes this away when it asks to open, so a failure is told once,
/// however many writes fail after it.
TAG(SaveStoreNoticeDueState, Marks::UnSavableComponent);

// The backend

/// No system acts on it: the save is uploaded at the start only.
TAG(BackendUploadSaveEvent, Marks::EventComponent);

/// With `EnabledState` once the player is logged in, with `DisabledState` when that failed.
struct BackendComponent {
    std::string playerId;
};
COMPONENT(BackendComponent, Marks::None, playerId);

/// The user-data key of the flag, "true" or "false", that makes the backend's save the one to play.
struct BackendMainKeyComponent {
    std::string key;
};
COMPONENT(BackendMainKeyComponent, Marks::None, key);

TAG(BackendSaveComponent, Marks::None);

// Saved games

struct CloudSaveComponent {
    /// Valid with `CloudSaveOpenedState`.
    SavedGame savedGame;
};
COMPONENT(CloudSaveComponent, Marks::SharedDataComponent, TRANSIENT(savedGame));

/// The name of the saved game or, on the backend source, the user-data key of the save.
struct SaveKeyComponent {
    std::string key;
};
COMPONENT(SaveKeyComponent, Marks::None, key);

/// Seconds between the sign-in and the first open, on a platform that needs them.
struct CloudSaveIOSDelayComponent {
    float currentValue = 0;
    float timer = 0;
};
COMPONENT(CloudSaveIOSDelayComponent, Marks::None, currentValue, timer);

/// A write has closed the saved game; the next pass opens it again.
TAG(CloudSaveClosedState, Marks::None);
TAG(CloudSaveDeserializeEvent, Marks::EventComponent);
/// This run has read and understood the saved game in time for the selection, so it may be written.
TAG(CloudSaveDeserializedState, Marks::None);
TAG(CloudSaveOpenRequestEvent, Marks::EventComponent);
TAG(CloudSaveOpenedState, Marks::None);
TAG(CloudSaveOpeningState, Marks::None);
TAG(CloudSaveReadEvent, Marks::None);
/// What was read, parsed once for every system that looks at it, and let go with the event. Null when the bytes are
/// not the binary form of a record.
struct CloudSaveReadSuccessEvent {
    std::shared_ptr<const Json> saved;
    /// Of the bytes read.
    std::size_t length = 0;
};
COMPONENT(CloudSaveReadSuccessEvent, Marks::EventComponent, TRANSIENT(saved), TRANSIENT(length));
TAG(CloudSaveReceivedEvent, Marks::None);
TAG(RemoteSaveDataWriteRequestEvent, Marks::EventComponent);
TAG(GameServicesComponent, Marks::None);

#pragma once

#include "engine/ecs/component.h"
#include "persistence/save/records.h"

// The earlier edition's save

TAG(VRKBuildingCollectableIndexComponent, Marks::SharedDataComponent);
TAG(VRKOldSaveFoundedEvent, Marks::EventComponent);
TAG(VRKExpansionTagComponent, Marks::SharedDataComponent);

// Snapshots and the local save

TAG(ForceSaveEvent, Marks::EventComponent);
TAG(ForceSnapshotEvent, Marks::EventComponent);
TAG(LoadEventComponent, Marks::EventComponent);
TAG(LoadLocalSaveEvent, Marks::EventComponent);
TAG(SaveEventComponent, Marks::EventComponent);
TAG(SnapshotComponent, Marks::SharedDataComponent | Marks::UnSavableComponent);
TAG(SnapshotEventComponent, Marks::EventComponent);
TAG(WorldLoadedEventComponent, Marks::EventComponent);
TAG(WorldSavedEventComponent, Marks::EventComponent | Marks::SharedDataComponent);
TAG(ForceCreateSnapshotState, Marks::None);
TAG(LoadFlagComponent, Marks::None);
TAG(LockedSnapshotFlagComponent, Marks::None);
TAG(NewestSnapshotFlagComponent, Marks::None);
TAG(ReadyToSendState, Marks::None);
TAG(SaveLoadingState, Marks::None);
TAG(LocalSaveComponent, Marks::None);
TAG(SaveCreatorComponent, Marks::None);

/// A save that a source has found, or one on its way to another world.
struct SaveDataComponent {
    SaveSnapshot data;
};
COMPONENT(SaveDataComponent, Marks::None, data);

TAG(SnapshotCreatorComponent, Marks::None);
TAG(TargetSaveComponent, Marks::None);

// The backend

TAG(BackendUploadSaveEvent, Marks::EventComponent);
TAG(BackendComponent, Marks::None);
TAG(BackendMainKeyComponent, Marks::None);
TAG(BackendSaveComponent, Marks::None);

// Saved games

TAG(CloudSaveClosedState, Marks::None);
TAG(CloudSaveComponent, Marks::SharedDataComponent);
TAG(CloudSaveDeserializeEvent, Marks::EventComponent);
TAG(CloudSaveDeserializedState, Marks::None);
TAG(CloudSaveIOSDelayComponent, Marks::None);
TAG(CloudSaveOpenRequestEvent, Marks::EventComponent);
TAG(CloudSaveOpenedState, Marks::None);
TAG(CloudSaveOpeningState, Marks::None);
TAG(CloudSaveReadEvent, Marks::None);
TAG(CloudSaveReadSuccessEvent, Marks::EventComponent);
TAG(CloudSaveReceivedEvent, Marks::None);
TAG(RemoteSaveDataWriteRequestEvent, Marks::EventComponent);
TAG(SaveKeyComponent, Marks::None);
TAG(GameServicesComponent, Marks::None);

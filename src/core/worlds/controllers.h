#pragma once

#include <memory>
#include <vector>

#include "core/worlds/system_groups.h"
#include "engine/ecs/pipeline.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/signal.h"
#include "entities/preset.h"

class AudioController;
class CameraMovementController;
class DataContainer;
class GameScene;
class GlobalController;
class RegionController;
class UISystem;

/// Owns one entity world and runs its pipelines on the engine's ticks.
class BaseStartup : public Behaviour {
    BEHAVIOUR(BaseStartup, Behaviour);

    /// Null before the scene starts and after teardown.
    EntityWorld* World() const { return WorldIsAlive() ? world.get() : nullptr; }
    bool WorldIsAlive() const { return world && world->IsAlive(); }
    /// Whether the systems have been initialised and passes run.
    bool SystemsAreRunning() const { return isRunning; }

    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDisable() override;

protected:
    virtual void CreateWorld();
    virtual void CreateSystems();
    virtual void InjectSystems();
    virtual void InitSystems();
    virtual std::string_view ControllerName() const = 0;

private:
    void RunExtraPass();

    /// Kept after teardown, because handles all over the scene still point to it.
    std::unique_ptr<EntityWorld> world;
    bool isRunning = false;

protected:
    std::unique_ptr<SystemsPipeline> fixedUpdateSystems;
    std::unique_ptr<SystemsPipeline> updateSystems;
    std::unique_ptr<SystemsPipeline> lateUpdateSystems;
    std::unique_ptr<SystemsPipeline> pausableUpdateSystems;
};

/// Fills its world's "UPDATE" pipeline with the systems of its groups, and the world with the entities of its presets.
class WorldControllerBase : public BaseStartup {
    BEHAVIOUR(WorldControllerBase, BaseStartup, gameScene, uiSystem, cameraMovement, audioController, presetsContainer,
              dataContainer, activateOnStart);

    /// Builds the systems and the preset entities at once. With `activateOnStart` it initialises them a frame later.
    void StartWorldCreating();
    /// Raises `OnWorldCreated`, then initialises the systems. Refused when building them has failed.
    void InitMainSystems();

    /// In running order. Empty until the systems are built.
    const std::vector<SystemGroup>& Groups() const { return groups; }

    void Start() override;

    Signal<> OnWorldCreated;

    Ref<GameScene> gameScene;
    Ref<UISystem> uiSystem;
    Ref<CameraMovementController> cameraMovement;
    Ref<AudioController> audioController;
    const EntitiesPresetsContainer* presetsContainer = nullptr;
    const DataContainer* dataContainer = nullptr;
    bool activateOnStart = false;

protected:
    void CreateSystems() override;
    void InjectSystems() override;
    virtual GroupEnumerations IncludedSystemGroups() const = 0;

private:
    Routine WorldCreating();
    void CreateEntityPresets();

    std::vector<SystemGroup> groups;
    bool created = false;
};

/// The world that chooses a save, shows the loading screen and talks to the remote services.
class GlobalController final : public WorldControllerBase {
    BEHAVIOUR(GlobalController, WorldControllerBase, regionController);

    /// After the region world, so that the save which that posts on pause or quit is sent in the same notice.
    static constexpr int executionOrder = 1;

    Ref<RegionController> regionController;

private:
    void InjectSystems() override;
    GroupEnumerations IncludedSystemGroups() const override;
    std::string_view ControllerName() const override { return TypeName<GlobalController>(); }
};

/// The world that plays the game.
class RegionController final : public WorldControllerBase {
    BEHAVIOUR(RegionController, WorldControllerBase, globalController);

    Ref<GlobalController> globalController;

private:
    void InjectSystems() override;
    GroupEnumerations IncludedSystemGroups() const override;
    std::string_view ControllerName() const override { return TypeName<RegionController>(); }
};

namespace EntityPresetsCreator {

/// Throws for a preset with an empty entry.
void CheckPresets(const PresetList& presets);
/// One entity per preset, in order. Throws on reaching a preset without components.
void CreateAllEntityPresets(EntityWorld& world, const PresetList& presets);

}  // namespace EntityPresetsCreator

namespace OneFrameComponentsCreator {

/// Appends the removal of every event type, in registry order.
void SetOneFrameComponentsToSystems(SystemsPipeline& pipeline);

}  // namespace OneFrameComponentsCreator

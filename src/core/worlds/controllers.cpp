/*
 * Builds an entity world with its pipelines and runs it on the engine's ticks. `Start` makes the
 * world; `WorldCreating` then builds the systems, resolves their injections and creates the preset
 * entities. Initialising comes last, either a frame later through `activateOnStart` or when
 * `InitMainSystems` is called. Only then is `isRunning` set, and until then, as after `OnDisable`,
 * the ticks do nothing. The two controllers differ in the system groups they list and in the
 * reference to each other that they provide.
 */
#include "core/worlds/controllers.h"

#include "core/catalog.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/services/device.h"
#include "entities/operations.h"

namespace {

// The order of the template arguments is the order of the list.
template <class... Enumerations>
GroupEnumerations ListGroups() {
    return {&TypeOf<Enumerations>()...};
}

}  // namespace

void RegisterWorlds(Catalog& catalog) {
    catalog.AddBehaviour<GlobalController>();
    catalog.AddBehaviour<RegionController>();
    catalog.AddAssetFolder<EntityPreset>("presets");
    catalog.AddAsset<EntitiesPresetsContainer>();
}

void BaseStartup::FixedUpdate() {
    // The pipeline pointer is null before the systems are built and again after `OnDisable`, so
    // the flag has to be tested first.
    if (isRunning) fixedUpdateSystems->Run();
}

void BaseStartup::Update() {
    if (isRunning) updateSystems->Run();
}

void BaseStartup::LateUpdate() {
    if (isRunning) lateUpdateSystems->Run();
}

void BaseStartup::OnApplicationPause(bool /*paused*/) {
    if (isRunning) Log::Info("Pause in pausable systems {}", ControllerName());
    // Runs on leaving and on returning alike, so that events set by the same notice are handled at
    // once and do not wait for the next frame. Before initialisation it does nothing, as each tick
    // tests `isRunning` itself.
    RunExtraPass();
}

void BaseStartup::OnApplicationQuit() {
    RunExtraPass();
}

void BaseStartup::RunExtraPass() {
    FixedUpdate();
    Update();
    LateUpdate();
}

void BaseStartup::OnDisable() {
    // Cleared before the pipelines go, so a later tick or notice stops at the flag and does not
    // reach a null pointer.
    isRunning = false;
    fixedUpdateSystems.reset();
    updateSystems.reset();
    lateUpdateSystems.reset();
    if (world) world->Destroy();
}

void BaseStartup::CreateWorld() {
    world = std::make_unique<EntityWorld>();
}

void BaseStartup::CreateSystems() {
    // `updateSystems` stands for all the pipelines here: once it is set, a second build is
    // refused, and so is a build after teardown.
    Require(WorldIsAlive() && !updateSystems, "{} can build its systems only once", ControllerName());
    const auto pipeline = [this](const char* name) {
        return std::make_unique<SystemsPipeline>(*world, name, &GetEngine().services);
    };
    fixedUpdateSystems = pipeline("FIXED UPDATE");
    updateSystems = pipeline("UPDATE");
    lateUpdateSystems = pipeline("LATE UPDATE");
    pausableUpdateSystems = pipeline("PAUSE UPDATE");
}

void BaseStartup::InjectSystems() {
    for (const auto* pipeline : {&fixedUpdateSystems, &updateSystems, &lateUpdateSystems, &pausableUpdateSystems}) {
        (*pipeline)->ResolveInjections();
    }
}

void BaseStartup::InitSystems() {
    Require(WorldIsAlive(), "{} has been torn down", ControllerName());
    Log::Info("Init system in controller {}", ControllerName());
    for (const auto* pipeline : {&fixedUpdateSystems, &updateSystems, &lateUpdateSystems, &pausableUpdateSystems}) {
        (*pipeline)->Init();
    }
    // Set after the last pipeline, so if an `Init` throws, no pass runs.
    isRunning = true;
}

void WorldControllerBase::Start() {
    CreateWorld();
    if (activateOnStart) StartWorldCreating();
}

void WorldControllerBase::StartWorldCreating() {
    StartRoutine(WorldCreating());
}

Routine WorldControllerBase::WorldCreating() {
    CreateSystems();
    InjectSystems();
    CreateEntityPresets();
    // Reached only if the three steps above did not throw, which is what `InitMainSystems` relies
    // on.
    created = true;
    co_await NextFrame();
    if (activateOnStart) InitSystems();
}

void WorldControllerBase::InitMainSystems() {
    // A half-built world must never run: it would save itself over the player's game.
    Require(created, "The world of {} has not been created", ControllerName());
    // Raised first, so listeners find the preset entities in place and can still act before any
    // init system runs.
    OnWorldCreated();
    InitSystems();
}

void WorldControllerBase::CreateSystems() {
    BaseStartup::CreateSystems();
    const auto& registry = GetEngine().services.Get<const SystemRegistry>();
    groups = SystemGroupsCreator::UpdateExecutionOrder(
        SystemGroupsCreator::GetSystemGroups(IncludedSystemGroups(), registry));
    // The outer loop goes over the kinds of system and the inner one over the groups. With groups
    // A and B the pipeline gets the init systems of A and B, then the run systems of A and B, then
    // the handler runs, then the handlers. A handler of the first group therefore runs after a
    // plain run system of the last.
    for (const auto addList : {&SystemGroup::AddInitSystem, &SystemGroup::AddRunSystem,
                               &SystemGroup::AddHandlerRunSystem, &SystemGroup::AddHandlerSystem}) {
        for (const SystemGroup& group : groups) (group.*addList)(*updateSystems);
    }
    // Has to be the last addition: events then live through the whole pass, and a system added
    // after this would find them gone.
    OneFrameComponentsCreator::SetOneFrameComponentsToSystems(*updateSystems);
}

void WorldControllerBase::InjectSystems() {
    // Each refuses an empty reference, which stops the world's creation.
    updateSystems->Provide(presetsContainer);
    updateSystems->Provide(gameScene.Get());
    updateSystems->Provide(uiSystem.Get());
    updateSystems->Provide(cameraMovement.Get());
    updateSystems->Provide(dataContainer);
    updateSystems->Provide(audioController.Get());
    // Comes last because it resolves the injections, which need everything provided above. The
    // overrides in the two controllers keep to the same order.
    BaseStartup::InjectSystems();
}

void WorldControllerBase::CreateEntityPresets() {
    EntityPresetsCreator::CreateAllEntityPresets(*World(), presetsContainer->GetAllAutoInitEntityPresets());
}

void GlobalController::InjectSystems() {
    updateSystems->Provide(regionController.Get());
    WorldControllerBase::InjectSystems();
}

GroupEnumerations GlobalController::IncludedSystemGroups() const {
    return ListGroups<GlobalSystemGroupType, AnalyticServiceSystemGroupType, GameServicesSystemGroupType,
                      DeviceLoadSystemGroupsType, UIBaseSystemGroupType, LastSystemGroupsType>();
}

void RegionController::InjectSystems() {
    updateSystems->Provide(globalController.Get());
    WorldControllerBase::InjectSystems();
}

GroupEnumerations RegionController::IncludedSystemGroups() const {
    GroupEnumerations groups =
        ListGroups<EngineSystemGroupType, AudioSystemGroupType, AnalyticsSystemGroupType, ServiceSystemGroupType,
                   AnalyticServiceSystemGroupType, SystemsGroupsType, CommunitySystemGroupType, SavingSystemGroupsType,
                   RemoteSaveSystemGroupsType, DeviceSaveSystemGroupsType, LoadingSystemGroupsType,
                   SaveLoadAdapterSystemGroupType, UISystemGroupType, UIBaseSystemGroupType, LastSystemGroupsType>();
    // The developer overlay's systems come first, so that the whole pass sees the time away that they fake.
    if (GetEngine().services.Get<const Device>().developerMode)
        groups.insert(groups.begin(), &TypeOf<EditorUISystem>());
    return groups;
}

void EntityPresetsCreator::CheckPresets(const PresetList& presets) {
    for (const EntityPreset* preset : presets) {
        int number = 0;
        for (const ComponentValue& value : preset->Components()) {
            Require(static_cast<bool>(value),
                    "[ENTITY PRESET] Your entity {} has a null reference component with number {}", preset->name,
                    ++number);
        }
    }
}

void EntityPresetsCreator::CreateAllEntityPresets(EntityWorld& world, const PresetList& presets) {
    // All presets are checked for empty entries before the first entity is made. A preset without
    // components is noticed only at its turn, when the entities of those before it already exist.
    CheckPresets(presets);
    Log::Info("[ECS] AutoInitPresets amount: {}", presets.size());
    for (const EntityPreset* preset : presets) {
        const ComponentList components = preset->Components();
        Require(!components.empty(), "[PRESET] {} don't have any components", preset->name);
        AddComponents(world.CreateEntity(), components);
    }
}

void OneFrameComponentsCreator::SetOneFrameComponentsToSystems(SystemsPipeline& pipeline) {
    for (const ComponentTypeEntry& entry : ComponentTypeRegistry::Entries()) {
        if (entry.type->marks.Has(Marks::EventComponent)) OneFrame(pipeline, *entry.type);
    }
}

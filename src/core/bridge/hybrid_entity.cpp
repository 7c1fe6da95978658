/*
 * Ties scene objects to entities. A bridge binds when it wakes, is enabled or hears that the world
 * was created; then the wrappers on its object, and if asked on the direct children, add their
 * components. Disabling the bridge destroys the entity. A wrapper that is enabled or disabled on
 * its own adds or removes its component through the same bridge, going by the bridge's handle and
 * its own `connected` flag.
 */
#include "core/bridge/hybrid_entity.h"

#include "core/catalog.h"
#include "core/worlds/controllers.h"
#include "engine/scene/scene.h"
#include "entities/operations.h"

namespace {

/// The systems follow a path without asking whether there is one.
void CheckPaths(const Assets& /*assets*/, const Scene& scene) {
    for (const SplineComponentWrapper* path : scene.Root().GetBehavioursInChildren<SplineComponentWrapper>()) {
        if (!path->value.spline) path->object.FailData("a path wrapper needs a spline");
    }
}

}  // namespace

void RegisterBridge(Catalog& catalog) {
    catalog.AddBehaviour<HybridEntity>();
    catalog.AddBehaviour<ViewComponentWrapper>();
    catalog.AddBehaviour<SplineComponentWrapper>();
    catalog.dataChecks.push_back(CheckPaths);
}

bool HybridEntity::worldIsAlive() const {
    return worldController && worldController->WorldIsAlive();
}

void HybridEntity::AttachToEntity(EntityHandle parentEntity) {
    Require(entityValue.IsNull(), "{} is already attached to an entity", object.Name());
    // Unlike CreateEntity, this neither links the object to the entity nor marks it as new.
    entityValue = parentEntity;
    FillEntityWithComponents();
}

BaseStartup* HybridEntity::GetStartup() const {
    return object.GetBehaviourInParents<BaseStartup>();
}

void HybridEntity::Awake() {
    if (worldController) return worldController->OnWorldCreated.Subscribe(*this, [this] { CreateAndFillEntity(); });
    FindWorldController();
    CreateAndFillEntity();
}

void HybridEntity::OnEnable() {
    if (worldIsAlive()) CreateAndFillEntity();
}

EntityHandle HybridEntity::CreateEntity() {
    EntityWorld* world = WorldToBindIn();
    if (!world) return EntityHandle::Null;
    return LinkToObject(entityPreset ? ::CreateEntity(*world, *entityPreset) : world->CreateEntity());
}

void HybridEntity::AddComponentsFromSceneObject(SceneObject& holder) {
    for (const auto& behaviour : holder.Behaviours()) {
        auto* wrapper = dynamic_cast<BaseComponentWrapper*>(behaviour.get());
        // A disabled wrapper is passed over here and adds itself in OnEnable.
        if (wrapper && wrapper->Enabled()) wrapper->AddToEntity(entityValue);
    }
}

void HybridEntity::DestroyEntity() {
    if (worldIsAlive() && entityIsAlive()) entityValue.Destroy();
    // Cleared even when the entity or its world is already gone, so that the next OnEnable can
    // bind again.
    entityValue = EntityHandle::Null;
}

EntityWorld* HybridEntity::WorldToBindIn() const {
    return worldIsAlive() && entityValue.IsNull() ? worldController->World() : nullptr;
}

EntityHandle HybridEntity::LinkToObject(EntityHandle target) const {
    target.Set(EntityObjectComponent{&object});
    target.Set<NewHybridEntityEvent>();
    return target;
}

void HybridEntity::FindWorldController() {
    worldController = object.GetScene().FindBehaviour<WorldControllerBase>();
}

void HybridEntity::CreateAndFillEntity() {
    if (!entityValue.IsNull() || !object.ActiveInHierarchy()) return;
    // The handle is stored before the filling, because MarkAsUpdated reads it back from the bridge
    // and would mark nothing while it is null.
    entityValue = CreateEntity();
    if (!entityValue.IsNull()) FillEntityWithComponents();
}

void HybridEntity::FillEntityWithComponents() {
    AddComponentsFromSceneObject(object);
    if (checkChildrenForComponents) AddComponentsFromChildren();
}

void HybridEntity::AddComponentsFromChildren() {
    for (const auto& child : object.Children()) AddComponentsFromSceneObject(*child);
}

void BaseComponentWrapper::MarkAsUpdated() {
    if (componentExists()) AddUpdatedComponent(hybridEntity().entity());
}

void BaseComponentWrapper::OnEnable() {
    const HybridEntity& bridge = hybridEntity();
    // If the bridge has already added this component, `connected` is true and nothing is done; if
    // there is no entity yet, the bridge adds it when it binds.
    if (bridge.worldIsAlive() && bridge.entityIsAlive() && !connected) AddToEntity(bridge.entity());
}

void BaseComponentWrapper::OnDisable() {
    if (componentExists()) RemoveFromEntity(hybridEntity().entity());
}

HybridEntity& BaseComponentWrapper::hybridEntity() {
    if (!hybridEntityValue) hybridEntityValue = object.GetBehaviour<HybridEntity>();
    // The parent is as far as the search goes, matching AddComponentsFromChildren, which takes
    // direct children only.
    if (!hybridEntityValue && object.Parent()) hybridEntityValue = object.Parent()->GetBehaviour<HybridEntity>();
    Require(static_cast<bool>(hybridEntityValue), "There is no any HybridEntity!");
    return *hybridEntityValue;
}

bool BaseComponentWrapper::componentExists() {
    const HybridEntity& bridge = hybridEntity();
    // `connected` alone is not enough: DestroyEntity leaves it set.
    return bridge.worldIsAlive() && bridge.entityIsAlive() && connected;
}

#pragma once

#include "core/components.h"
#include "engine/ecs/system.h"
#include "engine/scene/scene_object.h"
#include "entities/identifiers.h"

class BaseStartup;
class WorldControllerBase;

/// Gives its scene object an entity for as long as the object is active. The entity is made from `entityPreset` and
/// the object's component wrappers, as soon as the world is ready; that may be in the middle of a system's loop.
class HybridEntity : public Behaviour {
    BEHAVIOUR(HybridEntity, Behaviour, checkChildrenForComponents, entityPreset, worldController);

    /// Null while unbound. Stale when something else has destroyed the entity.
    EntityHandle entity() const { return entityValue; }
    bool worldIsAlive() const;
    bool entityIsAlive() const { return entityValue.IsValid(); }

    /// Binds to an existing entity and adds only the wrappers' components. Throws when already bound.
    virtual void AttachToEntity(EntityHandle parentEntity);
    virtual BaseStartup* GetStartup() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { DestroyEntity(); }

    /// Also take the wrappers of the direct children.
    bool checkChildrenForComponents = false;
    const EntityPreset* entityPreset = nullptr;
    /// When not set, the first controller of the scene.
    Ref<WorldControllerBase> worldController;

protected:
    /// The null handle when there is no world or the bridge is bound. The wrappers' components are added afterwards.
    virtual EntityHandle CreateEntity();
    virtual void AddComponentsFromSceneObject(SceneObject& holder);
    virtual void DestroyEntity();

    /// The world to bind in, or null when there is none or the bridge is bound already.
    EntityWorld* WorldToBindIn() const;
    EntityHandle LinkToObject(EntityHandle target) const;

    EntityHandle entityValue;

private:
    void FindWorldController();
    void CreateAndFillEntity();
    void FillEntityWithComponents();
    void AddComponentsFromChildren();
};

/// Takes over the first entity of the filter `T` that has the preset's identifiers, in place of making one.
template <class T>
class FilteredHybridEntity : public HybridEntity {
    BEHAVIOUR(FilteredHybridEntity, HybridEntity);

protected:
    EntityHandle CreateEntity() override {
        EntityWorld* world = WorldToBindIn();
        if (!world || !entityPreset) return EntityHandle::Null;
        for (const EntityHandle candidate : T(*world).Entities()) {
            if (EqualsByMainAndAdditionalIdentifiers(candidate, *entityPreset)) return LinkToObject(candidate);
        }
        return EntityHandle::Null;
    }
};

/// Keeps one component on the entity of the bridge on its own object or its parent, for as long as it is enabled.
class BaseComponentWrapper : public Behaviour {
    BEHAVIOUR(BaseComponentWrapper, Behaviour);

    virtual void AddToEntity(EntityHandle entity) = 0;
    virtual void RemoveFromEntity(EntityHandle entity) = 0;
    void MarkAsUpdated();

    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void AddUpdatedComponent(EntityHandle entity) = 0;

    /// Throws when there is none.
    HybridEntity& hybridEntity();
    bool componentExists();

    bool connected = false;

private:
    Ref<HybridEntity> hybridEntityValue;
};

/// A component that can take its references to the scene from another, keeping its other fields.
template <class T>
concept ICanCopyData = requires(T component, const T& other) {
    component.Copy(other);
};

/// The way for scene data to put references to scene objects into a component, which presets cannot hold.
template <ICanCopyData T>
class ComponentWrapper : public BaseComponentWrapper {
    BEHAVIOUR(ComponentWrapper, BaseComponentWrapper, value);

    void AddToEntity(EntityHandle entity) override {
        entity.GetOrAdd<T>().Copy(value);
        connected = true;
        MarkAsUpdated();
    }

    void RemoveFromEntity(EntityHandle entity) override {
        entity.Remove<T>();
        connected = false;
    }

    T value;

protected:
    void AddUpdatedComponent(EntityHandle entity) override { entity.GetOrAdd<Updated<T>>(); }
};

class ViewComponentWrapper final : public ComponentWrapper<ViewComponent> {
    BEHAVIOUR(ViewComponentWrapper, ComponentWrapper<ViewComponent>);
};

class SplineComponentWrapper final : public ComponentWrapper<SplineComponent> {
    BEHAVIOUR(SplineComponentWrapper, ComponentWrapper<SplineComponent>);
};

#pragma once

// Operations on entities by run-time type, for entities that are made or changed from data.
// Systems that know their types use the handle directly.

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ecs/system.h"
#include "entities/components.h"

class EntityPreset;
class SystemsPipeline;

inline namespace EcsExtensions {

/// Adds or overwrites the component of the value's type. Unless that is an event or shared data, its transient fields
/// come out empty. Does nothing for an empty value, a generic component or the null handle.
void AddComponent(EntityHandle entity, const ComponentValue& component);
void AddComponents(EntityHandle entity, const ComponentList& components);

/// Removes the component of the value's type. Does nothing for the null handle; throws for an empty value.
void UnsetComponent(EntityHandle entity, const ComponentValue& component);

/// `AddComponent` for a known type. Despite its name it sets a component.
template <IComponent T>
void GetComponents(EntityHandle entity, const T& component) {
    AddComponent(entity, component);
}

template <IComponent T>
void UnsetComponents(EntityHandle entity, const T& component) {
    UnsetComponent(entity, component);
}

/// An independent copy whose transient fields are empty.
ComponentValue DeepCopy(ComponentValue value);

template <IComponent T>
T DeepCopy(const T& value) {
    return *DeepCopy(ComponentValue(value)).As<T>();
}

void OneFrame(SystemsPipeline& systems, const ComponentType& type);

/// Copies of the components of every entity slot in order, but for entities that are unsavable or about to be
/// destroyed. A free slot gives an empty list. The copies are the caller's own, to read on any thread.
std::vector<ComponentList> GetEntitiesSnapshot(EntityWorld& world);

/// A new entity with the preset's components.
EntityHandle CreateEntity(EntityWorld& world, const EntityPreset& preset);

}  // namespace EcsExtensions

inline namespace EcsWorldExtensions {

/// An entity to carry events that concern no other. It lives until the end of the pass that sees it.
EntityHandle NewEventEntity(EntityWorld& world);

}  // namespace EcsWorldExtensions

inline namespace EcsFilterExtensions {

/// The filter's first entity, or the null handle.
template <class... Terms>
EntityHandle FindEntity(const EntityFilter<Terms...>& filter) {
    return filter.Empty() ? EntityHandle::Null : filter.Entity(0);
}

}  // namespace EcsFilterExtensions

inline namespace EntityExtensions {

/// Copies of the entity's components, in its order.
ComponentList GetComponents(EntityHandle entity);

/// A line of JSON with type names for each component.
std::string GetComponentsLog(EntityHandle entity);

}  // namespace EntityExtensions

/// A failure whose message shows everything that the entity holds.
class ECSEntityException : public std::runtime_error {
public:
    explicit ECSEntityException(EntityHandle entity) : std::runtime_error(GetComponentsLog(entity)) {}
};

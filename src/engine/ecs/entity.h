#pragma once

#include <cstdint>
#include <span>
#include <utility>

#include "engine/ecs/component.h"

class EntityWorld;

/// Names an entity. Every operation but `IsNull` and `IsValid` throws on a null handle or one whose entity is gone.
/// Include world.h to use the component operations; this header is enough to hold a handle.
class EntityHandle {
public:
    static const EntityHandle Null;

    constexpr EntityHandle() = default;
    constexpr EntityHandle(EntityWorld* world, int id, std::uint16_t generation)
        : world(world), id(id), generation(generation) {}

    bool IsNull() const { return *this == EntityHandle(); }
    /// Whether the entity exists.
    bool IsValid() const;

    int Id() const { return id; }
    std::uint16_t Generation() const { return generation; }
    EntityWorld& World() const;

    template <IComponent T>
    bool Has() const;
    /// Throws when the entity has no `T`.
    template <IComponent T>
    T& Get() const;
    /// Null when the entity has no `T`.
    template <IComponent T>
    T* TryGet() const;
    /// Adds a default `T` when the entity has none.
    template <IComponent T>
    T& GetOrAdd() const;
    /// Adds or overwrites.
    template <IComponent T>
    T& Set(T value = {}) const;
    /// Does nothing to an entity without a `T`. An entity left with no component is destroyed.
    template <IComponent T>
    void Remove() const;

    bool Has(const ComponentType& type) const;
    /// The record of a component that the entity has; null for a tag.
    void* Get(const ComponentType& type) const;
    void* GetOrAdd(const ComponentType& type) const;
    void Remove(const ComponentType& type) const;

    /// In the order in which they were added, except that a removal moves the last into the gap.
    /// The span is good until the entity's components change.
    std::span<const ComponentType* const> ComponentTypes() const;
    ComponentList CopyComponentValues() const;

    void Destroy() const;

    constexpr bool operator==(const EntityHandle& other) const {
        return id == other.id && generation == other.generation;
    }

private:
    EntityWorld* world = nullptr;
    int id = 0;
    std::uint16_t generation = 0;
};

inline constexpr EntityHandle EntityHandle::Null{};

template <>
struct Reflect<EntityHandle> : reflect::Plain<EntityHandle, TypeKind::Opaque> {};

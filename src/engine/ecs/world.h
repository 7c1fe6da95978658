#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/ecs/entity.h"
#include "engine/ecs/pool.h"

/// Room made in advance. A world grows past these on demand.
struct EntityWorldConfig {
    std::size_t entities = 1024;
    std::size_t filters = 1024;
    std::size_t componentsPerEntity = 8;
    std::size_t entitiesPerFilter = 16;
};

/// Their sum is the number of slots handed out so far.
struct EntityWorldStats {
    int activeEntities = 0;
    int reservedEntities = 0;
};

/// Entities and their components. Main thread only. It must outlive the use of its handles.
class EntityWorld {
public:
    using Types = std::span<const ComponentType* const>;

    explicit EntityWorld(EntityWorldConfig config = {});
    EntityWorld(const EntityWorld&) = delete;
    ~EntityWorld();

    /// An entity without components, in the most recently freed slot or else in a new one.
    EntityHandle CreateEntity();

    /// The one filter for that set of types. A new filter starts with the matching entities in slot order.
    Filter& FindOrCreateFilter(Types included, Types excluded = {});
    Filter& FindOrCreateFilter(const ComponentType& type);

    /// Destroys every entity. The world then refuses new ones.
    void Destroy();
    bool IsAlive() const { return alive; }

    /// Every entity, in slot order.
    std::vector<EntityHandle> Entities();
    EntityWorldStats Stats() const;
    std::uint16_t SlotGeneration(int id) const;
    /// How many entities have not been given their first component yet.
    int EmptyEntityCount() const { return emptyEntities; }

    const ComponentPool& Pool(const ComponentType& type) const { return pools[type.id]; }

    bool Exists(int id, std::uint16_t generation) const {
        const auto index = static_cast<std::size_t>(id);
        return index < slots.size() && slots[index].generation == generation && slots[index].used;
    }

private:
    friend class EntityHandle;

    struct Slot {
        std::vector<const ComponentType*> components;
        std::uint16_t generation = 1;
        bool used = false;
    };

    void Add(int id, const ComponentType& type);
    void Remove(int id, const ComponentType& type);
    void DestroyEntity(int id);
    void RefreshFilters(int id, const ComponentType& type);

    [[noreturn]] static void FailInvalid(EntityHandle entity);
    [[noreturn]] static void FailMissing(EntityHandle entity, const ComponentType& type);

    EntityWorldConfig config;
    std::vector<Slot> slots;
    std::vector<int> freeSlots;
    std::vector<ComponentPool> pools;
    std::vector<std::unique_ptr<Filter>> filters;
    int emptyEntities = 0;
    bool alive = true;
};

inline bool EntityHandle::IsValid() const {
    return world && world->Exists(id, generation);
}

inline EntityWorld& EntityHandle::World() const {
    if (!IsValid()) [[unlikely]]
        EntityWorld::FailInvalid(*this);
    return *world;
}

template <IComponent T>
bool EntityHandle::Has() const {
    return Has(componentType<T>);
}

template <IComponent T>
T& EntityHandle::Get() const {
    void* record = Get(componentType<T>);
    if constexpr (std::is_empty_v<T>) return sharedTag<T>;
    return *static_cast<T*>(record);
}

template <IComponent T>
T* EntityHandle::TryGet() const {
    return Has<T>() ? &world->Pool(componentType<T>).template At<T>(id) : nullptr;
}

template <IComponent T>
T& EntityHandle::GetOrAdd() const {
    void* record = GetOrAdd(componentType<T>);
    if constexpr (std::is_empty_v<T>) return sharedTag<T>;
    return *static_cast<T*>(record);
}

template <IComponent T>
T& EntityHandle::Set(T value) const {
    return GetOrAdd<T>() = std::move(value);
}

template <IComponent T>
void EntityHandle::Remove() const {
    Remove(componentType<T>);
}

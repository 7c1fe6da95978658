/*
 * Keeps entities in reusable slots, their components in one pool per type, and the filters up to
 * date with both. A handle is checked against its slot's generation before its operation goes on
 * to `Add`, `Remove` or `DestroyEntity`. These change the pools first and then call
 * `RefreshFilters`, because a filter decides by asking the pools. `emptyEntities` rises on
 * creation and falls with the first component, or on destruction while still empty.
 */
#include "engine/ecs/world.h"

#include <algorithm>
#include <limits>

#include "engine/base/errors.h"
#include "engine/ecs/filter.h"

namespace {

/// Filters are told apart by their sets of types, however those were listed.
std::vector<const ComponentPool*> SortedPools(const EntityWorld& world, EntityWorld::Types types) {
    // Pool addresses serve as the key, so {A, B} and {B, A, B} give the same list.
    std::vector<const ComponentPool*> pools;
    for (const ComponentType* type : types) pools.push_back(&world.Pool(*type));
    std::sort(pools.begin(), pools.end());
    pools.erase(std::unique(pools.begin(), pools.end()), pools.end());
    return pools;
}

}  // namespace

EntityWorld::EntityWorld(EntityWorldConfig config) : config(config) {
    slots.reserve(config.entities);
    freeSlots.reserve(config.entities);
    filters.reserve(config.filters);
    pools.reserve(ComponentType::All().size());
    // Look-ups use `pools[type.id]`, so the order of `All()` has to match the ids. Filters keep
    // pointers to these pools, so the vector must not grow later.
    for (const ComponentType* type : ComponentType::All()) pools.emplace_back(*type);
}

// Defined here because destroying the `unique_ptr`s needs the complete `Filter`.
EntityWorld::~EntityWorld() = default;

EntityHandle EntityWorld::CreateEntity() {
    Require(alive, "The world has been destroyed");
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<int>(slots.size()));
        slots.emplace_back().components.reserve(config.componentsPerEntity);
    }
    const int id = freeSlots.back();
    freeSlots.pop_back();
    slots[id].used = true;
    ++emptyEntities;
    return {this, id, slots[id].generation};
}

Filter& EntityWorld::FindOrCreateFilter(Types included, Types excluded) {
    // Besides giving the search below a pool to start from, this keeps unused slots out: with
    // nothing to include they could match.
    Require(!included.empty(), "A filter must include a component type");
    auto includedPools = SortedPools(*this, included);
    auto excludedPools = SortedPools(*this, excluded);
    // An equal filter includes the first pool too, so it is registered there and no other list
    // need be searched.
    for (Filter* filter : includedPools[0]->filters) {
        if (filter->included == includedPools && filter->excluded == excludedPools) return *filter;
    }

    // Plain `new`, since the constructor is private and `std::make_unique` could not call it.
    Filter& filter = *filters.emplace_back(new Filter(*this, std::move(includedPools), std::move(excludedPools)));
    filter.members.reserve(config.entitiesPerFilter);
    for (const auto* watched : {&filter.included, &filter.excluded}) {
        for (const ComponentPool* pool : *watched) pools[pool->type->id].filters.push_back(&filter);
    }
    for (int id = 0; id < std::ssize(slots); ++id) filter.Refresh(id, slots[id].generation);
    return filter;
}

Filter& EntityWorld::FindOrCreateFilter(const ComponentType& type) {
    const ComponentType* const included[] = {&type};
    return FindOrCreateFilter(included);
}

void EntityWorld::Destroy() {
    for (auto id = static_cast<int>(slots.size()); id-- > 0;) {
        if (slots[id].used) DestroyEntity(id);
    }
    alive = false;
}

std::vector<EntityHandle> EntityWorld::Entities() {
    std::vector<EntityHandle> entities;
    for (int id = 0; id < std::ssize(slots); ++id) {
        if (slots[id].used) entities.emplace_back(this, id, slots[id].generation);
    }
    return entities;
}

EntityWorldStats EntityWorld::Stats() const {
    return {static_cast<int>(slots.size() - freeSlots.size()), static_cast<int>(freeSlots.size())};
}

std::uint16_t EntityWorld::SlotGeneration(int id) const {
    return slots.at(id).generation;
}

// The entity must not have the type yet, or it would be listed twice; `GetOrAdd` checks.
void EntityWorld::Add(int id, const ComponentType& type) {
    pools[type.id].Add(id);
    auto& components = slots[id].components;
    if (components.empty()) --emptyEntities;
    components.push_back(&type);
    RefreshFilters(id, type);
}

void EntityWorld::Remove(int id, const ComponentType& type) {
    auto& components = slots[id].components;
    const bool present = pools[type.id].Has(id);
    // True for the last component, 1 == 1, and for an entity that has none, 0 == 0; both are
    // destroyed. With one component of another type, 1 == 0 fails and the next line returns.
    if (components.size() == (present ? 1 : 0)) return DestroyEntity(id);
    if (!present) return;
    // Most removals are of events, which were added last.
    *std::find(components.rbegin(), components.rend(), &type) = components.back();
    // Removing B from A, B, C, D leaves A, D, C.
    components.pop_back();
    pools[type.id].Remove(id);
    RefreshFilters(id, type);
}

[[gnu::noinline]] void EntityWorld::DestroyEntity(int id) {
    Slot& slot = slots[id];
    if (slot.components.empty()) --emptyEntities;
    // All go before any filter looks, so that the entity joins no filter on its way out.
    for (const ComponentType* type : slot.components) pools[type->id].Remove(id);
    for (const ComponentType* type : slot.components) RefreshFilters(id, *type);
    slot.components.clear();
    slot.used = false;
    // A new generation makes old handles invalid. After 65535 comes 1, not 0, or slot 0 would give
    // out a handle equal to the null one.
    slot.generation = slot.generation == std::numeric_limits<std::uint16_t>::max() ? 1 : slot.generation + 1;
    freeSlots.push_back(id);
}

void EntityWorld::RefreshFilters(int id, const ComponentType& type) {
    const std::uint16_t generation = slots[id].generation;
    for (Filter* filter : pools[type.id].filters) filter->Refresh(id, generation);
}

void EntityWorld::FailInvalid(EntityHandle entity) {
    if (entity.IsNull()) Fail("The entity handle is null");
    Fail("Entity {} (generation {}) has been destroyed", entity.Id(), entity.Generation());
}

void EntityWorld::FailMissing(EntityHandle entity, const ComponentType& type) {
    std::string present;
    for (const ComponentType* other : entity.ComponentTypes()) present.append(" ").append(other->name);
    Fail("Entity {} has no {}. It has:{}", entity.Id(), type.name, present);
}

bool EntityHandle::Has(const ComponentType& type) const {
    return World().Pool(type).Has(id);
}

void* EntityHandle::Get(const ComponentType& type) const {
    // `Has` throws on a null or stale handle, so `world` can be used directly afterwards.
    if (!Has(type)) EntityWorld::FailMissing(*this, type);
    return world->Pool(type).RecordAt(id);
}

// This and `Remove` are flattened so that their steps share the look-ups and bounds checks of the slot and the pool.
[[gnu::flatten]] void* EntityHandle::GetOrAdd(const ComponentType& type) const {
    if (!Has(type)) world->Add(id, type);
    return type.IsTag() ? nullptr : world->Pool(type).RecordAt(id);
}

[[gnu::flatten]] void EntityHandle::Remove(const ComponentType& type) const {
    World().Remove(id, type);
}

std::span<const ComponentType* const> EntityHandle::ComponentTypes() const {
    return World().slots[id].components;
}

ComponentList EntityHandle::CopyComponentValues() const {
    ComponentList values;
    values.reserve(ComponentTypes().size());
    for (const ComponentType* type : ComponentTypes()) values.emplace_back(*type, world->Pool(*type).RecordAt(id));
    return values;
}

void EntityHandle::Destroy() const {
    // `World()` throws if the entity is gone, so a second call through the same handle does not
    // free the slot again.
    World().DestroyEntity(id);
}

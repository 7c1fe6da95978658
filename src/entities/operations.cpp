#include "entities/operations.h"

#include "engine/ecs/pipeline.h"
#include "engine/reflect/json.h"
#include "engine/reflect/walker.h"
#include "entities/preset.h"

namespace {

void AppendTypedJson(std::string& json, const TypeInfo& type, std::string_view typeName, const void* value) {
    if (type.kind != TypeKind::Record && type.kind != TypeKind::List) return AppendJson(json, type, value);
    json += "{\"$type\":";
    AppendJsonString(json, typeName);
    for (const FieldInfo& field : type.fields) {
        if (field.transient) continue;
        json += fmt::format(",\"{}\":", field.name);
        AppendTypedJson(json, field.type(), field.type().name, FieldOf(value, field));
    }
    if (type.kind == TypeKind::List) {
        json += ",\"$values\":[";
        for (std::size_t index = 0; index < type.elements.size(value); ++index) {
            if (index > 0) json += ',';
            AppendTypedJson(json, type.elements.type(), type.elements.type().name, type.elements.at(value, index));
        }
        json += ']';
    }
    json += '}';
}

}  // namespace

void EcsExtensions::AddComponent(EntityHandle entity, const ComponentValue& component) {
    if (!component || entity.IsNull()) return;
    const ComponentType& type = component.Type();
    const ComponentTypeEntry* entry = ComponentTypeRegistry::FindByType(type);
    if (!entry) return;
    void* record = entity.GetOrAdd(type);
    if (type.IsTag()) return;
    type.storage.assign(record, component.Record());
    if (entry->IsDeepCopied()) ResetTransientFields(entry->fields(), record);
}

void EcsExtensions::AddComponents(EntityHandle entity, const ComponentList& components) {
    for (const ComponentValue& component : components) AddComponent(entity, component);
}

void EcsExtensions::UnsetComponent(EntityHandle entity, const ComponentValue& component) {
    const ComponentType& type = component.Type();
    if (!entity.IsNull()) entity.Remove(type);
}

ComponentValue EcsExtensions::DeepCopy(ComponentValue value) {
    ResetTransientFields(ComponentTypeRegistry::FieldsOf(value.Type()), value.Record());
    return value;
}

void EcsExtensions::OneFrame(SystemsPipeline& systems, const ComponentType& type) {
    systems.RegisterOneFrame(type);
}

std::vector<ComponentList> EcsExtensions::GetEntitiesSnapshot(EntityWorld& world) {
    Require(world.IsAlive(), "The world has been destroyed");
    const EntityWorldStats stats = world.Stats();
    std::vector<ComponentList> snapshot;
    for (int id = 0; id < stats.activeEntities + stats.reservedEntities; ++id) {
        const EntityHandle entity(&world, id, world.SlotGeneration(id));
        if (!entity.IsValid()) {
            snapshot.emplace_back();
        } else if (!entity.Has<UnSavableEntityComponent>() && !entity.Has<DestroyEntityEvent>()) {
            snapshot.push_back(GetComponents(entity));
        }
    }
    return snapshot;
}

EntityHandle EcsExtensions::CreateEntity(EntityWorld& world, const EntityPreset& preset) {
    const EntityHandle entity = world.CreateEntity();
    for (const EntityPreset* link = &preset; link; link = link->archetype) AddComponents(entity, link->components);
    return entity;
}

EntityHandle EcsWorldExtensions::NewEventEntity(EntityWorld& world) {
    const EntityHandle entity = world.CreateEntity();
    entity.Set<DestroyEntityEvent>();
    return entity;
}

ComponentList EntityExtensions::GetComponents(EntityHandle entity) {
    return entity.CopyComponentValues();
}

std::string EntityExtensions::GetComponentsLog(EntityHandle entity) {
    std::string log;
    for (const ComponentType* type : entity.ComponentTypes()) {
        if (const ComponentTypeEntry* entry = ComponentTypeRegistry::FindByType(*type)) {
            AppendTypedJson(log, entry->fields(), entry->FullName(), entity.Get(*type));
        } else {
            log += fmt::format("{{\"$type\":\"{}\"}}", type->name);
        }
        log += '\n';
    }
    return log;
}

/*
 * Adds, removes, copies and prints components whose types are known only at run time, using the
 * registry entry of a type for its fields and names. Creation from a preset runs through
 * AddComponents into AddComponent, which overwrites what is there. Snapshots walk the world's
 * slots and copy their component lists. The log is built by AppendTypedJson, which recurses
 * through the reflected type and hands plain values to the ordinary JSON writer.
 */
#include "entities/operations.h"

#include "engine/ecs/pipeline.h"
#include "engine/reflect/json.h"
#include "engine/reflect/walker.h"
#include "entities/preset.h"

namespace {

// Declared ahead because components, lists and records nest, so the writers below call each other.
void AppendTypedJson(std::string& json, const TypeInfo& type, std::string_view typeName, const void* value);

// Leaves the object open: the caller appends further members and the closing brace.
void OpenTyped(std::string& json, std::string_view typeName) {
    json += "{\"$type\":";
    AppendJsonString(json, typeName);
}

/// `{"$type":..., "$values":[...]}`, each element written by `append`.
void AppendTypedArray(std::string& json, std::string_view typeName, std::size_t size, const auto& append) {
    OpenTyped(json, typeName);
    json += ",\"$values\":[";
    for (std::size_t index = 0; index < size; ++index) {
        if (index > 0) json += ',';
        append(index);
    }
    json += "]}";
}

void AppendTypedComponent(std::string& json, const ComponentValue& component) {
    const ComponentTypeEntry* entry = component ? ComponentTypeRegistry::FindByType(component.Type()) : nullptr;
    // An empty value has no fields to walk and is written as null.
    if (!entry) return AppendJson(json, TypeOf<ComponentValue>(), &component);
    AppendTypedJson(json, entry->fields(), entry->FullName(), component.Record());
}

/// A map's key as a member name: an enumeration by its name, anything else by its JSON text.
void AppendKey(std::string& json, const TypeInfo& type, const void* key) {
    std::string text(type.kind == TypeKind::Enum ? type.EnumName(*static_cast<const int*>(key)) : "");
    if (text.empty()) AppendJson(text, type, key);
    // JSON allows only strings as member names, so a key 7 becomes "7", while text that is already
    // quoted stays as it is.
    json += text.starts_with('"') ? text : fmt::format("\"{}\"", text);
}

/// A value that writes itself: an object of its text gets the type name too, and an array becomes its values.
void AppendTypedText(std::string& json, const TypeInfo& type, std::string_view typeName, const void* value) {
    std::string text;
    AppendJson(text, type, value);
    if (text.starts_with('[')) {
        OpenTyped(json, typeName);
        json.append(",\"$values\":").append(text).append("}");
    } else if (text.starts_with('{')) {
        OpenTyped(json, typeName);
        // Copying from position 1 drops the text's own opening brace, because OpenTyped has
        // written one: {"x":1} becomes {"$type":"T","x":1}. An empty object takes no comma, since
        // only its closing brace follows.
        json.append(text == "{}" ? "" : ",").append(text, 1);
    } else {
        json += text;
    }
}

/// Like the saved form, but every object and every array also says what it was written from.
void AppendTypedJson(std::string& json, const TypeInfo& type, std::string_view typeName, const void* value) {
    const ElementAccess& elements = type.elements;
    const auto appendElement = [&](std::size_t index) {
        AppendTypedJson(json, elements.type(), elements.type().name, elements.at(value, index));
    };
    switch (type.kind) {
        case TypeKind::Record:
            OpenTyped(json, typeName);
            for (const FieldInfo& field : type.fields) {
                // Transient fields are left out, so the log does not show their values.
                if (field.transient) continue;
                json += fmt::format(",\"{}\":", field.name);
                AppendTypedJson(json, field.type(), field.type().name, FieldOf(value, field));
            }
            json += '}';
            return;
        case TypeKind::List: return AppendTypedArray(json, typeName, elements.size(value), appendElement);
        case TypeKind::Map:
            OpenTyped(json, typeName);
            for (std::size_t index = 0; index < elements.size(value); ++index) {
                const void* entry = elements.at(value, index);
                // An entry of a map is itself a record, with the key as field 0 and the mapped
                // value as field 1.
                const FieldInfo& key = elements.type().fields[0];
                const FieldInfo& mapped = elements.type().fields[1];
                json += ',';
                AppendKey(json, key.type(), FieldOf(entry, key));
                json += ':';
                AppendTypedJson(json, mapped.type(), mapped.type().name, FieldOf(entry, mapped));
            }
            json += '}';
            return;
        case TypeKind::Optional:
            if (elements.size(value) == 0) return AppendJson(json, type, value);
            // A present value is written bare, with nothing to tell that it was optional.
            return appendElement(0);
        case TypeKind::Custom:
            // Components and their lists are custom types too, but their own writers give no
            // "$type". They are caught before AppendTypedText so that the names also appear inside
            // them.
            if (&type == &TypeOf<ComponentValue>()) {
                return AppendTypedComponent(json, *static_cast<const ComponentValue*>(value));
            }
            if (&type == &TypeOf<ComponentList>()) {
                const auto& components = *static_cast<const ComponentList*>(value);
                return AppendTypedArray(json, typeName, components.size(),
                                        [&](std::size_t index) { AppendTypedComponent(json, components[index]); });
            }
            return AppendTypedText(json, type, typeName, value);
        default: return AppendJson(json, type, value);
    }
}

}  // namespace

void EcsExtensions::AddComponent(EntityHandle entity, const ComponentValue& component) {
    if (!component || entity.IsNull()) return;
    const ComponentType& type = component.Type();
    const ComponentTypeEntry* entry = ComponentTypeRegistry::FindByType(type);
    // This stands before GetOrAdd, so a refused type leaves the entity unchanged.
    if (!entry) return;
    void* record = entity.GetOrAdd(type);
    // For a tag its presence is the whole content, so there is no record to assign.
    if (type.IsTag()) return;
    type.storage.assign(record, component.Record());
    // The assignment has copied the transient fields as well, so they can be cleared only after
    // it.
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
    // The parameter is already the function's own copy, so clearing its fields leaves the caller's
    // original alone.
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
    // Ids run over active and reserved entities together, because a free slot has to leave its
    // empty list.
    for (int id = 0; id < stats.activeEntities + stats.reservedEntities; ++id) {
        const EntityHandle entity(&world, id, world.SlotGeneration(id));
        if (!entity.IsValid()) {
            // A free slot keeps its place, but an excluded entity adds nothing. A live, an
            // unsavable and a free slot in a row give two lists, so after an exclusion a position
            // no longer equals the id.
            snapshot.emplace_back();
        } else if (!entity.Has<UnSavableEntityComponent>() && !entity.Has<DestroyEntityEvent>()) {
            snapshot.push_back(GetComponents(entity));
        }
    }
    return snapshot;
}

EntityHandle EcsExtensions::CreateEntity(EntityWorld& world, const EntityPreset& preset) {
    const EntityHandle entity = world.CreateEntity();
    // The preset comes first and its archetypes follow, each overwriting what stands, which is the
    // same precedence as in Components().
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
        // A type outside the registry cannot be walked field by field, so only its name is logged.
        if (const ComponentTypeEntry* entry = ComponentTypeRegistry::FindByType(*type)) {
            AppendTypedJson(log, entry->fields(), entry->FullName(), entity.Get(*type));
        } else {
            log += fmt::format("{{\"$type\":\"{}\"}}", type->name);
        }
        log += '\n';
    }
    return log;
}

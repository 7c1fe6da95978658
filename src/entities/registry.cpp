/*
 * Looks up component types by id, name or full name, and reads and writes component values as
 * JSON. The lookups share one index, built from the registry's entries at first use. Reading finds
 * the entry by name, makes a default value and fills its fields, and writing puts the fields under
 * the type's name again. The Reflect specialisations hand these readers and writers to the
 * reflection system, so that fields holding components are handled like other fields.
 */
#include "entities/registry.h"

#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/base/errors.h"
#include "engine/reflect/data_reader.h"
#include "engine/reflect/walker.h"

namespace {

// `byId` has a place for each component type, so an id serves directly as the index. Types without
// an entry keep a null there.
struct Index {
    Index() : byId(ComponentType::All().size()) {
        for (const ComponentTypeEntry& entry : ComponentTypeRegistry::Entries()) {
            // The insertion happens inside the check: emplace reports false for a name that is
            // already present.
            Require(byName.emplace(entry.Name(), &entry).second, "{} is listed twice", entry.Name());
            byId[entry.type->id] = &entry;
        }
    }

    std::vector<const ComponentTypeEntry*> byId;
    // The keys are views, so the names they point to must live as long as the index.
    std::unordered_map<std::string_view, const ComponentTypeEntry*> byName;
};

const Index& TheIndex() {
    static const Index index;
    return index;
}

ComponentValue DefaultValueOf(std::string_view name, const DataReader& place) {
    const ComponentTypeEntry* entry = ComponentTypeRegistry::FindByName(name);
    // The next line dereferences `entry`, so this relies on Fail not returning.
    if (!entry) place.Fail(fmt::format("unknown component type \"{}\"", name));
    return ComponentValue(*entry->type);
}

ComponentList ReadList(const DataReader& reader) {
    ComponentList values;
    reader.ForEachMember([&values](const std::string& name, const DataReader& fields) {
        ComponentValue& value = values.emplace_back(DefaultValueOf(name, fields));
        // Fills the record in place, over the defaults that the value was made with.
        fields.Read(ComponentTypeRegistry::FieldsOf(value.Type()), value.Record());
    });
    return values;
}

ComponentValue ReadOne(const DataReader& reader) {
    // A bare name stands for that component with its default fields. Otherwise exactly one member
    // is required, which also makes the [0] below valid.
    if (reader.IsText()) return DefaultValueOf(reader.Text(), reader);
    if (reader.json.size() != 1) reader.Fail("expected one component");
    return ReadList(reader)[0];
}

void WriteList(std::string& json, std::span<const ComponentValue> values) {
    json += '{';
    for (const ComponentValue& value : values) {
        if (!value) continue;
        // The last character tells whether a value has been written yet. Testing the index instead
        // would put a comma after a skipped empty value.
        if (json.back() != '{') json += ',';
        AppendJsonString(json, value.Type().name);
        json.append(":").append(ComponentToJson(value));
    }
    json += '}';
}

void WriteOne(std::string& json, const void* field) {
    const auto* value = static_cast<const ComponentValue*>(field);
    // Written as a list of one, the shape that ReadOne accepts.
    if (*value) return WriteList(json, {value, 1});
    json += "null";
}

}  // namespace

const ComponentTypeEntry* ComponentTypeRegistry::FindByType(const ComponentType& type) {
    return TheIndex().byId[type.id];
}

const ComponentTypeEntry* ComponentTypeRegistry::FindByName(std::string_view name) {
    const auto entry = TheIndex().byName.find(name);
    return entry == TheIndex().byName.end() ? nullptr : entry->second;
}

const ComponentTypeEntry* ComponentTypeRegistry::FindByFullName(std::string_view fullName) {
    // Splits at the last dot: "A.B.C" gives the namespace "A.B" and the name "C". A name without a
    // dot is not found.
    const std::size_t point = fullName.rfind('.');
    if (point == std::string_view::npos) return nullptr;
    const ComponentTypeEntry* entry = FindByName(fullName.substr(point + 1));
    return entry && entry->nameSpace == fullName.substr(0, point) ? entry : nullptr;
}

const TypeInfo& ComponentTypeRegistry::FieldsOf(const ComponentType& type) {
    const ComponentTypeEntry* entry = FindByType(type);
    Require(entry != nullptr, "{} is not in the list of component types", type.name);
    return entry->fields();
}

bool Equals(const ComponentValue& left, const ComponentValue& right) {
    // Two empty values are equal, and an empty one never equals a filled one.
    if (!left || !right) return !left && !right;
    return &left.Type() == &right.Type() &&
           ValuesEqual(ComponentTypeRegistry::FieldsOf(left.Type()), left.Record(), right.Record());
}

std::string ComponentToJson(const ComponentValue& value) {
    std::string json;
    // Gives the fields alone, as WriteList adds the type's name. FieldsOf refuses a type that is
    // not in the registry.
    AppendJson(json, ComponentTypeRegistry::FieldsOf(value.Type()), value.Record());
    return json;
}

TypeInfo Reflect<ComponentValue>::Make() {
    const auto read = [](const DataReader& reader, const TypeInfo&, void* field) {
        *static_cast<ComponentValue*>(field) = ReadOne(reader);
    };
    return reflect::MakeCustom<ComponentValue>({.read = read, .write = WriteOne});
}

TypeInfo Reflect<ComponentList>::Make() {
    const auto read = [](const DataReader& reader, const TypeInfo&, void* field) {
        *static_cast<ComponentList*>(field) = ReadList(reader);
    };
    const auto write = [](std::string& json, const void* field) {
        WriteList(json, *static_cast<const ComponentList*>(field));
    };
    return reflect::MakeCustom<ComponentList>({.read = read, .write = write});
}

#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ecs/component.h"

/// A component type that data and saves can name. Generic components have no entry.
struct ComponentTypeEntry {
    const ComponentType* type;
    TypeGetter fields;
    /// Only a part of the name in saves; the C++ types have no namespace.
    std::string_view nameSpace;

    std::string_view Name() const { return type->name; }
    std::string FullName() const { return std::string(nameSpace).append(".").append(Name()); }
    /// Whether assignment by run-time type empties the transient fields.
    bool IsDeepCopied() const { return !type->marks.Has(Marks::EventComponent | Marks::SharedDataComponent); }
};

/// Never changes, so any thread may read it.
namespace ComponentTypeRegistry {

/// In registry order. The application defines this, from its list of component types.
std::span<const ComponentTypeEntry> Entries();

// Each of these is null when there is no such entry.
const ComponentTypeEntry* FindByType(const ComponentType& type);
const ComponentTypeEntry* FindByName(std::string_view name);
const ComponentTypeEntry* FindByFullName(std::string_view fullName);

/// Answers for generic components too.
inline Marks MarksOf(const ComponentType& type) {
    return type.marks;
}

/// Throws for a type without an entry.
const TypeInfo& FieldsOf(const ComponentType& type);

}  // namespace ComponentTypeRegistry

/// The same type and equal fields. Two empty values are equal.
bool Equals(const ComponentValue& left, const ComponentValue& right);

/// The value's fields as a save holds them.
std::string ComponentToJson(const ComponentValue& value);

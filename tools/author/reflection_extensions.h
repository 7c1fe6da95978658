#pragma once

// Fields by name. An object is given as its address and the field table of its class.

#include <optional>
#include <string_view>

#include "engine/base/errors.h"
#include "engine/reflect/walker.h"

inline namespace ReflectionExtensions {

/// Nothing when there is no such field, or it is an empty optional. Throws when it holds another type.
template <class T>
std::optional<T> FindFieldValue(const TypeInfo& type, const void* object, std::string_view name) {
    const FieldInfo* field = type.FindField(name);
    if (!field) return std::nullopt;
    const void* value = FieldOf(object, *field);
    if (&field->type() == &TypeOf<std::optional<T>>()) return *static_cast<const std::optional<T>*>(value);
    Require(&field->type() == &TypeOf<T>() || &field->type() == &reflect::OpaqueTypeOf<T>(),
            "{}.{} holds another type than the one asked for", type.name, name);
    return *static_cast<const T*>(value);
}

/// The same, with the default value for nothing.
template <class T>
T GetFieldValue(const TypeInfo& type, const void* object, std::string_view name) {
    return FindFieldValue<T>(type, object, name).value_or(T{});
}

/// The `Signal` of that name, which the table must list as `TRANSIENT`, or else the field "EVENT_<NAME>". A class is
/// searched before its base. Null when there is neither.
const FieldInfo* GetEventField(const TypeInfo& type, std::string_view eventName);

/// Drops every subscriber of the event, if there is such an event.
void ClearEventInvocations(const TypeInfo& type, void* object, std::string_view eventName);

}  // namespace ReflectionExtensions

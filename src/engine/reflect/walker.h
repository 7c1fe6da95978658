#pragma once

// Everything that is done to a value by its field table, but for reading, which is in data_reader.h.

#include <cstdint>
#include <string>

#include "engine/reflect/reflect.h"

/// Appends the saved form: compact, enumerations as numbers, no transient fields, and numbers that read back exactly.
void AppendJson(std::string& json, const TypeInfo& type, const void* value);

template <class T>
std::string ToJson(const T& value) {
    std::string json;
    AppendJson(json, TypeOf<T>(), &value);
    return json;
}

/// Compares field by field. Transient fields play no part.
bool ValuesEqual(const TypeInfo& type, const void* left, const void* right);

/// The hash of an identifier: a number or an enumeration is its own hash, and a text is folded over its UTF-16 code
/// units. So zero, `None` and the empty text hash to 0, and so does a record that holds only such a value.
std::int32_t HashOf(const TypeInfo& type, const void* value);

/// Empties every transient field, also those of nested records and of list elements.
void ResetTransientFields(const TypeInfo& type, void* value);

inline const void* FieldOf(const void* record, const FieldInfo& field) {
    return static_cast<const std::byte*>(record) + field.offset;
}

inline void* FieldOf(void* record, const FieldInfo& field) {
    return static_cast<std::byte*>(record) + field.offset;
}

/*
 * Walks a value through its TypeInfo, without knowing its C++ type, to write it as JSON, compare
 * it, hash it or reset its transient fields. The public functions choose by kind and call
 * themselves again for what a value holds: records are entered through field offsets, and
 * containers through the size and at functions of their elements. Output goes into one string that
 * is appended to all the way down, and separators are decided by looking at its last character.
 * The void pointers carry no type, so a value must really be of the type that its TypeInfo
 * describes.
 */
#include "engine/reflect/walker.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "engine/base/errors.h"
#include "engine/reflect/json.h"
#include "engine/text/unicode.h"

namespace {

template <class T>
const T& As(const void* value) {
    return *static_cast<const T*>(value);
}

// Serves plain integers as well as enumerations. The bytes are copied because reading an
// enumeration through an int reference would break the aliasing rules. As many bytes as an int has
// are read, so the stored type must be that wide.
int EnumNumber(const void* value) {
    int number = 0;
    std::memcpy(&number, value, sizeof number);
    return number;
}

template <class Number>
void AppendNumber(std::string& json, Number value) {
    // The shortest exact form of a double takes at most 24 characters, and the lowest 64-bit
    // integer takes 20, so the buffer cannot run out.
    char digits[32];
    const std::string_view text(digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr);
    json += text;
    // Keeps a real recognisable as one: 3.0 comes out of to_chars as "3" and is written as "3.0",
    // while "0.5" and "1e+20" stay as they are. An infinity would become "inf.0" here, which is
    // why AppendReal takes out such values first.
    if (std::is_floating_point_v<Number> && text.find_first_of(".e") == std::string_view::npos) json += ".0";
}

/// JSON has no numbers that are not finite, so those are written as texts.
template <class Real>
void AppendReal(std::string& json, Real value) {
    if (std::isfinite(value)) return AppendNumber(json, value);
    AppendJsonString(json, std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity");
}

// Works only after an opening bracket has been written, as the string must not be empty. A text
// value ends in its quote, so a bracket inside a text is not mistaken for the start of a
// container.
void AppendSeparator(std::string& json) {
    if (json.back() != '{' && json.back() != '[') json += ',';
}

void AppendRecord(std::string& json, const TypeInfo& type, const void* value) {
    json += '{';
    for (const FieldInfo& field : type.fields) {
        if (field.transient) continue;
        AppendSeparator(json);
        AppendJsonString(json, field.name);
        json += ':';
        AppendJson(json, field.type(), FieldOf(value, field));
    }
    json += '}';
}

// An entry is described as a record whose first field is the key and whose second is the value.
void AppendMapEntry(std::string& json, const TypeInfo& entryType, const void* entry) {
    const FieldInfo& keyField = entryType.fields[0];
    const FieldInfo& valueField = entryType.fields[1];
    const TypeInfo& keyType = keyField.type();
    const void* key = FieldOf(entry, keyField);
    // Enumeration keys go by name, unlike enumeration values, which are written as numbers. A
    // number for which EnumName gives an empty name falls through to the next line and is written
    // as digits.
    std::string name(keyType.kind == TypeKind::Enum ? keyType.EnumName(EnumNumber(key)) : "");
    if (name.empty()) AppendJson(name, keyType, key);
    // JSON keys must be texts. A string key has its quotes already, while a key of 7 becomes "7"
    // with quotes added.
    json += name.starts_with('"') ? name : '"' + name + '"';
    json += ':';
    AppendJson(json, valueField.type(), FieldOf(entry, valueField));
}

void AppendElements(std::string& json, const TypeInfo& type, const void* value) {
    const bool isMap = type.kind == TypeKind::Map;
    json += isMap ? '{' : '[';
    for (std::size_t index = 0; index < type.elements.size(value); ++index) {
        AppendSeparator(json);
        (isMap ? AppendMapEntry : AppendJson)(json, type.elements.type(), type.elements.at(value, index));
    }
    json += isMap ? '}' : ']';
}

// Compares by position, so the lists 1, 2 and 2, 1 differ. An optional has a size of zero or one
// here: two empty ones are equal, and an empty one differs from a filled one.
bool ElementsEqual(const ElementAccess& elements, const void* left, const void* right) {
    if (elements.size(left) != elements.size(right)) return false;
    for (std::size_t index = 0; index < elements.size(left); ++index) {
        if (!ValuesEqual(elements.type(), elements.at(left, index), elements.at(right, index))) return false;
    }
    return true;
}

// Stands in for a codec that has no equals function. Without a write function either, both sides
// become "null" and count as equal.
bool TextsEqual(const TypeInfo& type, const void* left, const void* right) {
    std::string leftJson;
    std::string rightJson;
    AppendJson(leftJson, type, left);
    AppendJson(rightJson, type, right);
    return leftJson == rightJson;
}

// Multiplies by 31 and adds each unit, in unsigned arithmetic so that overflow wraps. "ab" gives
// 97 * 31 + 98 = 3105. The loop relies on TakeCharacter to shorten the view.
std::uint32_t HashText(std::string_view utf8) {
    std::uint32_t hash = 0;
    while (!utf8.empty()) {
        std::uint32_t point = TakeCharacter(utf8);
        // Characters above U+FFFF count as two surrogates. U+1F600 adds 0xD83D first and then
        // 0xDE00.
        if (point >= 0x10000) {
            hash = hash * 31 + 0xd800 + ((point - 0x10000) >> 10);
            point = 0xdc00 + (point & 0x3ff);
        }
        hash = hash * 31 + point;
    }
    return hash;
}

}  // namespace

// Cases that return have written their value. Those that break, such as an empty optional or a
// custom type without a writer, share the "null" at the end.
void AppendJson(std::string& json, const TypeInfo& type, const void* value) {
    switch (type.kind) {
        case TypeKind::Bool: json += As<bool>(value) ? "true" : "false"; return;
        case TypeKind::Int:
        case TypeKind::Enum: return AppendNumber(json, EnumNumber(value));
        case TypeKind::Long: return AppendNumber(json, As<std::int64_t>(value));
        case TypeKind::Float: return AppendReal(json, As<float>(value));
        case TypeKind::Double: return AppendReal(json, As<double>(value));
        case TypeKind::String: return AppendJsonString(json, As<std::string>(value));
        case TypeKind::Record: return AppendRecord(json, type, value);
        case TypeKind::List:
        case TypeKind::Map: return AppendElements(json, type, value);
        case TypeKind::Optional:
            if (type.elements.size(value) == 0) break;
            // The content is written bare, with nothing around it to show that it was optional.
            return AppendJson(json, type.elements.type(), type.elements.at(value, 0));
        case TypeKind::Custom:
            if (!type.codec.write) break;
            return type.codec.write(json, value);
        case TypeKind::Opaque: break;
    }
    json += "null";
}

bool ValuesEqual(const TypeInfo& type, const void* left, const void* right) {
    switch (type.kind) {
        case TypeKind::Bool: return As<bool>(left) == As<bool>(right);
        case TypeKind::Int:
        case TypeKind::Enum: return EnumNumber(left) == EnumNumber(right);
        case TypeKind::Long: return As<std::int64_t>(left) == As<std::int64_t>(right);
        // Ordinary floating-point comparison: NaN differs even from itself, and 0.0 equals -0.0,
        // although their JSON texts differ.
        case TypeKind::Float: return As<float>(left) == As<float>(right);
        case TypeKind::Double: return As<double>(left) == As<double>(right);
        case TypeKind::String: return As<std::string>(left) == As<std::string>(right);
        case TypeKind::Record:
            for (const FieldInfo& field : type.fields) {
                if (!ValuesEqual(field.type(), FieldOf(left, field), FieldOf(right, field))) return false;
            }
            return true;
        case TypeKind::List:
        case TypeKind::Map:
        case TypeKind::Optional: return ElementsEqual(type.elements, left, right);
        case TypeKind::Custom:
            return type.codec.equals ? type.codec.equals(left, right) : TextsEqual(type, left, right);
        // Opaque values cannot be compared and count as equal, so they never make the record
        // around them differ.
        case TypeKind::Opaque: break;
    }
    return true;
}

std::int32_t HashOf(const TypeInfo& type, const void* value) {
    if (type.kind == TypeKind::Int || type.kind == TypeKind::Enum) return EnumNumber(value);
    if (type.kind == TypeKind::String) return static_cast<std::int32_t>(HashText(As<std::string>(value)));
    // Other kinds, among them Bool, Long and the containers, are refused, also when they are met
    // as a field of a record.
    Require(type.kind == TypeKind::Record, "A {} cannot be part of an identifier", type.name);
    std::uint32_t hash = 0;
    for (const FieldInfo& field : type.fields) {
        // Fields with the hashes 2 and 5 give 2 * 31 + 5 = 67. Leading zeros leave no trace, so 0
        // and 5 hash like 5 alone.
        if (!field.transient)
            hash = hash * 31 + static_cast<std::uint32_t>(HashOf(field.type(), FieldOf(value, field)));
    }
    return static_cast<std::int32_t>(hash);
}

void ResetTransientFields(const TypeInfo& type, void* value) {
    for (const FieldInfo& field : type.fields) {
        if (field.transient) {
            // The whole field is reset through its own type, so there is no need to descend into
            // it.
            field.type().reset(FieldOf(value, field));
        } else {
            ResetTransientFields(field.type(), FieldOf(value, field));
        }
    }
    const ElementAccess& elements = type.elements;
    // Types without elements end here. Shared elements are left untouched, since the walk would
    // otherwise change them for their other holders too.
    if (!elements.type || elements.shared) return;
    for (std::size_t index = 0; index < elements.size(value); ++index) {
        ResetTransientFields(elements.type(), const_cast<void*>(elements.at(value, index)));
    }
}

#pragma once

// The binary form of a record: CBOR of the pair [type name, the record as JSON has it].

#include <memory>
#include <string>
#include <string_view>

#include "engine/reflect/json.h"
#include "engine/reflect/reflect.h"

namespace VelmoraExtensions {

std::string Serialize(const TypeInfo& type, const void* value);
/// False for damaged bytes and for a value of another type. `value` may then be half read.
bool TryDeserialize(std::string_view bytes, const TypeInfo& type, void* value);

/// The document that the bytes hold, to be read by `TryDeserialize` as often as need be; null for damaged bytes.
std::shared_ptr<const Json> Parse(std::string_view bytes);
/// The same for a parsed document, which may be null.
bool TryDeserialize(const Json* document, const TypeInfo& type, void* value);

template <class T>
std::string Serialize(const T& value) {
    return Serialize(TypeOf<T>(), &value);
}

/// Never fails: what cannot be read as a `T` gives the default `T`.
template <class T>
T Deserialize(std::string_view bytes) {
    T value{};
    return TryDeserialize(bytes, TypeOf<T>(), &value) ? value : T{};
}

template <class T>
T Deserialize(const Json* document) {
    T value{};
    return TryDeserialize(document, TypeOf<T>(), &value) ? value : T{};
}

}  // namespace VelmoraExtensions

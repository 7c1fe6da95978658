#pragma once

// The binary form of a record: CBOR of the pair [type name, the record as JSON has it].

#include <string>
#include <string_view>

#include "engine/reflect/reflect.h"

namespace VelmoraExtensions {

std::string Serialize(const TypeInfo& type, const void* value);
/// False for damaged bytes and for a value of another type. `value` may then be half read.
bool TryDeserialize(std::string_view bytes, const TypeInfo& type, void* value);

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

}  // namespace VelmoraExtensions

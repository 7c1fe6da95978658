#pragma once

// Field tables. A type describes itself once, beside its definition, with RECORD, ENUM or FIELDS; the one walker of
// walker.h then reads, writes, compares and resets its values. A table is instantiated only where `TypeOf` asks for it.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/containers.h"
#include "engine/base/type_name.h"
#include "engine/reflect/macros.h"

class DataReader;
struct TypeInfo;

/// Tables refer to each other through functions, so that a type may contain itself.
using TypeGetter = const TypeInfo& (*)();

enum class TypeKind { Bool, Int, Long, Float, Double, String, Enum, Record, List, Optional, Map, Custom, Opaque };

/// The values that the game ever gives a number field, a time span's in seconds. Data and play stay within them; a
/// value outside can only come from damage.
struct FieldRange {
    double least = -std::numeric_limits<double>::infinity();
    double most = std::numeric_limits<double>::infinity();
    /// What the value never exceeds while it is above zero: a level its count of levels, an index the length of its
    /// table. Either a field of the same record, or `Type.field` of another component of the same entity; of a list,
    /// its length counts. Zero, or a count that cannot be found, leaves the value unbounded.
    std::string_view atMost;
    /// The value stays below `atMost`, as an index into a table does.
    bool below = false;
};

struct FieldInfo {
    std::string_view name;
    std::size_t offset = 0;
    TypeGetter type = nullptr;
    /// Never saved, and emptied by a deep copy.
    bool transient = false;
    FieldRange range;
};

struct EnumValue {
    std::string_view name;
    int value = 0;
};

/// The elements of a list, a map (records of a key and a value) or an optional (one element or none).
struct ElementAccess {
    TypeGetter type = nullptr;
    std::size_t (*size)(const void* container) = nullptr;
    /// Replaces the content by that many default elements.
    void (*assign)(void* container, std::size_t count) = nullptr;
    const void* (*at)(const void* container, std::size_t index) = nullptr;
    /// The elements may belong to other containers too, so only a fresh `assign` makes them writable.
    bool shared = false;
};

/// A value with a JSON form of its own. Without `write` it is written as null; without `equals` its text is compared.
struct Codec {
    void (*read)(const DataReader& reader, const TypeInfo& type, void* value) = nullptr;
    void (*write)(std::string& json, const void* value) = nullptr;
    bool (*equals)(const void* left, const void* right) = nullptr;
};

struct TypeInfo {
    TypeKind kind = TypeKind::Opaque;
    /// For a reference to an asset or a behaviour: the name of the type referred to.
    std::string_view name;
    /// Gives a value of this type its default. Null for classes that cannot be assigned.
    void (*reset)(void* value) = nullptr;

    /// Inherited fields first.
    std::vector<FieldInfo> fields;
    const TypeInfo* base = nullptr;
    std::vector<EnumValue> enumValues;
    ElementAccess elements;
    Codec codec;

    const FieldInfo* FindField(std::string_view fieldName) const;
    /// Whether this is the class of that name, or derives from it.
    bool IsA(std::string_view className) const;
    /// Empty when the enumeration has no such value.
    std::string_view EnumName(int value) const;
};

/// Specialised for every type that has a table: `static TypeInfo Make()`.
template <class T>
struct Reflect;

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo info = Reflect<T>::Make();
    return info;
}

template <class Enum>
requires std::is_enum_v<Enum> std::string_view NameOf(Enum value) {
    return TypeOf<Enum>().EnumName(static_cast<int>(value));
}

/// Declares the fields of a plain struct, all of them and in order: `RECORD(Stop, name, TRANSIENT(view));`
#define RECORD(Type, ...)                                                                     \
    template <>                                                                               \
    struct Reflect<Type> {                                                                    \
        template <class Self = Type>                                                          \
        static TypeInfo Make() {                                                              \
            REFLECT_REQUIRE_ALL_FIELDS(__VA_ARGS__)                                           \
            return reflect::MakeRecord<Self>({REFLECT_FOR_EACH(REFLECT_FIELD, __VA_ARGS__)}); \
        }                                                                                     \
    }

/// Declares the names of an enumeration over `int`: `ENUM(Side, Left, Right);`
#define ENUM(Type, ...)                                                                          \
    template <>                                                                                  \
    struct Reflect<Type> {                                                                       \
        template <class Self = Type>                                                             \
        static TypeInfo Make() {                                                                 \
            return reflect::MakeEnum<Self>({REFLECT_FOR_EACH(REFLECT_ENUM_VALUE, __VA_ARGS__)}); \
        }                                                                                        \
    }

/// Inside a class: names its first base and the members that data may set. Leaves the access public.
#define FIELDS(Type, Base, ...)                                                                \
public:                                                                                        \
    template <class Self>                                                                      \
    static TypeInfo DescribeFields() {                                                         \
        static_assert(std::is_same_v<Self, Type>, "the class does not declare its fields");    \
        return reflect::MakeClass<Self, Base>({REFLECT_FOR_EACH(REFLECT_FIELD, __VA_ARGS__)}); \
    }                                                                                          \
    using ReflectedBase = Base

/// Marks a field of a RECORD or COMPONENT that holds run-time state only. It may be of any type.
#define TRANSIENT(field) (REFLECT_TRANSIENT, field)

/// Marks a number field of a RECORD or COMPONENT that the game never takes below zero.
#define NOT_NEGATIVE(field) (REFLECT_RANGED, field, 0.0, std::numeric_limits<double>::infinity())

/// Marks a number field of a RECORD or COMPONENT that the game keeps from `least` to `most`.
#define WITHIN(field, least, most) (REFLECT_RANGED, field, least, most)

/// Marks a level that runs from `least` up to the field `count` of the same record, or without end while that is 0.
#define LEVEL_UP_TO(field, least, count) (REFLECT_LEVEL, field, least, count)

/// Marks an index from `least` into the list `table`, named as the count of LEVEL_UP_TO is: it stays below its length.
#define INDEX_INTO(field, least, table) (REFLECT_INDEX, field, least, table)

namespace reflect {

template <class T>
void Reset(void* value) {
    *static_cast<T*>(value) = T{};
}

TypeInfo MakeType(TypeKind kind, std::string_view name, void (*reset)(void*), std::initializer_list<FieldInfo> fields,
                  const TypeInfo* base);

template <class T>
TypeInfo MakeType(TypeKind kind) {
    return MakeType(kind, TypeName<T>(), &Reset<T>, {}, nullptr);
}

template <class T>
TypeInfo MakeRecord(std::initializer_list<FieldInfo> fields) {
    return MakeType(TypeKind::Record, TypeName<T>(), &Reset<T>, fields, nullptr);
}

template <class T, class Base>
TypeInfo MakeClass(std::initializer_list<FieldInfo> fields) {
    const TypeInfo* base = nullptr;
    if constexpr (requires { typename Base::ReflectedBase; }) base = &TypeOf<Base>();
    return MakeType(TypeKind::Record, TypeName<T>(), nullptr, fields, base);
}

template <class T>
TypeInfo MakeEnum(std::initializer_list<EnumValue> values) {
    static_assert(std::is_same_v<std::underlying_type_t<T>, int>);
    TypeInfo info = MakeType<T>(TypeKind::Enum);
    info.enumValues = values;
    return info;
}

template <class T>
TypeInfo MakeCustom(Codec codec, std::string_view name = TypeName<T>()) {
    TypeInfo info = MakeType(TypeKind::Custom, name, &Reset<T>, {}, nullptr);
    info.codec = codec;
    return info;
}

/// `Access` supplies `Size`, `Assign` and `At` for the container.
template <class Container, class Element, class Access>
TypeInfo MakeContainer(TypeKind kind, bool shared = false) {
    TypeInfo info = MakeType<Container>(kind);
    info.elements = {
        .type = &TypeOf<Element>,
        .size = [](const void* self) { return Access::Size(*static_cast<const Container*>(self)); },
        .assign = [](void* self, std::size_t count) { Access::Assign(*static_cast<Container*>(self), count); },
        .at = [](const void* self, std::size_t index) -> const void* {
            return &Access::At(*static_cast<const Container*>(self), index);
        },
        .shared = shared};
    return info;
}

template <class Element>
struct ListAccess {
    static std::size_t Size(const auto& list) { return list.size(); }
    static void Assign(auto& list, std::size_t count) { list = std::vector<Element>(count); }
    static const Element& At(const auto& list, std::size_t index) { return list[index]; }
};

template <class T>
const TypeInfo& OpaqueTypeOf() {
    static const TypeInfo info = MakeType<T>(TypeKind::Opaque);
    return info;
}

template <class T, TypeKind kind>
struct Plain {
    static TypeInfo Make() { return MakeType<T>(kind); }
};

}  // namespace reflect

template <class T>
requires requires {
    typename T::ReflectedBase;
}
struct Reflect<T> {
    static TypeInfo Make() { return T::template DescribeFields<T>(); }
};

// clang-format off
template <> struct Reflect<bool> : reflect::Plain<bool, TypeKind::Bool> {};
template <> struct Reflect<int> : reflect::Plain<int, TypeKind::Int> {};
template <> struct Reflect<std::int64_t> : reflect::Plain<std::int64_t, TypeKind::Long> {};
template <> struct Reflect<float> : reflect::Plain<float, TypeKind::Float> {};
template <> struct Reflect<double> : reflect::Plain<double, TypeKind::Double> {};
template <> struct Reflect<std::string> : reflect::Plain<std::string, TypeKind::String> {};
// clang-format on

template <class T>
struct Reflect<std::vector<T>> {
    static TypeInfo Make() { return reflect::MakeContainer<std::vector<T>, T, reflect::ListAccess<T>>(TypeKind::List); }
};

template <class T>
struct Reflect<SharedList<T>> {
    static TypeInfo Make() {
        return reflect::MakeContainer<SharedList<T>, T, reflect::ListAccess<T>>(TypeKind::List, true);
    }
};

template <class T>
struct Reflect<std::optional<T>> {
    static std::size_t Size(const std::optional<T>& value) { return value ? 1 : 0; }
    static void Assign(std::optional<T>& value, std::size_t count) {
        value = count ? std::optional(T{}) : std::nullopt;
    }
    static const T& At(const std::optional<T>& value, std::size_t) { return *value; }
    static TypeInfo Make() { return reflect::MakeContainer<std::optional<T>, T, Reflect>(TypeKind::Optional); }
};

template <class Key, class Value>
struct Reflect<DictionaryEntry<Key, Value>> {
    using Self = DictionaryEntry<Key, Value>;
    static TypeInfo Make() { return reflect::MakeRecord<Self>({REFLECT_FOR_EACH(REFLECT_FIELD, key, value)}); }
};

template <class Key, class Value>
struct Reflect<Dictionary<Key, Value>> {
    using Map = Dictionary<Key, Value>;
    using Entry = DictionaryEntry<Key, Value>;
    static std::size_t Size(const Map& map) { return map.size(); }
    static void Assign(Map& map, std::size_t count) { map.entries = std::vector<Entry>(count); }
    static const Entry& At(const Map& map, std::size_t index) { return map.entries[index]; }
    static TypeInfo Make() { return reflect::MakeContainer<Map, Entry, Reflect>(TypeKind::Map); }
};

/// Declares that `Type` has a codec, whose `Reflect<Type>::Make` a source file defines.
#define CUSTOM_TYPE(Type)       \
    template <>                 \
    struct Reflect<Type> {      \
        static TypeInfo Make(); \
    }

struct Color;
struct DateTime;
struct TextKey;
struct TimeSpan;

CUSTOM_TYPE(std::vector<bool>);
CUSTOM_TYPE(Color);
CUSTOM_TYPE(DateTime);
CUSTOM_TYPE(TextKey);
CUSTOM_TYPE(TimeSpan);

#pragma once

// The preprocessor machinery behind RECORD, ENUM and FIELDS.

// clang-format off

/// `macro(a), macro(b), ...` for up to 80 arguments.
#define REFLECT_FOR_EACH(macro, ...) __VA_OPT__(REFLECT_RESCAN64(REFLECT_STEP(macro, __VA_ARGS__)))
#define REFLECT_STEP(macro, first, ...) macro(first) __VA_OPT__(, REFLECT_AGAIN REFLECT_PARENS(macro, __VA_ARGS__))
#define REFLECT_AGAIN() REFLECT_STEP
#define REFLECT_PARENS ()
#define REFLECT_RESCAN64(...) REFLECT_RESCAN16(REFLECT_RESCAN16(REFLECT_RESCAN16(REFLECT_RESCAN16(__VA_ARGS__))))
#define REFLECT_RESCAN16(...) REFLECT_RESCAN4(REFLECT_RESCAN4(REFLECT_RESCAN4(REFLECT_RESCAN4(__VA_ARGS__))))
#define REFLECT_RESCAN4(...) REFLECT_RESCAN(REFLECT_RESCAN(REFLECT_RESCAN(REFLECT_RESCAN(__VA_ARGS__))))
#define REFLECT_RESCAN(...) __VA_ARGS__

/// TRANSIENT and the range marks put their field in parentheses, after the macro that describes it. This picks `prefix1`
/// for such a field and `prefix0` for any other.
#define REFLECT_BY_KIND(prefix, field) REFLECT_JOIN(prefix, REFLECT_SECOND(REFLECT_PROBE field, 0, ~))(field)
#define REFLECT_PROBE(...) ~, 1
#define REFLECT_SECOND(...) REFLECT_SECOND_OF(__VA_ARGS__)
#define REFLECT_SECOND_OF(first, second, ...) second
#define REFLECT_JOIN(left, right) REFLECT_JOIN_NOW(left, right)
#define REFLECT_JOIN_NOW(left, right) left##right

#define REFLECT_FIELD(field) REFLECT_BY_KIND(REFLECT_FIELD_, field)
#define REFLECT_FIELD_0(field) FieldInfo{#field, offsetof(Self, field), &TypeOf<decltype(Self::field)>, false}
#define REFLECT_FIELD_1(marked) REFLECT_APPLY marked
#define REFLECT_APPLY(describe, ...) describe(__VA_ARGS__)
#define REFLECT_TRANSIENT(field) \
    FieldInfo{#field, offsetof(Self, field), &reflect::OpaqueTypeOf<decltype(Self::field)>, true}
#define REFLECT_RANGED(field, least, most) \
    FieldInfo{#field, offsetof(Self, field), &TypeOf<decltype(Self::field)>, false, {least, most}}
#define REFLECT_LEVEL(field, least, count) \
    FieldInfo{#field, offsetof(Self, field), &TypeOf<decltype(Self::field)>, false, \
              {least, std::numeric_limits<double>::infinity(), #count}}
#define REFLECT_INDEX(field, least, table) \
    FieldInfo{#field, offsetof(Self, field), &TypeOf<decltype(Self::field)>, false, \
              {least, std::numeric_limits<double>::infinity(), #table, true}}

#define REFLECT_NAME(field) REFLECT_BY_KIND(REFLECT_NAME_, field)
#define REFLECT_NAME_0(field) field
#define REFLECT_NAME_1(marked) REFLECT_NAME_OF marked
#define REFLECT_NAME_OF(describe, field, ...) field

/// A field left out of a table would silently be left out of every save, so that does not compile.
#define REFLECT_REQUIRE_ALL_FIELDS(...) \
    static_assert(__VA_OPT__(true ||) std::is_empty_v<Self>, "the table lists none of the fields"); \
    __VA_OPT__((void)[](Self& self) { [[maybe_unused]] auto& [REFLECT_FOR_EACH(REFLECT_NAME, __VA_ARGS__)] = self; };)

#define REFLECT_ENUM_VALUE(name) EnumValue{#name, static_cast<int>(Self::name)}

// clang-format on

#pragma once

#include <initializer_list>
#include <string_view>

/// The name of `T` as written in the source, without an enclosing anonymous namespace. `T` may be incomplete.
template <class T>
consteval std::string_view TypeName() {
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_prefix(name.find("T = ") + 4);
    name = name.substr(0, name.find_first_of(";]"));
    for (std::string_view anonymous : {"{anonymous}::", "(anonymous namespace)::"}) {
        if (name.starts_with(anonymous)) name.remove_prefix(anonymous.size());
    }
    return name;
}

/// Identifies a type at run time without needing its definition.
using TypeKey = const void*;

template <class T>
inline constexpr char typeKeyAnchor = 0;

template <class T>
inline constexpr TypeKey typeKey = &typeKeyAnchor<T>;

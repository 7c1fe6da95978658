#pragma once

// The game's types as values, for tools that are given a type by its name.

#include <any>
#include <array>
#include <bit>
#include <functional>
#include <string_view>
#include <vector>

#include "core/catalog.h"

/// Makes a `ComponentValue`, a `std::shared_ptr<System>` or a `std::shared_ptr<DataAsset>`.
using ObjectFactory = std::function<std::any()>;

struct GameType {
    /// Without its namespace.
    std::string_view name;
    /// The classes and interfaces that it derives from, at any depth.
    std::vector<std::string_view> bases;
    /// It is known only as the base of others.
    bool isAbstract = false;
    Marks marks;
    /// Empty for abstract types and for behaviours, which need a scene object.
    ObjectFactory create;
};

using GameTypeList = std::vector<const GameType*>;

/// Component types in registry order, then systems in their order, then behaviours and assets, each after its bases.
/// The interfaces are "IComponent", "IInitSystem" and "IRunSystem".
class GameTypes {
public:
    explicit GameTypes(const Catalog& catalog);

    /// The first of that name, or null.
    const GameType* GetTypeByString(std::string_view name) const;
    /// The type itself and all that derive from it, abstract ones included.
    GameTypeList GetTypesFromAssemblyFromBaseType(std::string_view base) const;
    /// The concrete types that implement it.
    GameTypeList GetTypeFromAssemlyRealizedInterface(std::string_view interface) const;
    /// The same without `excluded`, though a type marked `MultiplyComponent` stays.
    GameTypeList GetUniqueTypesFromAssemblyFromBaseType(std::string_view interface, const GameTypeList& excluded) const;

private:
    GameType& AddClass(const TypeInfo& fields, std::string_view root);

    std::vector<GameType> types;
};

inline bool HasDefaultConstructor(const GameType& type) {
    return static_cast<bool>(type.create);
}

namespace ObjectsCreator {

/// Throws for a type without a default constructor.
ObjectFactory GetInstance(const GameType& type);

inline std::any Instance(const GameType& type) {
    return GetInstance(type)();
}

/// A plain record without a default constructor comes out with every field zero.
template <class T>
T Instance() {
    if constexpr (std::is_default_constructible_v<T>) {
        return T();
    } else {
        return std::bit_cast<T>(std::array<std::byte, sizeof(T)>{});
    }
}

template <class T>
std::function<T()> GetInstance() {
    return &Instance<T>;
}

}  // namespace ObjectsCreator

#pragma once

#include <concepts>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "core/worlds/groups.h"
#include "engine/ecs/system.h"

/// One value of one group enumeration.
struct SystemGroupKey {
    const TypeInfo* enumeration = nullptr;
    int value = 0;

    bool operator==(const SystemGroupKey&) const = default;
};

/// A system class with its marks. A pass runs every group's run list, then every group's handler-run list, then every
/// group's handler list; a run system without a list mark is in the run list.
struct SystemType {
    SystemType& Handler() { return Mark(isHandler, true); }
    SystemType& HandlerRun() { return Mark(isHandlerRun, true); }
    /// These two order systems within one list of one group, and have no effect beyond it.
    SystemType& UpdateAfter(std::string_view system) { return Mark(updateAfter, system); }
    SystemType& UpdateBefore(std::string_view system) { return Mark(updateBefore, system); }

    /// Without its namespace.
    std::string_view ShortName() const { return name.substr(name.rfind(':') + 1); }

    /// As in the source. Classes with the same name are told apart by a namespace.
    std::string_view name;
    SystemGroupKey GroupType;
    std::unique_ptr<System> (*create)() = nullptr;
    bool isInit = false;
    bool isRun = false;
    bool isHandler = false;
    bool isHandlerRun = false;
    std::string_view updateAfter;
    std::string_view updateBefore;

private:
    template <class T>
    SystemType& Mark(T& mark, T value) {
        mark = value;
        return *this;
    }
};

class SystemRegistry {
public:
    template <class T, class Group>
    SystemType& Add(Group group) {
        static_assert(std::derived_from<T, IInitSystem> || std::derived_from<T, IRunSystem>,
                      "The type is does not nested from Init or Run system");
        SystemType& type = types.emplace_back();
        type.name = TypeName<T>();
        type.GroupType = {&TypeOf<Group>(), static_cast<int>(group)};
        type.create = []() -> std::unique_ptr<System> { return std::make_unique<T>(); };
        type.isInit = std::derived_from<T, IInitSystem>;
        type.isRun = std::derived_from<T, IRunSystem>;
        return type;
    }

    /// Puts the types in the given order. Throws when a type or the target of one of its marks has no place in it,
    /// a name in the order has no type, or a type was added twice.
    void Arrange(std::span<const std::string_view> order);

    const std::deque<SystemType>& Types() const { return types; }

private:
    std::deque<SystemType> types;
};

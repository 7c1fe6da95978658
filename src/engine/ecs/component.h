#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>

#include "engine/base/type_name.h"
#include "engine/reflect/reflect.h"

/// How the framework treats the values of a component type. Combine marks with `|`.
struct Marks {
    std::uint16_t bits = 0;
    /// The argument of `PreSaveRoundComponentValue`.
    int Digits = 0;

    static const Marks None;
    /// Removed at the end of the pass that sees it. Never saved.
    static const Marks EventComponent;
    /// Its value comes from presets: it is saved as an empty record, and a load keeps the preset's value.
    static const Marks SharedDataComponent;
    /// Never saved.
    static const Marks UnSavableComponent;
    /// A load removes it from an entity whose saved form lacks it.
    static const Marks RemoveInLoading;
    /// Its type tells what kind of entity this is.
    static const Marks IdentifierMainComponent;
    /// Its value tells entities of one kind apart.
    static const Marks IdentifierComponent;
    /// Its value ties a modifier to the stats that it changes.
    static const Marks IdentifierStatComponent;
    /// The filter of this type alone exists before the region world's first entity.
    static const Marks AutoInitFilter;
    /// A preset that holds it is still offered another.
    static const Marks MultiplyComponent;
    /// Its numbers are amounts, such as a stock or a stat: a load makes each of them finite, and takes an optional one
    /// that is not as absent.
    static const Marks Amount;
    /// An amount held, such as a currency or money that waits: as `Amount`, and a load also lifts one below zero to 0.
    static const Marks Currency;
    /// Its fields, all doubles, are saved rounded to that many decimals.
    static constexpr Marks PreSaveRoundComponentValue(int digits) { return {1 << 9, digits}; }

    /// Whether any of `marks` is among these.
    constexpr bool Has(Marks marks) const { return (bits & marks.bits) != 0; }
    constexpr bool RoundsBeforeSave() const { return Has(PreSaveRoundComponentValue(0)); }
    constexpr Marks operator|(Marks other) const {
        return {static_cast<std::uint16_t>(bits | other.bits), Digits + other.Digits};
    }
    constexpr bool operator==(const Marks&) const = default;
};

inline constexpr Marks Marks::None{};
inline constexpr Marks Marks::EventComponent{1 << 0};
inline constexpr Marks Marks::SharedDataComponent{1 << 1};
inline constexpr Marks Marks::UnSavableComponent{1 << 2};
inline constexpr Marks Marks::RemoveInLoading{1 << 3};
inline constexpr Marks Marks::IdentifierMainComponent{1 << 4};
inline constexpr Marks Marks::IdentifierComponent{1 << 5};
inline constexpr Marks Marks::IdentifierStatComponent{1 << 6};
inline constexpr Marks Marks::AutoInitFilter{1 << 7};
inline constexpr Marks Marks::MultiplyComponent{1 << 8};
inline constexpr Marks Marks::Amount{1 << 10};
inline constexpr Marks Marks::Currency{1 << 11};

template <class T>
struct ComponentTraits;

template <class T>
concept IComponent = requires {
    ComponentTraits<T>::marks;
};

/// Makes a struct a component type, with its marks and all of its fields in order.
#define COMPONENT(Type, typeMarks, ...)           \
    template <>                                   \
    struct ComponentTraits<Type> {                \
        static constexpr Marks marks = typeMarks; \
    };                                            \
    RECORD(Type, __VA_ARGS__)

/// Declares a component type without fields.
#define TAG(Type, typeMarks) \
    struct Type {};          \
    COMPONENT(Type, typeMarks)

/// What the framework knows of a component type at run time. There is one per type, so compare them by address.
struct ComponentType {
    /// Operations on records. All null for a tag, which needs no storage.
    struct Storage {
        std::size_t size = 0;
        void* (*create)(std::size_t count) = nullptr;
        void (*destroy)(void* records) = nullptr;
        /// A null `source` gives the default value.
        void (*assign)(void* target, const void* source) = nullptr;
    };

    ComponentType(std::string_view name, Marks marks, Storage storage);
    ComponentType(const ComponentType&) = delete;

    /// Every type that the program uses, by `id`. Complete before `main` starts.
    static std::span<const ComponentType* const> All();

    bool IsTag() const { return storage.size == 0; }

    std::string_view name;
    Marks marks;
    Storage storage;
    /// Depends on the link order: never show or save it.
    std::uint16_t id;
};

template <class T>
constexpr ComponentType::Storage StorageFor() {
    if constexpr (std::is_empty_v<T>) {
        return {};
    } else {
        return {.size = sizeof(T),
                .create = [](std::size_t count) -> void* { return new T[count](); },
                .destroy = [](void* records) { delete[] static_cast<T*>(records); },
                .assign =
                    [](void* target, const void* source) {
                        *static_cast<T*>(target) = source ? *static_cast<const T*>(source) : T{};
                    }};
    }
}

template <IComponent T>
inline const ComponentType componentType{TypeName<T>(), ComponentTraits<T>::marks, StorageFor<T>()};

/// The record that stands for every component of a tag type.
template <class T>
inline T sharedTag{};

/// A component value whose type is known only at run time, or nothing. Copies are independent.
class ComponentValue {
public:
    ComponentValue() = default;
    /// A copy of `record`, or the type's default value.
    explicit ComponentValue(const ComponentType& type, const void* record = nullptr);

    template <IComponent T>
    ComponentValue(const T& value) : ComponentValue(componentType<T>, &value) {}

    ComponentValue(const ComponentValue& other);
    ComponentValue(ComponentValue&& other) noexcept { Swap(other); }
    ComponentValue& operator=(ComponentValue other) noexcept {
        Swap(other);
        return *this;
    }
    ~ComponentValue();

    explicit operator bool() const { return type != nullptr; }
    /// Throws when empty.
    const ComponentType& Type() const;
    /// Null for a tag.
    void* Record() { return record; }
    const void* Record() const { return record; }

    template <IComponent T>
    bool Is() const {
        return type == &componentType<T>;
    }

    /// Null unless the value is a `T`.
    template <IComponent T>
    const T* As() const {
        if (!Is<T>()) return nullptr;
        if constexpr (std::is_empty_v<T>) return &sharedTag<T>;
        return static_cast<const T*>(record);
    }

private:
    void Swap(ComponentValue& other) noexcept {
        std::swap(type, other.type);
        std::swap(record, other.record);
    }

    const ComponentType* type = nullptr;
    void* record = nullptr;
};

using ComponentList = std::vector<ComponentValue>;

// Data writes a value `"Type"` or `{ "Type": { fields } }`, and a list as one object with a member per type.
// Type names belong to the game, so it is the game's registry that defines these two codecs.
CUSTOM_TYPE(ComponentValue);
CUSTOM_TYPE(ComponentList);

#pragma once

#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/errors.h"
#include "engine/base/type_name.h"

/// Shared objects by type. It owns none of them. What it lacks, it asks of its parent.
class Services {
public:
    explicit Services(const Services* parent = nullptr) : parent(parent) {}

    /// Offers `object` as the `T`, in place of any earlier one. Name `T` to offer it under an interface.
    template <class T>
    void Provide(T* object) {
        Require(object != nullptr, "Cannot provide an empty {}", TypeName<T>());
        objects.emplace_back(typeKey<T>, const_cast<std::remove_const_t<T>*>(object));
    }

    /// A constant object is found only as `const T`, a mutable one only as `T`.
    template <class T>
    T* Find() const {
        return static_cast<T*>(Find(typeKey<T>));
    }

    template <class T>
    T& Get() const {
        T* object = Find<T>();
        Require(object != nullptr, "Nothing provides {}", TypeName<T>());
        return *object;
    }

    void* Find(TypeKey key) const {
        for (auto entry = objects.rbegin(); entry != objects.rend(); ++entry) {
            if (entry->first == key) return entry->second;
        }
        return parent ? parent->Find(key) : nullptr;
    }

private:
    const Services* parent;
    std::vector<std::pair<TypeKey, void*>> objects;
};

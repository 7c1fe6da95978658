#pragma once

#include <cstddef>
#include <memory>

#include "engine/base/errors.h"
#include "engine/reflect/reflect.h"

/// Something in the scene that a `Ref` can point to. It must be the first base of whatever derives from it.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    virtual ~Object() { Expire(); }

    bool IsDestroyed() const { return *link == nullptr; }

protected:
    void Expire() { *link = nullptr; }

private:
    friend class RefBase;

    std::shared_ptr<Object*> link = std::make_shared<Object*>(this);
};

class RefBase {
public:
    RefBase() = default;
    explicit RefBase(const Object* object) : link(object ? object->link : nullptr) {}

    Object* Target() const { return link ? *link : nullptr; }
    explicit operator bool() const { return Target() != nullptr; }
    bool operator==(const RefBase& other) const { return Target() == other.Target(); }

private:
    std::shared_ptr<Object*> link;
};

/// Points to a scene object or a behaviour, and becomes empty when that is destroyed. `T` may be incomplete.
///
/// Scene data writes it as a path from the object being described: ".", "Child/Grandchild", "../Sibling", "/Root".
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : RefBase(object) {}

    T* Get() const { return static_cast<T*>(static_cast<void*>(Target())); }
    T* operator->() const { return &**this; }
    /// Throws when empty.
    T& operator*() const {
        Require(Target() != nullptr, "The reference to a {} is empty", TypeName<T>());
        return *Get();
    }
};

namespace reflect {
Codec SceneReferenceCodec();
}

template <class T>
struct Reflect<Ref<T>> {
    static TypeInfo Make() { return reflect::MakeCustom<Ref<T>>(reflect::SceneReferenceCodec(), TypeName<T>()); }
};

#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

class Engine;
class Scene;
class SceneObject;

/// Inside a behaviour class: names its base and the members that scene data may set. Leaves the access public.
#define BEHAVIOUR(Type, Base, ...)                                   \
    FIELDS(Type, Base, __VA_ARGS__);                                 \
    bool IsA(std::string_view name) const override {                 \
        return name == TypeName<Type>() || ReflectedBase::IsA(name); \
    }                                                                \
    using ReflectedBase::ReflectedBase

/// Code attached to a scene object. It is made by `SceneObject::AddBehaviour` or from scene data, and its hooks are
/// called while it is enabled and its object is active in the hierarchy.
class Behaviour : public Object {
public:
    /// Hooks run in ascending order of this. A class may declare its own.
    static constexpr int executionOrder = 0;

    explicit Behaviour(SceneObject& object) : object(object) {}

    /// Once, when the object first becomes active, even if this behaviour is disabled. The data has been read by then.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, at the start of the first frame in which it is running.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    /// Also before destruction.
    virtual void OnDisable() {}
    /// Only after an `Awake`.
    virtual void OnDestroy() {}

    virtual bool IsA(std::string_view className) const { return className == "Behaviour"; }

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, on an object that is active in the hierarchy.
    bool IsRunning() const { return running; }

    /// Runs the first step at once. The routine ends when the object is deactivated; on an inactive one it never
    /// starts.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);

    Engine& GetEngine() const;

    SceneObject& object;

protected:
    /// The object at that path below this one, or its `T`; whatever is missing is made. Meant for member initialisers:
    /// `Text& title = Child<Text>("header/title");`. Scene data can then configure the child under the same name.
    template <class T = SceneObject>
    T& Child(std::string_view path);

private:
    friend class Scene;
    friend class SceneObject;

    /// Calls whichever of `Awake`, `OnEnable` and `OnDisable` are due.
    void Synchronise();

    int order = 0;
    bool wantsFixedUpdate = false;
    bool wantsUpdate = false;
    bool wantsLateUpdate = false;
    bool enabled = true;
    bool awake = false;
    bool running = false;
    bool everEnabled = false;
};

/// A named node of the scene, with a transform, behaviours and children. Its parent owns it.
class SceneObject final : public Object {
public:
    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// The names from the top of the scene down to this object, joined by "/".
    std::string Path() const;
    Scene& GetScene() const { return scene; }

    /// Null at the top of the scene.
    SceneObject* Parent() const;
    /// Keeps the local transform, and makes this the last child. Null moves it to the top of the scene.
    void SetParent(SceneObject* newParent);
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children; }
    SceneObject& CreateChild(std::string_view childName, bool active = true);
    /// Follows a path as a `Ref` writes it, taking the first child of each name. Null when it leads nowhere.
    SceneObject* Find(std::string_view path);
    SceneObject& FindOrCreate(std::string_view path);

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);

    /// Destroys the object and all below it: hooks run and references become empty now. Plain pointers to them stay
    /// readable until the end of the frame.
    void Destroy();

    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    /// For what moves every frame. From then on the object no longer follows its parent: its local transform is its
    /// world transform, and it keeps the size that it had.
    void SetWorldPose(Vector3 position, Quaternion rotation);
    Matrix4 LocalMatrix() const;
    Matrix4 WorldMatrix() const;

    template <std::derived_from<Behaviour> T>
    T& AddBehaviour();

    /// The first behaviour that is a `T`, or null.
    template <class T>
    T* GetBehaviour() const;
    template <class T>
    T& GetOrAddBehaviour();
    /// On this object or the nearest ancestor that has one.
    template <class T>
    T* GetBehaviourInParents() const;
    /// On this object and all below it, parents first, active or not.
    template <class T>
    std::vector<T*> GetBehavioursInChildren() const;
    const std::vector<std::unique_ptr<Behaviour>>& Behaviours() const { return behaviours; }

    /// Reports a fault in the data that this object was made from.
    [[noreturn]] void FailData(std::string_view reason) const;

    Vector3 localPosition{0};
    Quaternion localRotation = noRotation;
    Vector3 localScale{1};
    /// The data file that describes it, if any.
    std::string_view sourceFile;

private:
    friend class Scene;

    SceneObject(Scene& scene, SceneObject* parent, std::string_view name, bool active);

    /// The object that the transform is relative to, or null.
    SceneObject* Carrier() const { return followsParent ? Parent() : nullptr; }
    void Attach(std::unique_ptr<Behaviour> behaviour, const void* address);
    std::unique_ptr<SceneObject> Detach();
    void RefreshActivity();
    void SpreadActivity(std::vector<Behaviour*>& affected);
    void ExpireTree();
    void CollectBehaviours(std::vector<Behaviour*>& found) const;

    Scene& scene;
    SceneObject* parent;
    std::string name;
    bool activeSelf;
    bool activeInHierarchy;
    bool dying = false;
    bool followsParent = true;
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Behaviour>> behaviours;
};

template <class T>
T& Behaviour::Child(std::string_view path) {
    if constexpr (std::same_as<T, SceneObject>) {
        return object.FindOrCreate(path);
    } else {
        return object.FindOrCreate(path).GetOrAddBehaviour<T>();
    }
}

template <std::derived_from<Behaviour> T>
T& SceneObject::AddBehaviour() {
    auto owned = std::make_unique<T>(*this);
    T& result = *owned;
    Behaviour& behaviour = result;
    // Only behaviours that override a tick are put on its list, so the thousands that do not cost nothing per frame.
    using Inherited = void (Behaviour::*)();
    // clang-format off
    behaviour.wantsFixedUpdate = !requires { { &T::FixedUpdate } -> std::same_as<Inherited>; };
    behaviour.wantsUpdate = !requires { { &T::Update } -> std::same_as<Inherited>; };
    behaviour.wantsLateUpdate = !requires { { &T::LateUpdate } -> std::same_as<Inherited>; };
    // clang-format on
    behaviour.order = T::executionOrder;
    Attach(std::move(owned), &result);
    return result;
}

template <class T>
T* SceneObject::GetBehaviour() const {
    for (const auto& behaviour : behaviours) {
        if (T* match = dynamic_cast<T*>(behaviour.get())) return match;
    }
    return nullptr;
}

template <class T>
T& SceneObject::GetOrAddBehaviour() {
    T* existing = GetBehaviour<T>();
    return existing ? *existing : AddBehaviour<T>();
}

template <class T>
T* SceneObject::GetBehaviourInParents() const {
    T* own = GetBehaviour<T>();
    return own || !parent ? own : parent->GetBehaviourInParents<T>();
}

template <class T>
std::vector<T*> SceneObject::GetBehavioursInChildren() const {
    std::vector<Behaviour*> all;
    CollectBehaviours(all);
    std::vector<T*> matches;
    for (Behaviour* behaviour : all) {
        if (T* match = dynamic_cast<T*>(behaviour)) matches.push_back(match);
    }
    return matches;
}

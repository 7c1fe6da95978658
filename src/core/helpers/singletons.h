#pragma once

// Objects of which a game has one. They belong to the running engine and end with it.

#include <string>

#include "engine/engine.h"

/// A behaviour of which the first to wake is the instance. `T` is the derived class.
template <class T>
class SceneSingleton : public Behaviour {
    BEHAVIOUR(SceneSingleton, Behaviour);

    /// Makes a scene object for it when there is no live instance, named after the class without its namespace.
    static T& Instance() {
        Engine& engine = Engine::Current();
        Ref<T>& instance = engine.PerGame<Ref<T>>();
        if (!instance) {
            const std::string_view name = TypeName<T>().substr(TypeName<T>().rfind(':') + 1);
            instance = &engine.scene.CreateObject(std::string(name) + " Singleton").AddBehaviour<T>();
            static_cast<SceneSingleton&>(*instance).Init();
        }
        return *instance;
    }

    void Awake() override {
        Ref<T>& instance = GetEngine().template PerGame<Ref<T>>();
        if (!instance) instance = static_cast<T*>(this);
    }

protected:
    /// Runs only for an instance that `Instance` had to make.
    virtual void Init() {}
};

/// A plain object, made on first use.
template <class T>
class PlainSingleton {
public:
    static T& Instance() { return Engine::Current().PerGame<T>(); }

protected:
    PlainSingleton() = default;
};

template <class T>
class AssetSingleton : public DataAsset {
public:
    /// The first loaded `T`, or null.
    static const T* Instance() {
        Engine& engine = Engine::Current();
        const T*& instance = engine.PerGame<const T*>();
        if (!instance) {
            const std::vector<const T*> all = engine.assets.All<T>();
            if (!all.empty()) instance = all.front();
        }
        return instance;
    }
};

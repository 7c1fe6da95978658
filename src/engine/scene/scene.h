#pragma once

#include <memory>
#include <vector>

#include "engine/scene/scene_object.h"

/// Owns the scene objects and calls the hooks of their behaviours. Nothing in it is active before `Activate`.
class Scene {
public:
    Scene(Engine& engine, const FrameTime& time);
    Scene(const Scene&) = delete;
    ~Scene();

    /// The nameless holder of the objects at the top of the scene.
    SceneObject& Root() const { return *root; }
    SceneObject& CreateObject(std::string_view name) const { return root->CreateChild(name); }

    /// The first `T` in hierarchy order, or null. Walks the whole scene.
    template <class T>
    T* FindBehaviour() const {
        const std::vector<T*> all = root->GetBehavioursInChildren<T>();
        return all.empty() ? nullptr : all.front();
    }

    void Activate() { root->SetActive(true); }

    // The steps of a frame, in their order.
    void Start();
    void FixedUpdate() { Tick(fixedUpdates, &Behaviour::FixedUpdate); }
    void Update() { Tick(updates, &Behaviour::Update); }
    void ResumeRoutines() { routines.ResumeDue(); }
    void LateUpdate() { Tick(lateUpdates, &Behaviour::LateUpdate); }
    void FreeDestroyed();

    void NotifyPause(bool paused);
    void NotifyQuit();

private:
    friend class Behaviour;
    friend class SceneObject;

    static bool RunsBefore(const Behaviour* left, const Behaviour* right) { return left->order < right->order; }
    static void Tick(const std::vector<Behaviour*>& behaviours, void (Behaviour::*hook)());
    void Enlist(Behaviour& behaviour);
    std::vector<Behaviour*> AllInOrder() const;

    Engine& engine;
    std::unique_ptr<SceneObject> root;
    std::vector<std::unique_ptr<SceneObject>> destroyed;
    RoutineRunner routines;
    std::vector<Behaviour*> affected;
    std::vector<Behaviour*> unstarted;
    // These change only in `Start` and `FreeDestroyed`, never while they are walked.
    std::vector<Behaviour*> fixedUpdates;
    std::vector<Behaviour*> updates;
    std::vector<Behaviour*> lateUpdates;
};

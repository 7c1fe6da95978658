/*
 * Runs the hooks of all behaviours in a scene by their order value. Behaviours wait in a list
 * until Start enters them in the update lists, which Tick then walks. Destroyed objects stay
 * allocated until FreeDestroyed, so pointers held during a frame remain valid.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/base/log.h"

Scene::Scene(Engine& engine, const FrameTime& time)
    : engine(engine), root(new SceneObject(*this, nullptr, "", false)), routines(time) {}

Scene::~Scene() {
    try {
        // Done here, while the members still exist, because the hooks that it runs use them.
        root->Destroy();
    } catch (const std::exception& error) {
        Log::Error("The scene did not shut down cleanly: {}", error.what());
    }
}

void Scene::Start() {
    if (unstarted.empty()) return;
    // Behaviours that are first enabled by a Start hook land in the emptied list and wait for the
    // next call.
    std::vector<Behaviour*> due = std::exchange(unstarted, {});
    std::stable_sort(due.begin(), due.end(), RunsBefore);
    for (Behaviour* behaviour : due) {
        // One that was disabled in the meantime comes back here when it is next enabled.
        behaviour->everEnabled = behaviour->running;
        if (!behaviour->running) continue;
        Enlist(*behaviour);
        behaviour->Start();
    }
}

void Scene::FreeDestroyed() {
    if (destroyed.empty()) return;
    // The pointers must go before the objects are freed below.
    for (auto* list : {&unstarted, &fixedUpdates, &updates, &lateUpdates}) {
        std::erase_if(*list, [](const Behaviour* behaviour) { return behaviour->IsDestroyed(); });
    }
    destroyed.clear();
}

void Scene::NotifyPause(bool paused) {
    for (Behaviour* behaviour : AllInOrder()) {
        if (behaviour->running) behaviour->OnApplicationPause(paused);
    }
}

void Scene::NotifyQuit() {
    for (Behaviour* behaviour : AllInOrder()) {
        if (behaviour->running) behaviour->OnApplicationQuit();
    }
}

void Scene::Tick(const std::vector<Behaviour*>& behaviours, void (Behaviour::*hook)()) {
    for (Behaviour* behaviour : behaviours) {
        // Disabled and destroyed behaviours remain listed, so each is checked just before its
        // call.
        if (behaviour->running) (behaviour->*hook)();
    }
}

void Scene::Enlist(Behaviour& behaviour) {
    const auto insert = [&behaviour](std::vector<Behaviour*>& list) {
        // Inserting after equals keeps behaviours of the same order in the sequence in which they
        // were enlisted.
        list.insert(std::upper_bound(list.begin(), list.end(), &behaviour, RunsBefore), &behaviour);
    };
    if (behaviour.wantsFixedUpdate) insert(fixedUpdates);
    if (behaviour.wantsUpdate) insert(updates);
    if (behaviour.wantsLateUpdate) insert(lateUpdates);
}

std::vector<Behaviour*> Scene::AllInOrder() const {
    std::vector<Behaviour*> all = root->GetBehavioursInChildren<Behaviour>();
    std::stable_sort(all.begin(), all.end(), RunsBefore);
    return all;
}

#pragma once

#include "core/lifecycle/components.h"
#include "engine/ecs/system.h"
#include "entities/operations.h"
#include "ui/framework/ui_system.h"

/// The base of the init systems that bind the scene's one view of class `T`.
template <class T>
class RefInitSystem : public IInitSystem {
protected:
    T& BindRefToEntity(EntityHandle entity) {
        T& view = uiSystem->template GetEntityView<T>();
        entity.Set(RefComponent<T>{&view});
        view.SetEntity(entity);
        return view;
    }

    Injected<UISystem> uiSystem{this};
};

/// Binds the view to each entity that has all of `Components`.
template <class T, class... Components>
class BindEachInitSystem : public RefInitSystem<T> {
public:
    void Init() override {
        for (const EntityHandle entity : targets) this->BindRefToEntity(entity);
    }

private:
    EntityFilter<With<Components...>> targets{this};
};

/// For a view that shows the rewards of many entities in turn: an unsaved entity holds it in between, and its
/// `GlobalEntity` is set.
template <class T>
class RewardViewerInitSystem : public RefInitSystem<T> {
public:
    void Init() override {
        const EntityHandle holder = this->World().CreateEntity();
        holder.Set<UnSavableEntityComponent>();
        this->BindRefToEntity(holder).GlobalEntity = FindEntity(globals);
    }

private:
    EntityFilter<GlobalComponent> globals{this};
};

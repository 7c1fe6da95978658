#pragma once

#include "engine/ecs/system.h"
#include "ui/framework/animations.h"
#include "ui/framework/extensions.h"
#include "ui/framework/ui_system.h"

/// A dialog over the screens. To open it, bind it or let it `Serve` an entity, and call `ModalShow` on that entity.
/// Fill it in `Show`: only then is it bound to the entity whose turn has come.
class ModalView : public EntityView {
    BEHAVIOUR(ModalView, EntityView, showAnimations, hideAnimations);

    void SetEntity(EntityHandle shown) override;
    /// Makes this the entity's modal without binding it, so that a showing for another entity is not disturbed.
    void Serve(EntityHandle requester);

    void Show() override;
    /// When the animation ends the entity gets `ModalAfterHideEvent`, and the next waiting modal has its turn.
    void Hide() override;

protected:
    CanvasGroup& canvasGroup = object.GetOrAddBehaviour<CanvasGroup>();

private:
    void OnHidden();
    /// A tap beside the dialog is a tap on empty space.
    virtual void OnBackdrop();

    GraphicRaycaster& graphicRaycaster = object.GetOrAddBehaviour<GraphicRaycaster>();
    Button& backdrop = Child<Button>("backdrop").OnClick(*this, &ModalView::OnBackdrop);
    TweenAnimations showAnimations;
    TweenAnimations hideAnimations;
};

/// Opens the modal of class `T` for each entity bound to it, whenever some entity carries `Event`.
template <class T, class Event>
class ShowModalOnEventSystem : public IRunSystem {
public:
    void Run() override {
        if (events.Empty()) return;
        for (auto [entity, modal] : modals) {
            modal.Value->SetEntity(entity);
            ModalShow(entity);
        }
    }

private:
    EntityFilter<With<Event>> events{this};
    EntityFilter<RefComponent<T>> modals{this};
};

#pragma once

#include <typeinfo>
#include <vector>

#include "core/bridge/entity_view.h"
#include "ui/framework/components.h"

class ModalView;
class ScreenView;

/// The root of the interface: finds views by class, and knows which screen and which modal are open.
/// Only the framework's systems call its show and hide operations; everything else adds request components.
class UISystem final : public Behaviour {
    BEHAVIOUR(UISystem, Behaviour, worldCanvas);

    /// The first view below this object whose class is exactly `T`. Throws when there is none.
    template <class T>
    T& GetEntityView() const {
        return static_cast<T&>(ViewOfType(typeid(T), TypeName<T>()));
    }

    /// The views that the scene starts with.
    const std::vector<Ref<EntityView>>& Views() const { return views; }
    /// The parent of the labels that float over the world.
    SceneObject& WorldCanvas() const { return *worldCanvas; }

    bool IsActiveScreen() const { return HasActiveScreen(); }
    bool HasActiveScreen() const { return static_cast<bool>(activeScreen); }
    bool HasActiveModal() const { return static_cast<bool>(activeModal); }
    /// The open modal, else the open screen: what lies over the rest of the interface and the map. Null for neither.
    const EntityView* TopView() const;

    void ScreenShow(ScreenView& screen, EntityHandle entity);
    void ActiveScreenHide() const;
    void ScreenAfterHide(ScreenView& screen);
    /// Closes the modal if one is open, else the screen.
    void HideCurrentScreen();

    /// False, and nothing happens, while a modal is open or this one is still fading from its last showing.
    bool ModalShow(ModalView& modal, EntityHandle entity);
    /// Called by a modal whose hide has completed.
    void ModalAfterHide(const ModalView& modal);
    /// Whether a hide has completed since the last call, so that waiting requests may try again.
    bool TakeModalRelease() { return std::exchange(modalReleased, false); }

    void Awake() override;

private:
    EntityView& ViewOfType(const std::type_info& type, std::string_view name) const;

    Ref<SceneObject> worldCanvas;
    std::vector<Ref<EntityView>> views;
    Ref<ScreenView> activeScreen;
    Ref<ModalView> activeModal;
    bool modalReleased = false;
};

/// The `UISystem` above a view. Throws when there is none.
UISystem& InterfaceOf(const Behaviour& view);

/// Whether an open view lies over the object, whatever the window lets through beside it: the object is not the
/// view's own and is drawn on a layer below the view's, a layer of the interface or, under a view that covers the
/// screen, anything. The map shows around a screen that does not cover it.
bool LiesUnder(const SceneObject& object, const EntityView& view);

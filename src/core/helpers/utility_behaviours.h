#pragma once

// Small behaviours that any scene object may carry.

#include <memory>

#include "core/helpers/object_pool.h"
#include "engine/controls/controls.h"
#include "engine/physics/contacts.h"

/// Fades a picture in, holds it, fades it out together with its background, and deactivates its own object.
class SplashScreen final : public Behaviour {
    BEHAVIOUR(SplashScreen, Behaviour, image, backgroundImage, fadeOut, delay, fadeIn);

    void Start() override { StartRoutine(Play()); }

    Ref<Image> image;
    Ref<Image> backgroundImage;
    /// Despite its name: the opacity that the picture gains per second while it fades in.
    float fadeOut = 1;
    /// Seconds at full opacity.
    float delay = 0;
    /// Despite its name: the seconds that fading out takes.
    float fadeIn = 1;

private:
    Routine Play();
};

/// Sizes the camera once: a fixed height on screens of 9:16 or wider, and the width of a 9:16 screen on narrower ones.
class ScalableCamera final : public Behaviour {
    BEHAVIOUR(ScalableCamera, Behaviour);

    void Start() override;
};

/// Passes the collisions of its object on.
class ColliderEvents final : public ContactListener {
    BEHAVIOUR(ColliderEvents, ContactListener);

    Signal<const Collision&> OnColliderEnter;
    Signal<const Collision&> OnColliderExit;
    Signal<const Collision&> OnColliderStay;

private:
    void OnCollisionEnter(const Collision& collision) override { OnColliderEnter(collision); }
    void OnCollisionExit(const Collision& collision) override { OnColliderExit(collision); }
    void OnCollisionStay(const Collision& collision) override { OnColliderStay(collision); }
};

/// Passes on the colliders that enter, leave or stay in its object's trigger.
class TriggerColliderEvents final : public ContactListener {
    BEHAVIOUR(TriggerColliderEvents, ContactListener, color, radiusOfSphere);

    Signal<const Ref<BoxCollider>&> OnColliderTriggerEnter;
    Signal<const Ref<BoxCollider>&> OnColliderTriggerExit;
    Signal<const Ref<BoxCollider>&> OnColliderTriggerStay;

    /// The solid sphere with which a scene editor marks the object. The game draws none.
    Color color = white;
    float radiusOfSphere = 1;

private:
    void OnTriggerEnter(const Ref<BoxCollider>& other) override { OnColliderTriggerEnter(other); }
    void OnTriggerExit(const Ref<BoxCollider>& other) override { OnColliderTriggerExit(other); }
    void OnTriggerStay(const Ref<BoxCollider>& other) override { OnColliderTriggerStay(other); }
};

/// Passes clicks on while it is not switched off.
class PointerEventsTrigger final : public Behaviour {
    BEHAVIOUR(PointerEventsTrigger, Behaviour, isDisable);

    void OnPointerClick() const {
        if (!isDisable) OnPointerClickEvent();
    }
    void Disable() { isDisable = true; }
    void Enable() { isDisable = false; }

    Signal<> OnPointerClickEvent;

private:
    bool isDisable = false;
};

/// Only marks its object.
class ApplicationEventsSystem final : public Behaviour {
    BEHAVIOUR(ApplicationEventsSystem, Behaviour);
};

/// The place for texts that float up from the world. The game shows none, so it makes no pool and no text.
class FloatingTextController final : public Behaviour {
    BEHAVIOUR(FloatingTextController, Behaviour);

    void InstantiateText() {}

private:
    std::unique_ptr<SceneObjectsPool<Text>> floatingTexts;
};

class EffectsController final : public SceneSingleton<EffectsController> {
    BEHAVIOUR(EffectsController, SceneSingleton<EffectsController>, effectsRoot);

    SceneObject* EffectsRoot() const { return effectsRoot.Get(); }
    /// Null before `Start`.
    ::FloatingTextController* FloatingTextController() const { return floatingTextController.Get(); }

    void Start() override { floatingTextController = &object.AddBehaviour<::FloatingTextController>(); }

private:
    Ref<SceneObject> effectsRoot;
    Ref<::FloatingTextController> floatingTextController;
};

/// Divides the space around its object into equal cells.
class CellGrid final : public Behaviour {
    BEHAVIOUR(CellGrid, Behaviour, cellSize);

    Vector3 cellSize{1};
};

/// Says how a scene editor should outline its object's `CellGrid`, which it adds if there is none.
class GridGizmo final : public Behaviour {
    BEHAVIOUR(GridGizmo, Behaviour, color, enable, amountOfGizmo);

    Color color = white;
    bool enable = false;
    Vector2 amountOfGizmo{0};
    CellGrid& grid = object.GetOrAddBehaviour<CellGrid>();
};

#pragma once

// The interface as the game sees it: plain state on named scene objects. Layout and look belong to the skins, which
// show that state and hand taps, scroll positions and measured places back between passes.
//
// On an interface object the transform adds to the place that the skin gives it: x and y of the position shift it (in
// design pixels, y down), x of the scale scales it, and the rotation about z turns it clockwise.

#include <string>
#include <utility>

#include "engine/base/color.h"
#include "engine/data/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/signal.h"

/// Fades and disables its object and everything below it.
class CanvasGroup final : public Behaviour {
    BEHAVIOUR(CanvasGroup, Behaviour, alpha, interactable, blocksRaycasts);

    float alpha = 1;
    bool interactable = true;
    /// Without it, taps pass through.
    bool blocksRaycasts = true;
};

/// A layer of the interface. One with a `skin` is drawn by that skin, over those of a lower `sortingOrder`.
class Canvas final : public Behaviour {
    BEHAVIOUR(Canvas, Behaviour, skin, sortingOrder, worldSpace, coversScreen);

    /// The canvases of the running game that have been active, in that order.
    static const std::vector<Ref<Canvas>>& All();

    void Awake() override;

    std::string skin;
    int sortingOrder = 0;
    /// It is pinned to its object's place in the world.
    bool worldSpace = false;
    /// While it is visible, nothing under it can be tapped.
    bool coversScreen = false;
};

/// While it is disabled, the buttons on its object and below take no taps.
class GraphicRaycaster final : public Behaviour {
    BEHAVIOUR(GraphicRaycaster, Behaviour);
};

/// Something that a skin must show.
class Control : public Behaviour {
    BEHAVIOUR(Control, Behaviour);
};

class Text final : public Control {
    BEHAVIOUR(Text, Control);

    /// "<sprite=N>" in it stands for an inline icon: 0 money, 1 diamonds, 2 the project's currency.
    std::string text;
};

class Image : public Control {
    BEHAVIOUR(Image, Control, sprite, color);

    float FillAmount() const { return fillAmount; }
    /// Clamped to 0..1. The share of nothing in nothing, which is not a number, counts as 0.
    void SetFillAmount(double share) { fillAmount = share > 0 ? static_cast<float>(share < 1 ? share : 1) : 0; }

    const Sprite* sprite = nullptr;
    Color color = white;
    bool grey = false;

private:
    float fillAmount = 1;
};

enum class ButtonState { Normal, Pressed, Disabled };

class Button : public Control {
    BEHAVIOUR(Button, Control, interactable);

    /// Subscribes a member function of `owner`, and returns this button so that a member initialiser can do it:
    /// `Button& buyButton = Child<Button>("buyButton").OnClick(*this, &Shop::OnBuy);`
    template <class Owner, class Handler>
    Button& OnClick(Owner& owner, Handler handler) {
        onClick.Subscribe(owner, [&owner, handler] { std::invoke(handler, owner); });
        return *this;
    }

    /// The button's own flag, whatever the groups above it say.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    /// Whether a tap would click it now.
    virtual bool IsInteractable() const;
    /// How it should look.
    ButtonState State() const { return state; }

    virtual void OnPointerDown();
    /// `inside`: the pointer came up on the button, which makes the press a click.
    virtual void OnPointerUp(bool inside);

    void Awake() override { RefreshState(); }
    void OnDisable() override { OnPointerUp(false); }

    Signal<> onClick;

protected:
    virtual void DoStateTransition(ButtonState next) { state = next; }
    void RefreshState();

private:
    bool interactable = true;
    bool pressed = false;
    ButtonState state = ButtonState::Normal;
};

/// Content that scrolls along one axis. Distances are in design pixels.
class ScrollView final : public Control {
    BEHAVIOUR(ScrollView, Control);

    void ScrollTo(float target) {
        position = target;
        ++jumps;
    }

    /// How far the content has been scrolled. The skin writes it while the player scrolls.
    float position = 0;
    /// Counts the calls of `ScrollTo`, so that the skin can tell them from its own writes.
    int jumps = 0;
};

/// Where the skin has laid its object out, within the enclosing scroll view's content or else the screen.
/// Without a window these keep what the data gives them.
class MeasuredRect final : public Control {
    BEHAVIOUR(MeasuredRect, Control, position, size);

    Vector2 position{0};
    Vector2 size{0};
};

class ParticleEffect final : public Control {
    BEHAVIOUR(ParticleEffect, Control);

    /// A one-off effect bursts at each call; a lasting one runs until `Stop`.
    void Play() {
        playing = true;
        ++bursts;
    }
    void Stop() { playing = false; }

    bool playing = false;
    int bursts = 0;
};

/// Holds views that are made at run time. The skin repeats one delegate over its children.
class ChildList final : public Control {
    BEHAVIOUR(ChildList, Control);

    /// A new last child with a `T`, named by its position: "0", "1", ...
    template <class T>
    T& Add() {
        return object.CreateChild(std::to_string(object.Children().size())).AddBehaviour<T>();
    }

    void Remove(SceneObject& child);
    void Clear();
    int Count() const { return static_cast<int>(object.Children().size()); }
};

/// The product of the alphas of the groups on the object and above it; 0 for an inactive object.
float EffectiveAlpha(const SceneObject& object);

inline bool IsVisible(const SceneObject& object) {
    return EffectiveAlpha(object) > 0;
}

/// Whether no group or raycaster on the object or above it keeps taps from it.
bool TakesTaps(const SceneObject& object);

/// The visible canvas that keeps the player from reaching the object, or null. Any that covers the screen does so for
/// an object of the world.
const Canvas* CoveringCanvas(const SceneObject& object);

#pragma once

#include "ui/framework/animations.h"
#include "ui/framework/extensions.h"
#include "ui/framework/ui_system.h"

/// A view of which at most one is active. To open it, bind it and add `ScreenShowRequest` to its entity; that is served
/// among the handler-run systems, so a handler's request waits for the next pass.
///
/// An entity has one `RefComponent<ScreenView>`, so of several screens on one entity the last bound is the one served.
class ScreenView : public EntityView {
    BEHAVIOUR(ScreenView, EntityView, instantShow);

    void SetEntity(EntityHandle shown) override;
    /// Does nothing when it is shown already.
    void Show() override;
    /// Only asks; nothing visible changes until the request is served.
    void Hide() override;
    virtual void HideAnimation();
    /// The hide animation has ended.
    virtual void OnScreenHide();
    virtual void UpdateContent() {}
    /// The show animation has ended.
    void OnScreenShow();

    /// Ends a running hide animation now. Call it before preparing the screen for a new showing, if `OnScreenHide`
    /// would undo that.
    void FinishHiding();

    Signal<> OnShow;
    Signal<> OnHide;

protected:
    CanvasGroup& canvasGroup = object.GetOrAddBehaviour<CanvasGroup>();
    /// Otherwise the group is shown when the show animation ends.
    bool instantShow = true;

private:
    /// In front of the screens that are not shown, and taking taps.
    void SetForward(bool value);

    bool forward = false;
};

/// Plays the tweens of the screen on the same object. Without it a screen stays visible when it is hidden.
class ScreenStateAnimation final : public Behaviour {
    BEHAVIOUR(ScreenStateAnimation, Behaviour, showAnimations, hideAnimations);

    bool IsShowing() const { return showing; }
    bool IsHiding() const { return hiding; }
    void FinishHiding() const { CompleteAll(hideAnimations); }

    void Awake() override;

private:
    void PlayShow();
    void PlayHide();

    Ref<ScreenView> screenView;
    TweenAnimations showAnimations;
    TweenAnimations hideAnimations;
    bool showing = false;
    bool hiding = false;
};

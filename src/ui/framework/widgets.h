#pragma once

// Building blocks of screens that know nothing of the game.

#include <functional>

#include "core/bridge/entity_view.h"
#include "ui/framework/animations.h"
#include "ui/framework/extensions.h"

/// The skin shows it as a `Bar` on this same object, and decides its direction.
class ProgressBar : public Behaviour {
    BEHAVIOUR(ProgressBar, Behaviour);

    void SetFillAmount(double share) { filler.SetFillAmount(share); }
    virtual void Clear() { SetFillAmount(0); }
    Image& Filler() const { return filler; }

    void Awake() override { Clear(); }

private:
    Image& filler = object.GetOrAddBehaviour<Image>();
};

/// Why a buy button takes no taps, when the money is there: the money would not help.
enum class PurchaseRefusal { None, NoFreeCells, LastLevel };

/// Stands in the place of a buy button that is refused for a reason other than money, and says which, so that a grey
/// price never hides that the player has the money. Every card tells its reason through this one note.
class RefusalNote final : public Behaviour {
    BEHAVIOUR(RefusalNote, Behaviour);

    /// Shown with the reason's phrase, or hidden for `PurchaseRefusal::None`. Returns whether it is shown.
    bool Tell(PurchaseRefusal reason) const;

private:
    Text& reasonText = Child<Text>("reasonText");
};

/// A button that clicks again and again while it is held, and that has a look for "nothing left to buy".
class UpgradeButton final : public Button {
    BEHAVIOUR(UpgradeButton, Button, maxSpeed, speed);

    void SetIsMax(bool value);
    bool IsInteractable() const override { return Button::IsInteractable() && !isMax; }

    void OnPointerDown() override;
    void OnPointerUp(bool inside) override;

    Text& text = Child<Text>("defaultState/text");

private:
    Routine Repeat();

    /// The shortest wait between repeats, in seconds.
    float maxSpeed = 0.05f;
    /// Five times the wait before the first repeat.
    float speed = 1;
    SceneObject& defaultState = Child("defaultState");
    RefusalNote& maxState = Child<RefusalNote>("maxState");
    bool isMax = false;
    RoutineId repeating{};
};

/// An on/off switch that takes no taps while it moves.
class ToggleButton final : public Behaviour {
    BEHAVIOUR(ToggleButton, Behaviour, onAnimations, offAnimations, IsOn);

    void ChangeState();
    void OnStateChanged();

    Button& button = object.GetOrAddBehaviour<Button>();
    bool IsOn = false;

private:
    TweenAnimations onAnimations;
    TweenAnimations offAnimations;
};

/// A button whose look can be held still.
class OverrideStateButton final : public Button {
    BEHAVIOUR(OverrideStateButton, Button);

    /// Asked at each change of state; true keeps the present look.
    std::function<bool()> OnStateChanged;

private:
    void DoStateTransition(ButtonState next) override;
};

/// Views in pages that snap sideways. The skin lays `pages` out and draws a dot for each.
class ScrollSnapView final : public Behaviour {
    BEHAVIOUR(ScrollSnapView, Behaviour, pageElementCount);

    template <std::derived_from<EntityView> T>
    T& AddElement(EntityHandle entity) {
        if (!lastPage || lastPage->Count() >= pageElementCount) lastPage = &pages.Add<ChildList>();
        T& element = lastPage->Add<T>();
        element.SetEntity(entity);
        return element;
    }

    void Clear() { pages.Clear(); }
    /// Back to the first page.
    void UpdateLayout() { scrollRect.ScrollTo(0); }

private:
    ScrollView& scrollRect = object.GetOrAddBehaviour<ScrollView>();
    ChildList& pages = Child<ChildList>("pages");
    int pageElementCount = 1;
    Ref<ChildList> lastPage;
};

/// An image that can go grey: by a second picture or, with `isMaterialGrayScale`, by draining its colour.
class GrayScaleImage final : public Image {
    BEHAVIOUR(GrayScaleImage, Image, grayScaleSprite, defaultSprite, isMaterialGrayScale);

    void ActivateGrayScale() { SetGrey(true); }
    void DiactivateGrayScale() { SetGrey(false); }

private:
    void SetGrey(bool value);

    const Sprite* grayScaleSprite = nullptr;
    const Sprite* defaultSprite = nullptr;
    bool isMaterialGrayScale = true;
};

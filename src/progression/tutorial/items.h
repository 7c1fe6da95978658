#pragma once

// Scene items that a tutorial step switches on while it runs: pointers, a raised layer, a button kept disabled.
// Each carries a tag, and the steps name the tags. The registry is the only link between steps and items.

#include <list>
#include <optional>
#include <string>
#include <vector>

#include "engine/controls/controls.h"
#include "ui/framework/widgets.h"

class ITutorialItem {
public:
    virtual const std::string& ItemTag() const = 0;
    virtual void SetActivated(bool value) = 0;

protected:
    ~ITutorialItem() = default;
};

/// Every live item, in the order of registration. One per game.
class TutorialItemManager {
public:
    static TutorialItemManager& Instance();

    void AddItem(ITutorialItem& item) { items.push_back(&item); }
    void RemoveItem(ITutorialItem& item);
    /// Compared exactly.
    std::vector<ITutorialItem*> FindItems(std::string_view tag) const;

private:
    std::list<ITutorialItem*> items;
};

class BaseTutorialItem : public Behaviour, public ITutorialItem {
    BEHAVIOUR(BaseTutorialItem, Behaviour, itemTag);

    const std::string& ItemTag() const override { return itemTag; }
    void SetActivated(bool /*value*/) override {}

    void Awake() override { TutorialItemManager::Instance().AddItem(*this); }
    void OnDestroy() override { TutorialItemManager::Instance().RemoveItem(*this); }

    std::string itemTag;
};

/// Shown and taking taps while active; hidden and letting them through otherwise, which is how it starts.
class TutorialItem : public BaseTutorialItem {
    BEHAVIOUR(TutorialItem, BaseTutorialItem, canvasGroup);

    void Awake() override;
    void SetActivated(bool value) override;

    Ref<CanvasGroup> canvasGroup;
};

/// Points at a button. A tap on the indicator is a tap on the button. Its child `aim` holds the button's path, so that
/// a skin can find where it is drawn.
///
/// While active, a button on the map that shows up out of view, or drifts out of it, is brought into view: a player
/// cannot tap what they cannot see. Once they move the camera themselves, it is theirs until the button is seen again
/// or comes back after a long absence.
///
/// A pointer that leads into a screen stands down while that screen is open: `doneWhileShown` names it.
class IndicatorItem final : public TutorialItem {
    BEHAVIOUR(IndicatorItem, TutorialItem, button, aimPath, doneWhileShown);

    void Awake() override;
    void SetActivated(bool value) override;
    void Update() override;
    void OnClick() const;

    Ref<Button> button;
    /// Without a button: the path of one that is made only at run time, to be pointed at.
    std::string aimPath;
    Ref<SceneObject> doneWhileShown;

private:
    /// Where the button stands on the map while it is shown there.
    std::optional<Vector3> PlaceOnMap() const;

    Button& ownButton = object.GetOrAddBehaviour<Button>().OnClick(*this, &IndicatorItem::OnClick);
    Text& aim = Child<Text>("aim");
    bool active = false;
    /// Whether it stands down now, while the screen that it leads into is open.
    bool standsDown = false;
    /// Whether the button stood on the map in the last frame, and since when it has not, on unscaled time.
    bool targetShown = false;
    double hiddenSince = 0;
    bool playerMovedCamera = false;
    double nextMove = 0;
};

/// While active, draws its object's layer at `sortingOrder`, and lets it take taps when `isGraphicRaycaster`.
class CanvasSortingItem final : public BaseTutorialItem {
    BEHAVIOUR(CanvasSortingItem, BaseTutorialItem, sortingOrder, isGraphicRaycaster);

    void SetActivated(bool value) override;
    bool IsRaised() const { return static_cast<bool>(sortingCanvas); }

    int sortingOrder = 0;
    bool isGraphicRaycaster = false;

private:
    Ref<Canvas> sortingCanvas;
    Ref<GraphicRaycaster> graphicRaycaster;
    /// What the layer had before it was raised.
    int ownSortingOrder = 0;
    bool raycasterWasEnabled = false;
};

/// Keeps a button disabled while active. Whatever the game asks of the button meanwhile is kept, and applied after.
class DisableButtonItem final : public BaseTutorialItem {
    BEHAVIOUR(DisableButtonItem, BaseTutorialItem, button);

    void SetActivated(bool value) override;

    Ref<OverrideStateButton> button;

private:
    bool OnStateChanged();

    bool isActivated = false;
    /// The state that the game last asked for.
    bool value = false;
    bool disabling = false;
};

/// Lets go of a held upgrade button when the step ends, so that it buys no further.
class CancelUpgradeButtonItem final : public BaseTutorialItem {
    BEHAVIOUR(CancelUpgradeButtonItem, BaseTutorialItem, button);

    void SetActivated(bool value) override;

    Ref<UpgradeButton> button;
};

/*
 * Tutorial items register themselves on waking, and a step reaches them through the registry by
 * tag alone, switching them on and off with `SetActivated`. Each kind keeps its own note of what
 * it changed on a button or layer, so that switching off can put it back. The pointer also works
 * every frame, steering the camera towards its button. A data check ties the tags of scene, steps
 * and presets together.
 */
#include "progression/tutorial/items.h"

#include <algorithm>
#include <limits>

#include "core/camera/camera_movement.h"
#include "core/catalog.h"
#include "engine/base/errors.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "entities/preset.h"
#include "progression/tutorial/components.h"
#include "ui/framework/extensions.h"

TutorialItemManager& TutorialItemManager::Instance() {
    return Engine::Current().PerGame<TutorialItemManager>();
}

void TutorialItemManager::RemoveItem(ITutorialItem& item) {
    const auto found = std::ranges::find(items, &item);
    if (found != items.end()) items.erase(found);
}

// Several items may share a tag, and an unknown tag gives an empty list. The result is a copy, so
// items may register or leave while a caller walks it, but its pointers last only as long as the
// items.
std::vector<ITutorialItem*> TutorialItemManager::FindItems(std::string_view tag) const {
    std::vector<ITutorialItem*> found;
    for (ITutorialItem* item : items) {
        if (item->ItemTag() == tag) found.push_back(item);
    }
    return found;
}

void TutorialItem::Awake() {
    BaseTutorialItem::Awake();
    // Must come before `SetActivated`, which dereferences the group. That call is virtual, so an
    // `IndicatorItem` runs its own override here, before the rest of its `Awake`.
    if (!canvasGroup) canvasGroup = &object.GetOrAddBehaviour<CanvasGroup>();
    SetActivated(false);
}

void TutorialItem::SetActivated(bool value) {
    SetShow(*canvasGroup, value);
}

void IndicatorItem::Awake() {
    TutorialItem::Awake();
    aim.text = button ? button->object.Path() : aimPath;
}

void IndicatorItem::SetActivated(bool value) {
    standsDown = value && doneWhileShown && IsVisible(*doneWhileShown);
    TutorialItem::SetActivated(value && !standsDown);
    active = value;
    targetShown = playerMovedCamera = false;
    // Infinitely long ago, so the first sighting after a switch always passes the `newsSeconds`
    // test in `Update`.
    hiddenSince = -std::numeric_limits<double>::infinity();
}

std::optional<Vector3> IndicatorItem::PlaceOnMap() const {
    // The path is looked up again on each call, since its button may be made or removed while the
    // step runs.
    const SceneObject* target = button ? &button->object : GetEngine().scene.Root().Find(aimPath);
    const Canvas* canvas = target ? target->GetBehaviourInParents<Canvas>() : nullptr;
    if (!canvas || !canvas->worldSpace || !IsVisible(*target)) return std::nullopt;
    // The position is that of the whole canvas, not of the button within it.
    return canvas->object.Position();
}

void IndicatorItem::Update() {
    // Within this share of the view from its middle a button counts as seen, clear of the bars at the edges.
    constexpr Vector2 seenShare{0.4f, 0.34f};
    constexpr float moveSeconds = 0.5f, pauseSeconds = 0.3f;
    // A button that comes back after this long is news, such as a visitor; coins that gather again soon are not.
    constexpr double newsSeconds = 10;
    // Acts only when the screen opens or closes. It calls the base version because the override
    // would also reset the camera state.
    if (active && doneWhileShown && standsDown != IsVisible(*doneWhileShown)) {
        standsDown = !standsDown;
        TutorialItem::SetActivated(!standsDown);
    }
    Engine& engine = GetEngine();
    const double now = engine.time.unscaledTime;
    const std::optional<Vector3> place = active && !standsDown && engine.camera ? PlaceOnMap() : std::nullopt;
    if (!place) {
        // Only the frame in which the button vanishes sets the time; later frames find
        // `targetShown` already false.
        if (std::exchange(targetShown, false)) hiddenSince = now;
        return;
    }
    // A button gone at 100 s and back at 105 s leaves the camera with the player; back at 112 s,
    // it may be moved again.
    if (!std::exchange(targetShown, true) && now - hiddenSince >= newsSeconds) playerMovedCamera = false;
    if (engine.gestures.TouchCount() > 0) playerMovedCamera = true;
    // Zero is the middle of the view and 0.5 an edge. On a view 1000 wide, x = 850 gives 0.35 and
    // counts as seen, while 950 gives 0.45 and does not.
    const Vector2 offset = engine.camera->WorldToScreen(*place) / engine.screenSize - Vector2(0.5f);
    if (std::abs(offset.x) < seenShare.x && std::abs(offset.y) < seenShare.y) {
        playerMovedCamera = false;
        return;
    }
    auto* camera = engine.camera->object.GetBehaviour<CameraMovementController>();
    if (playerMovedCamera || !camera || camera->IsLocked() || now < nextMove) return;
    camera->FocusOnWorldPointAnimated(*place, moveSeconds);
    // Lets the move finish and rest, 0.8 s in all, before another may start; otherwise each frame
    // would restart it.
    nextMove = now + moveSeconds + pauseSeconds;
}

void IndicatorItem::OnClick() const {
    if (!button || !button->IsInteractable()) return;
    button->OnPointerDown();
    button->OnPointerUp(true);
}

void CanvasSortingItem::SetActivated(bool value) {
    // `sortingCanvas` doubles as the mark of being raised. Without this test a second activation
    // would save the raised order as the layer's own, and it would never come down.
    if (value && !sortingCanvas) {
        sortingCanvas = &object.GetOrAddBehaviour<Canvas>();
        ownSortingOrder = std::exchange(sortingCanvas->sortingOrder, sortingOrder);
        if (isGraphicRaycaster) {
            graphicRaycaster = &object.GetOrAddBehaviour<GraphicRaycaster>();
            raycasterWasEnabled = graphicRaycaster->Enabled();
            graphicRaycaster->SetEnabled(true);
        }
    } else if (!value && sortingCanvas) {
        if (graphicRaycaster) {
            graphicRaycaster->SetEnabled(raycasterWasEnabled);
            graphicRaycaster = nullptr;
        }
        sortingCanvas->sortingOrder = ownSortingOrder;
        sortingCanvas = nullptr;
    }
}

void DisableButtonItem::SetActivated(bool activated) {
    if (!button) return;                                // An item without its button holds nothing back.
    if (activated == isActivated && activated) return;  // A second call would take the disabled state as the wish.
    if (activated) {
        // Called once by hand to note the button's present state and disable it, as the hook only
        // hears of later changes.
        OnStateChanged();
        button->OnStateChanged = [this] { return OnStateChanged(); };
    } else if (isActivated) {
        // The hook goes first, or it would catch the restoring call below and disable the button
        // again.
        button->OnStateChanged = nullptr;
        button->SetInteractable(value);
    }
    isActivated = activated;
}

bool DisableButtonItem::OnStateChanged() {
    if (disabling) return true;  // The change that this makes itself.
    // If the game enables the button, `value` becomes true and the button is disabled again; if
    // the game disables it, `value` becomes false and nothing more is needed. Without `disabling`,
    // the nested call would overwrite the true with false.
    value = button->Interactable();
    if (value) {
        disabling = true;
        button->SetInteractable(false);
        disabling = false;
    }
    return true;
}

void CancelUpgradeButtonItem::SetActivated(bool value) {
    if (!value && button) button->OnPointerUp(false);
}

namespace {

// The authoring tools offer the tags that the presets list, so the list names exactly the tags that the scene's items
// and the steps use.
void CheckItemTags(const Assets& assets, const Scene& scene) {
    std::vector<std::string> listed;
    for (const EntityPreset* preset : assets.All<EntityPreset>()) {
        if (!preset->HasComponent<TutorialItemTagsComponent>()) continue;
        const auto& tags = preset->GetComponent<TutorialItemTagsComponent>().itemTags;
        listed.insert(listed.end(), tags.begin(), tags.end());
    }
    const auto isListed = [&listed](const std::string& tag) { return std::ranges::find(listed, tag) != listed.end(); };
    const auto unlisted = [](const std::string& tag) {
        return fmt::format("the item tag \"{}\" is not in the list of a TutorialItemTagsComponent", tag);
    };

    // Gathers tags from both scene and steps before the last loop, which can only tell that a
    // listed tag is unused once both are in.
    std::vector<std::string> used;
    for (const BaseTutorialItem* item : scene.Root().GetBehavioursInChildren<BaseTutorialItem>()) {
        if (!isListed(item->itemTag)) item->object.FailData(unlisted(item->itemTag));
        used.push_back(item->itemTag);
    }
    for (const EntityPreset* preset : assets.All<EntityPreset>()) {
        if (!preset->HasComponent<TutorialActivateItemsComponent>()) continue;
        for (const std::string& tag : preset->GetComponent<TutorialActivateItemsComponent>().itemTags) {
            if (!isListed(tag)) preset->FailData(unlisted(tag));
            used.push_back(tag);
        }
    }
    for (const EntityPreset* preset : assets.All<EntityPreset>()) {
        if (!preset->HasComponent<TutorialItemTagsComponent>()) continue;
        const auto& tags = preset->GetComponent<TutorialItemTagsComponent>().itemTags;
        // Counted by index so that the error can point at the entry: the third tag ends in
        // `itemTags/2`.
        for (std::size_t index = 0; index < tags.size(); ++index) {
            if (std::ranges::find(used, tags[index]) != used.end()) continue;
            throw DataError(preset->file,
                            fmt::format("{}/components/TutorialItemTagsComponent/itemTags/{}", preset->name, index),
                            fmt::format("no tutorial item or step uses the tag \"{}\"", tags[index]));
        }
    }
}

}  // namespace

void RegisterTutorialItems(Catalog& catalog) {
    catalog.dataChecks.push_back(CheckItemTags);
    catalog.AddBehaviour<TutorialItem>();
    catalog.AddBehaviour<IndicatorItem>();
    catalog.AddBehaviour<CanvasSortingItem>();
    catalog.AddBehaviour<DisableButtonItem>();
    catalog.AddBehaviour<CancelUpgradeButtonItem>();
}

#include "progression/tutorial/items.h"

#include <algorithm>

#include "core/catalog.h"
#include "engine/engine.h"
#include "ui/framework/extensions.h"

TutorialItemManager& TutorialItemManager::Instance() {
    return Engine::Current().PerGame<TutorialItemManager>();
}

void TutorialItemManager::RemoveItem(ITutorialItem& item) {
    const auto found = std::ranges::find(items, &item);
    if (found != items.end()) items.erase(found);
}

std::vector<ITutorialItem*> TutorialItemManager::FindItems(std::string_view tag) const {
    std::vector<ITutorialItem*> found;
    for (ITutorialItem* item : items) {
        if (item->ItemTag() == tag) found.push_back(item);
    }
    return found;
}

void TutorialItem::Awake() {
    BaseTutorialItem::Awake();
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

void IndicatorItem::OnClick() const {
    if (!button || !button->IsInteractable()) return;
    button->OnPointerDown();
    button->OnPointerUp(true);
}

void CanvasSortingItem::SetActivated(bool value) {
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
        OnStateChanged();
        button->OnStateChanged = [this] { return OnStateChanged(); };
    } else if (isActivated) {
        button->OnStateChanged = nullptr;
        button->SetInteractable(value);
    }
    isActivated = activated;
}

bool DisableButtonItem::OnStateChanged() {
    if (disabling) return true;  // The change that this makes itself.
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

void RegisterTutorialItems(Catalog& catalog) {
    catalog.AddBehaviour<TutorialItem>();
    catalog.AddBehaviour<IndicatorItem>();
    catalog.AddBehaviour<CanvasSortingItem>();
    catalog.AddBehaviour<DisableButtonItem>();
    catalog.AddBehaviour<CancelUpgradeButtonItem>();
}

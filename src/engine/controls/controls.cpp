/*
 * Keeps the per-game list of canvases, turns pointer events into button clicks and works out what
 * the objects above a control do to it. A canvas joins the list in Awake, and CoveringCanvas later
 * searches that list. Buttons ask TakesTaps, which walks up the parents, both when a press starts
 * and when it ends.
 */
#include "engine/controls/controls.h"

#include "engine/engine.h"

namespace {

std::vector<Ref<Canvas>>& Canvases() {
    return Engine::Current().PerGame<std::vector<Ref<Canvas>>>();
}

}  // namespace

const std::vector<Ref<Canvas>>& Canvas::All() {
    return Canvases();
}

void Canvas::Awake() {
    std::erase(Canvases(), Ref<Canvas>());
    Canvases().emplace_back(this);
}

void Button::SetInteractable(bool value) {
    if (std::exchange(interactable, value) != value) RefreshState();
}

bool Button::IsInteractable() const {
    return interactable && IsRunning() && TakesTaps(object);
}

void Button::OnPointerDown() {
    pressed = IsInteractable();
    RefreshState();
}

void Button::OnPointerUp(bool inside) {
    // The press is cleared whatever the outcome, so one press gives at most one click; OnDisable
    // passes false to cancel it.
    const bool clicked = std::exchange(pressed, false) && inside && IsInteractable();
    RefreshState();
    // Handlers run last, so a change they make to the button is not overwritten here.
    if (clicked) onClick();
}

void Button::RefreshState() {
    // Only the button's own flag gives Disabled; one blocked by a group above still looks Normal.
    DoStateTransition(!interactable ? ButtonState::Disabled : pressed ? ButtonState::Pressed : ButtonState::Normal);
}

void ChildList::Remove(SceneObject& child) {
    child.Destroy();
    int position = 0;
    // Add names a child by the current count, so a gap would lead to a repeated name. Removing "0"
    // from "0", "1", "2" leaves "0", "1".
    for (const auto& other : object.Children()) other->SetName(std::to_string(position++));
}

void ChildList::Clear() {
    while (!object.Children().empty()) object.Children().back()->Destroy();
}

float EffectiveAlpha(const SceneObject& object) {
    float alpha = object.ActiveInHierarchy() ? 1 : 0;
    for (const SceneObject* above = &object; above && alpha > 0; above = above->Parent()) {
        // Nested groups multiply: 0.5 inside 0.5 gives 0.25.
        if (const auto* group = above->GetBehaviour<CanvasGroup>()) alpha *= group->alpha;
    }
    return alpha;
}

bool TakesTaps(const SceneObject& object) {
    for (const SceneObject* above = &object; above; above = above->Parent()) {
        const auto* group = above->GetBehaviour<CanvasGroup>();
        const auto* raycaster = above->GetBehaviour<GraphicRaycaster>();
        if (group && !(group->interactable && group->blocksRaycasts)) return false;
        if (raycaster && !raycaster->Enabled()) return false;
    }
    return true;
}

const Canvas* CoveringCanvas(const SceneObject& object) {
    const Canvas* own = object.GetBehaviourInParents<Canvas>();
    for (const Ref<Canvas>& canvas : Canvas::All()) {
        if (!canvas || !canvas->coversScreen || !IsVisible(canvas->object)) continue;
        // The comparison is strict, so an object's own canvas never covers it. The first match in
        // list order is returned, not the topmost.
        if (!own || canvas->sortingOrder > own->sortingOrder) return canvas.Get();
    }
    return nullptr;
}

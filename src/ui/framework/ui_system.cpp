/*
 * Keeps the one active screen and the one active modal, and opens, replaces and closes them for
 * the screen and modal systems. Views are gathered in `Awake` and looked up by class from then on.
 * Closing takes two steps: the view is told to hide, and `ScreenAfterHide` or `ModalAfterHide`
 * later settles what is active.
 */
#include "ui/framework/ui_system.h"

#include "core/catalog.h"
#include "ui/framework/modal_view.h"
#include "ui/framework/screen_view.h"

void RegisterInterface(Catalog& catalog) {
    catalog.AddAsset<TweenPreset>();
    catalog.AddBehaviour<UISystem>();
    catalog.AddBehaviour<Button>();
    catalog.AddBehaviour<Canvas>();
    catalog.AddBehaviour<CanvasGroup>();
    catalog.AddBehaviour<GraphicRaycaster>();
    catalog.AddBehaviour<Image>();
    catalog.AddBehaviour<MeasuredRect>();
}

void UISystem::Awake() {
    for (EntityView* view : object.GetBehavioursInChildren<EntityView>()) views.emplace_back(view);
}

EntityView& UISystem::ViewOfType(const std::type_info& type, std::string_view name) const {
    for (const Ref<EntityView>& entry : views) {
        EntityView* view = entry.Get();
        // `typeid` on the dereferenced pointer gives the object's real class, so asking for a base
        // class does not find a view derived from it.
        if (view && typeid(*view) == type) return *view;
    }
    Fail("Can't find {} entity view", name);
}

const EntityView* UISystem::TopView() const {
    if (activeModal) return activeModal.Get();
    return activeScreen.Get();
}

void UISystem::ScreenShow(ScreenView& screen, EntityHandle entity) {
    ActiveScreenHide();
    screen.FinishHiding();  // While it is still bound to the entity that the old showing belongs to.
    activeScreen = &screen;
    screen.SetEntity(entity);
    screen.Show();
}

void UISystem::ActiveScreenHide() const {
    if (activeScreen) activeScreen->Hide();
}

void UISystem::ScreenAfterHide(ScreenView& screen) {
    // Another screen may have become active since the request was made, and its entry must stay.
    if (activeScreen.Get() == &screen) activeScreen = nullptr;
    // A request for the active screen has hidden it and shown it again. It closes now, and must be able to reopen.
    screen.SetIsShow(false);
    screen.HideAnimation();
}

void UISystem::HideCurrentScreen() {
    if (activeModal) {
        std::exchange(activeModal, nullptr)->Hide();
    } else if (activeScreen) {
        std::exchange(activeScreen, nullptr)->Hide();
    }
}

bool UISystem::ModalShow(ModalView& modal, EntityHandle entity) {
    if (activeModal || modal.IsHiding()) return false;
    activeModal = &modal;
    modal.SetEntity(entity);
    modal.Show();
    return true;
}

void UISystem::ModalAfterHide(const ModalView& modal) {
    // `HideCurrentScreen` empties the entry before the fade, so another modal may have opened
    // meanwhile; only this modal's own entry is cleared.
    if (activeModal.Get() == &modal) activeModal = nullptr;
    modalReleased = true;
}

UISystem& InterfaceOf(const Behaviour& view) {
    auto* root = view.object.GetBehaviourInParents<UISystem>();
    if (!root) view.object.FailData("a view must lie below the UISystem");
    return *root;
}

bool LiesUnder(const SceneObject& object, const EntityView& view) {
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        if (at == &view.object) return false;
    }
    const Canvas* own = object.GetBehaviourInParents<Canvas>();
    const Canvas* over = view.object.GetBehaviourInParents<Canvas>();
    // With the view's canvas at 10, an object at 10 is not under it, while one at 9 may be. An
    // object without a canvas passes this line, and then counts only if the view's canvas covers
    // the screen.
    if (!over || (own && own->sortingOrder >= over->sortingOrder)) return false;
    return over->coversScreen || (own && !own->worldSpace);
}

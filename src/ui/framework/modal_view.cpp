/*
 * Turns queued requests into one open modal at a time. `ModalShow` numbers a request, and the
 * system offers the lowest number to `UISystem` and parks the rest as `ModalShowStackState`. When
 * a modal's hide tweens end, it reports to `UISystem`, and the next run turns the parked requests
 * back into events with their old numbers.
 */
#include "ui/framework/modal_view.h"

#include <algorithm>
#include <limits>

#include "core/catalog.h"
#include "core/worlds/controllers.h"
#include "engine/engine.h"
#include "entities/operations.h"
#include "persistence/services/components.h"

void ModalView::SetEntity(EntityHandle shown) {
    EntityView::SetEntity(shown);
    Serve(shown);
}

void ModalView::Serve(EntityHandle requester) {
    if (requester.IsValid()) requester.Set(RefComponent<ModalView>{this});
}

void ModalView::Show() {
    CompleteAll(hideAnimations);
    EntityView::Show();
    SetShow(canvasGroup, true);
    PlayAll(showAnimations, [this] { graphicRaycaster.SetEnabled(true); });
}

void ModalView::Hide() {
    // Finishing the show tweens runs their callback, which enables the raycaster, so this must
    // come before the line that disables it.
    CompleteAll(showAnimations);
    EntityView::Hide();
    graphicRaycaster.SetEnabled(false);
    // Set before `PlayAll`, which runs the callback at once when there are no tweens; set
    // afterwards, the flag would stay true.
    isHiding = true;
    PlayAll(hideAnimations, [this] { OnHidden(); });
}

void ModalView::OnHidden() {
    isHiding = false;
    SetShow(canvasGroup, false);
    if (entity.IsValid()) entity.Set<ModalAfterHideEvent>();
    InterfaceOf(*this).ModalAfterHide(*this);
}

void ModalView::OnBackdrop() {
    NewEventEntity(*object.GetScene().FindBehaviour<RegionController>()->World()).Set<EmptySimpleTapEvent>();
}

namespace {

struct ModalCounter {
    int modalLastId = 0;
};

/// Runs after every other interface handler, so a modal opens in the pass that asks for it.
class ModalViewSystem final : public IRunSystem {
public:
    void Run() override {
        if (uiSystem->TakeModalRelease()) {
            for (auto [entity, waiting] : parked) entity.Set(ModalShowEvent{waiting.id});
        }
        // With requests 4, 6 and 9, only 4 is offered; 6 and 9 are parked, and so is 4 if
        // `UISystem` refuses it.
        int lowest = std::numeric_limits<int>::max();
        for (auto [entity, modal, request] : requests) lowest = std::min(lowest, request.id);
        for (auto [entity, modal, request] : requests) {
            if (request.id == lowest && uiSystem->ModalShow(*modal.Value, entity)) {
                entity.Remove<ModalShowStackState>();
            } else {
                entity.Set(ModalShowStackState{request.id});
            }
        }
    }

private:
    EntityFilter<ModalShowStackState> parked{this};
    EntityFilter<RefComponent<ModalView>, ModalShowEvent> requests{this};
    Injected<UISystem> uiSystem{this};
};

}  // namespace

void EcsEntityExtensions::ModalShow(EntityHandle entity) {
    entity.Set(ModalShowEvent{Engine::Current().PerGame<ModalCounter>().modalLastId++});
}

void RegisterModals(Catalog& catalog) {
    catalog.AddBehaviour<ModalView>();
    catalog.systems.Add<ModalViewSystem>(UISystemGroupType::BaseUI).Handler();
}

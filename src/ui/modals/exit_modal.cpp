/*
 * Shows a dialog with two buttons, one that asks the engine to quit and one that just hides the
 * dialog again. The dialog is bound at start to an entity of its own, and ExitModalShowEvent opens
 * it.
 */
#include "core/catalog.h"
#include "engine/engine.h"
#include "ui/framework/modal_view.h"
#include "ui/framework/ref_init_system.h"

namespace {

/// Asks before leaving, when the back key finds nothing else to close.
class ExitModal final : public ModalView {
    BEHAVIOUR(ExitModal, ModalView);

    void OnApplicationQuitEvent() const { GetEngine().RequestQuit(); }

private:
    Button& quitButton = Child<Button>("quitButton").OnClick(*this, &ExitModal::OnApplicationQuitEvent);
    Button& stayButton = Child<Button>("stayButton").OnClick(*this, &ExitModal::Hide);
};

class ExitModalInitSystem final : public RefInitSystem<ExitModal> {
public:
    // No existing entity is looked up for this dialog, so a fresh one is created to carry the
    // reference.
    void Init() override { BindRefToEntity(World().CreateEntity()); }
};

class ExitModalSystem final : public ShowModalOnEventSystem<ExitModal, ExitModalShowEvent> {};

}  // namespace

void RegisterExitModal(Catalog& catalog) {
    catalog.AddBehaviour<ExitModal>();
    catalog.systems.Add<ExitModalInitSystem>(UISystemGroupType::UI);
    catalog.systems.Add<ExitModalSystem>(UISystemGroupType::UI).Handler();
}

// Tells the player that the game cannot store its save, once however many writes fail, and that it is stored again.

#include <optional>

#include "core/catalog.h"
#include "core/config/localization.h"
#include "core/worlds/controllers.h"
#include "engine/engine.h"
#include "persistence/save/components.h"
#include "ui/framework/modal_view.h"
#include "ui/framework/widgets.h"

namespace {

/// Serves the region world's `SaveStoreNoticeComponent` entity, which the save path makes at the first failed write.
class SaveNoticeModal final : public ModalView {
    BEHAVIOUR(SaveNoticeModal, ModalView);

    void Update() override {
        // The notice entity does not exist until a write has failed, so binding is tried again in
        // each update until one is found.
        if (!entity.IsValid() && !Bind()) return;
        if (entity.Has<SaveStoreNoticeDueState>()) {
            // Taken off before the request, so one due state asks for at most one showing. If it
            // stayed, a closed notice would be asked for again.
            entity.Remove<SaveStoreNoticeDueState>();
            // An open notice already says it.
            if (!IsShow()) ModalShow(entity);
        }
        // Refilled while open, so a notice that reports a failure turns to the saved text in place
        // once the failed state is gone.
        if (IsShow()) Fill();
    }

    void Show() override {
        Fill();
        ModalView::Show();
    }

private:
    enum class Told { Nothing, Full, Failed, Saved };

    // Returns false while the region or its world is not there yet. The filter needs a world to be
    // built on, hence the optional, which is filled once and then kept.
    bool Bind() {
        if (!notices) {
            if (!region) region = object.GetScene().FindBehaviour<RegionController>();
            if (!region || !region->World()) return false;
            notices.emplace(*region->World());
        }
        if (notices->Empty()) return false;
        SetEntity(notices->Entity(0));
        return true;
    }

    // Having no failed state means the save is stored again. Full and Failed share a title and
    // differ in the message. Texts are written only when the outcome differs from `told`, so
    // calling this in each update costs little.
    void Fill() {
        const SaveStoreFailedState* failed = entity.IsValid() ? entity.TryGet<SaveStoreFailedState>() : nullptr;
        const Told now = !failed ? Told::Saved : failed->full ? Told::Full : Told::Failed;
        if (now == told) return;
        told = now;
        titleText.text = LocalizeString(now == Told::Saved ? "saveNotice.saved.title" : "saveNotice.failed.title");
        messageText.text = LocalizeString(now == Told::Saved  ? "saveNotice.saved.text"
                                          : now == Told::Full ? "saveNotice.full.text"
                                                              : "saveNotice.failed.text");
    }

    RegionController* region = nullptr;
    std::optional<EntityFilter<SaveStoreNoticeComponent>> notices;
    // Fill never computes Nothing, so the first call always writes the texts.
    Told told = Told::Nothing;
    Text& titleText = Child<Text>("titleText");
    Text& messageText = Child<Text>("messageText");
    Button& okButton = Child<Button>("okButton").OnClick(*this, &SaveNoticeModal::Hide);
};

}  // namespace

void RegisterSaveNoticeModal(Catalog& catalog) {
    catalog.AddBehaviour<SaveNoticeModal>();
}

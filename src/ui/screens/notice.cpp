// A short line over everything that answers a tap whose outcome happens out of sight: a text put on the clipboard, a
// link that no browser took. It takes no taps and goes by itself.

#include "core/bridge/entity_view.h"
#include "core/catalog.h"
#include "core/config/localization.h"
#include "engine/text/text_key.h"
#include "persistence/services/components.h"
#include "ui/framework/extensions.h"
#include "ui/framework/ui_system.h"
#include "ui/screens/components.h"

namespace {

class NoticeView final : public EntityView {
    BEHAVIOUR(NoticeView, EntityView, copiedString, notOpenedString, seconds);

    void Awake() override { SetShow(group, false, false); }

    /// A notice that is up gives way to the new one, which stays its full time.
    void Tell(const TextKey& phrase) {
        noticeText.text = LocalizeString(phrase);
        SetShow(group, true, false);
        StopRoutine(fading);
        fading = StartRoutine(HideLater());
    }

    TextKey copiedString;
    TextKey notOpenedString;
    /// On unscaled time, so that a paused game still lets it go.
    float seconds = 2.5f;

private:
    Routine HideLater() {
        co_await WaitForSecondsRealtime(seconds);
        SetShow(group, false, false);
    }

    CanvasGroup& group = Child("box").GetOrAddBehaviour<CanvasGroup>();
    Text& noticeText = Child<Text>("box/noticeText");
    RoutineId fading{};
};

/// Among the interface's handlers, after every game group, so that a failure that a handler of the services raised in
/// this pass is seen.
class NoticeSystem final : public IRunSystem {
public:
    void Run() override {
        if (copies.Empty() && unopened.Empty()) return;
        NoticeView& notice = uiSystem->GetEntityView<NoticeView>();
        if (copies.Any()) notice.Tell(notice.copiedString);
        if (unopened.Any()) notice.Tell(notice.notOpenedString);
    }

private:
    EntityFilter<With<TextCopiedEvent>> copies{this};
    EntityFilter<With<URLNotOpenedEvent>> unopened{this};
    Injected<UISystem> uiSystem{this};
};

}  // namespace

void RegisterNotice(Catalog& catalog) {
    catalog.AddBehaviour<NoticeView>();
    catalog.systems.Add<NoticeSystem>(UISystemGroupType::BaseUI).Handler();
}

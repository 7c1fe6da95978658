// The faces of the house advert and the test store. They stand for windows of the platform, so they lie over the whole
// interface and take no part in the modal queue.

#include <cmath>

#include "core/catalog.h"
#include "core/config/localization.h"
#include "engine/engine.h"
#include "engine/services/sheets.h"
#include "engine/services/store.h"
#include "ui/framework/widgets.h"

namespace {

// Shows a sheet over the interface and reports one yes or no to whoever presented it. Present
// hands the answer callback to Open, which stores it and shows the canvas; buttons, the back key
// and the advert's timer all end in the virtual Close, which hides the canvas and calls the
// answer. The advert is driven by an engine overlay callback that it sets and clears itself, the
// purchase sheet by its ordinary Update. Both offer themselves to the engine's services in Awake.
class ServiceSheet : public Behaviour {
    BEHAVIOUR(ServiceSheet, Behaviour);

    /// Before the worlds, which must not see a back key that is meant for the sheet.
    static constexpr int executionOrder = -1;

    void Accept() { Close(true); }
    void Decline() { Close(false); }

protected:
    void Open(SheetAnswer onClosed) {
        answer = std::move(onClosed);
        SetShow(canvasGroup, true);
    }

    virtual void Close(bool accepted) {
        SetShow(canvasGroup, false);
        // The member is emptied before the call, so an answer that presents this sheet again does
        // not have its new callback wiped out.
        std::exchange(answer, nullptr)(accepted);
    }

    // A stored answer doubles as the open flag. It is tested first, so a closed sheet does not
    // take the key.
    bool BackPressed() const { return answer && GetEngine().keys.Take(KeyCode::Escape); }

private:
    CanvasGroup& canvasGroup = object.GetOrAddBehaviour<CanvasGroup>();
    SheetAnswer answer;
};

/// Ends by itself. Closing it sooner forgoes the reward.
class AdvertSheet final : public ServiceSheet, public IAdvertSheet {
    BEHAVIOUR(AdvertSheet, ServiceSheet, duration);

    void Awake() override { GetEngine().services.Provide<IAdvertSheet>(this); }

    void Present(SheetAnswer onClosed) override {
        Open(std::move(onClosed));
        played = 0;
        ShowProgress();
        GetEngine().SetOverlay([this](float seconds) { Play(seconds); });
    }

private:
    void Play(float seconds) {
        // Tested before the time, so a back key in the last frame still declines.
        if (BackPressed()) return Decline();
        played += seconds;
        if (played >= duration) return Accept();
        ShowProgress();
    }

    // With a duration of 5 and 1.2 played, the bar stands at 0.24 and the text at 4, as 3.8 is
    // rounded up. Play ends the sheet before the remainder reaches zero, so the countdown stops at
    // 1.
    void ShowProgress() {
        progressBar.SetFillAmount(played / duration);
        secondsText.text = std::to_string(static_cast<int>(std::ceil(duration - played)));
    }

    void Close(bool accepted) override {
        // Cleared before the answer runs, since that may present the next advert and set an
        // overlay that must stay.
        GetEngine().SetOverlay(nullptr);
        ServiceSheet::Close(accepted);
    }

    /// In seconds.
    float duration = 0;
    float played = 0;
    ProgressBar& progressBar = Child<ProgressBar>("progressBar");
    Text& secondsText = Child<Text>("secondsText");
    Button& closeButton = Child<Button>("closeButton").OnClick(*this, &AdvertSheet::Decline);
};

class PurchaseSheet final : public ServiceSheet, public IPurchaseSheet {
    BEHAVIOUR(PurchaseSheet, ServiceSheet);

    void Awake() override { GetEngine().services.Provide<IPurchaseSheet>(this); }

    void Update() override {
        if (BackPressed()) Decline();
    }

    void Present(const StoreProduct& product, const std::string& price, SheetAnswer onClosed) override {
        icon.sprite = product.icon;
        titleText.text = LocalizeString(product.title);
        priceText.text = price;
        Open(std::move(onClosed));
    }

private:
    Image& icon = Child<Image>("icon");
    Text& titleText = Child<Text>("titleText");
    Text& priceText = Child<Text>("priceText");
    Button& confirmButton = Child<Button>("confirmButton").OnClick(*this, &PurchaseSheet::Accept);
    Button& cancelButton = Child<Button>("cancelButton").OnClick(*this, &PurchaseSheet::Decline);
};

}  // namespace

void RegisterServiceSheets(Catalog& catalog) {
    catalog.AddBehaviour<AdvertSheet>();
    catalog.AddBehaviour<PurchaseSheet>();
}

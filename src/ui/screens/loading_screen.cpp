/*
 * Drives the loading screen from a timer. Awake writes the version and device id, and on a
 * StateChangedEvent the system has UpdateState redraw the bar and text from the components of the
 * bound entity. A LoadingScreenHideEvent on that entity hides the screen. The data check holds the
 * timer's total in a range that UpdateState can divide by.
 */
#include "ui/screens/loading_screen.h"

#include "core/catalog.h"
#include "core/handover/components.h"
#include "engine/data/assets.h"
#include "engine/engine.h"
#include "engine/services/clipboard.h"
#include "entities/preset.h"
#include "ui/framework/device_texts.h"
#include "ui/framework/ref_init_system.h"

void LoadingScreen::Awake() {
    const auto& device = GetEngine().services.Get<const Device>();
    versionText.text = VersionText(device);
    deviceIdText.text = DeviceIdText(device);
}

void LoadingScreen::UpdateState() {
    const auto& timer = entity.Get<TimerComponent>();
    // The total is not tested here: CheckLoadingTime fails a preset whose total is zero or less.
    // With 15 of 60 the bar fills to 0.25.
    progressBar.SetFillAmount(timer.currentValue / timer.totalValue);
    progressText.text = entity.Get<DescriptionTextComponent>().Description();
}

void LoadingScreen::CopyDeviceId() const {
    const Services& services = GetEngine().services;
    services.Get<Clipboard>().SetText(services.Get<const Device>().uniqueIdentifier);
}

namespace {

class LoadingScreenInitSystem final : public BindEachInitSystem<LoadingScreen, LoadingDescriptionsComponent> {};

class LoadingScreenSystem final : public IRunSystem {
public:
    void Run() override {
        for (auto [entity, screen] : finished) screen.Value->Hide();
        for (auto [entity, screen] : advanced) screen.Value->UpdateState();
    }

private:
    EntityFilter<RefComponent<LoadingScreen>, LoadingScreenHideEvent> finished{this};
    EntityFilter<RefComponent<LoadingScreen>, StateChangedEvent> advanced{this};
};

/// A loading screen whose bar never fills holds the game at its start for good.
void CheckLoadingTime(const Assets& assets, const Scene& /*scene*/) {
    for (const EntityPreset* preset : assets.All<EntityPreset>()) {
        if (!preset->HasComponent<LoadingDescriptionsComponent>() || !preset->HasComponent<TimerComponent>()) continue;
        const float total = preset->GetComponent<TimerComponent>().totalValue;
        // The negated form also catches NaN, for which both comparisons are false; `total <= 0 ||
        // total > 60` would let it through. Exactly 60 passes.
        if (!(total > 0 && total <= 60)) preset->FailData("the loading screen must fill its bar within a minute");
    }
}

}  // namespace

void RegisterLoadingScreen(Catalog& catalog) {
    catalog.dataChecks.push_back(CheckLoadingTime);
    catalog.AddBehaviour<LoadingScreen>();
    catalog.systems.Add<LoadingScreenInitSystem>(GlobalSystemGroupType::UI);
    catalog.systems.Add<LoadingScreenSystem>(GlobalSystemGroupType::UI);
}

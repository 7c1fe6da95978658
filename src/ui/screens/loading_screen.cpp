#include "ui/screens/loading_screen.h"

#include "core/catalog.h"
#include "core/handover/components.h"
#include "engine/engine.h"
#include "engine/services/clipboard.h"
#include "ui/framework/device_texts.h"
#include "ui/framework/ref_init_system.h"

void LoadingScreen::Awake() {
    const auto& device = GetEngine().services.Get<const Device>();
    versionText.text = VersionText(device);
    deviceIdText.text = DeviceIdText(device);
}

void LoadingScreen::UpdateState() {
    const auto& timer = entity.Get<TimerComponent>();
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

}  // namespace

void RegisterLoadingScreen(Catalog& catalog) {
    catalog.AddBehaviour<LoadingScreen>();
    catalog.systems.Add<LoadingScreenInitSystem>(GlobalSystemGroupType::UI);
    catalog.systems.Add<LoadingScreenSystem>(GlobalSystemGroupType::UI);
}

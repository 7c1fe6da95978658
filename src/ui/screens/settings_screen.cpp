// The two audio switches, the community link, and the support id that a player can copy.

#include "core/catalog.h"
#include "engine/engine.h"
#include "engine/services/clipboard.h"
#include "engine/services/device.h"
#include "entities/operations.h"
#include "persistence/audio/components.h"
#include "ui/framework/ref_init_system.h"
#include "ui/framework/screen_view.h"
#include "ui/framework/widgets.h"
#include "ui/screens/components.h"

namespace {

/// Bound to the entity of the audio settings. The switches' own buttons add the mute events and flip their looks; the
/// settings only ever switch them on, after a load or when a flag has been cleared.
class AudioSettingsView final : public EntityView {
    BEHAVIOUR(AudioSettingsView, EntityView);

    void UpdateState() {
        if (!entity.IsValid()) return;
        const auto& settings = entity.Get<AudioManagerComponent>();
        if (!settings.isMusicMute && !soundToggleButton.IsOn) soundToggleButton.ChangeState();
        if (!settings.isSoundMute && !audioToggleButton.IsOn) audioToggleButton.ChangeState();
    }

    void Awake() override {
        for (ToggleButton* toggle : {&soundToggleButton, &audioToggleButton}) {
            toggle->button.OnClick(*toggle, &ToggleButton::ChangeState);
        }
    }

private:
    /// The music's switch.
    ToggleButton& soundToggleButton = Child<ToggleButton>("soundToggleButton");
    /// The switch of the sound effects.
    ToggleButton& audioToggleButton = Child<ToggleButton>("audioToggleButton");
};

class SettingsScreen final : public ScreenView {
    BEHAVIOUR(SettingsScreen, ScreenView);

    AudioSettingsView& AudioSettings() const { return audioSettingsView; }

    void Awake() override {
        // The support id: a shortened form that is still unique enough to find a player's reports by.
        constexpr std::size_t dropped = 15;
        const std::string& id = GetEngine().services.Get<const Device>().uniqueIdentifier;
        deviceIdText.text = "BRQ" + (id.size() > dropped ? id.substr(dropped) : id);
    }

    void UpdateContent() override { audioSettingsView.UpdateState(); }

    /// The clipboard shows nothing of itself, so the notice says that the id is there.
    void CopyDeviceId() const {
        GetEngine().services.Get<Clipboard>().SetText(GetEngine().services.Get<const Device>().uniqueIdentifier);
        if (entity.IsValid()) entity.Set<TextCopiedEvent>();
    }

private:
    AudioSettingsView& audioSettingsView = Child<AudioSettingsView>("audioSettingsView");
    Text& deviceIdText = Child<Text>("deviceIdText");
    Button& copyButton = Child<Button>("copyButton").OnClick(*this, &SettingsScreen::CopyDeviceId);
    Button& closeButton = Child<Button>("closeButton").OnClick(*this, &ScreenView::Hide);
};

class SettingsScreenInitSystem final : public RefInitSystem<SettingsScreen> {
public:
    void Init() override {
        for (const EntityHandle entity : settings) {
            SettingsScreen& screen = BindRefToEntity(entity);
            screen.AudioSettings().SetEntity(FindEntity(audio));
            screen.UpdateContent();
        }
    }

private:
    EntityFilter<With<SettingsComponent>> settings{this};
    EntityFilter<With<AudioManagerComponent>> audio{this};
};

/// Runs after the audio handlers, which have flipped the flags by now.
class SettingsScreenSystem final : public IRunSystem {
public:
    void Run() override {
        if (showEvents.Any()) {
            for (auto [entity, screen] : screens) {
                if (screen.Value->IsShow()) {
                    screen.Value->Hide();
                    break;
                }
                entity.Set<ScreenShowRequest>();
            }
        }
        if (soundChanges.Empty() && musicChanges.Empty()) return;
        for (auto [entity, screen] : screens) screen.Value->UpdateContent();
    }

private:
    EntityFilter<With<SettingsScreenShowEvent>> showEvents{this};
    EntityFilter<With<SoundChangeMuteEvent>> soundChanges{this};
    EntityFilter<With<MusicChangeMuteEvent>> musicChanges{this};
    EntityFilter<RefComponent<SettingsScreen>> screens{this};
};

}  // namespace

void RegisterSettingsScreen(Catalog& catalog) {
    catalog.AddBehaviour<AudioSettingsView>();
    catalog.AddBehaviour<SettingsScreen>();
    catalog.systems.Add<SettingsScreenInitSystem>(UISystemGroupType::BaseUI);
    catalog.systems.Add<SettingsScreenSystem>(UISystemGroupType::BaseUI).Handler();
}

// The developer overlay: frame timing, the version, and a few shortcuts for testing. It exists only under --dev.

#include "core/catalog.h"
#include "core/lifecycle/components.h"
#include "core/worlds/controllers.h"
#include "engine/base/background_runner.h"
#include "engine/engine.h"
#include "engine/services/device.h"
#include "engine/services/game_services.h"
#include "engine/services/key_value_store.h"
#include "engine/text/format.h"
#include "progression/tutorial/components.h"
#include "ui/framework/extensions.h"
#include "ui/framework/ref_init_system.h"
#include "ui/screens/components.h"

namespace {

/// Works by itself as a view; only the skip and offline buttons need its bound entity.
class TechScreen final : public EntityView {
    BEHAVIOUR(TechScreen, EntityView, worldControllerBase, deltaTime);

    void Awake() override {
        if (!GetEngine().services.Get<const Device>().developerMode) return object.SetActive(false);
        if (!worldControllerBase) FindWorldController();
        versionText.text = "v" + GetEngine().services.Get<const Device>().applicationVersion;
    }

    void Update() override {
        const FrameTime& time = GetEngine().time;
        deltaTime += (time.unscaledDeltaTime - deltaTime) * 0.1f;
        processingText.text =
            Format("{0:0.0} ms\n({1:0.} fps)\nTimeScale: {2}", deltaTime * 1000, 1 / deltaTime, time.timeScale);
    }

    void OnActiveTechScreen() {
        if (canvasGroup.interactable) {
            canvasGroup.alpha = 0;
            canvasGroup.interactable = canvasGroup.blocksRaycasts = false;
        } else {
            canvasGroup.interactable = canvasGroup.blocksRaycasts = true;
            canvasGroup.alpha = 1;
        }
    }

    /// Starts the game over as if it had never been played, from the local store and the cloud alike.
    void ResetGame() const {
        Engine& engine = GetEngine();
        // No snapshot or save that is under way may land in the emptied store.
        engine.services.Get<BackgroundRunner>().WaitUntilIdle();
        engine.RequestRestart();
        engine.services.Get<IGameServices>().DeleteSavedGames();
        auto& store = engine.services.Get<IKeyValueStore>();
        store.DeleteAll();
        store.Flush();
    }

    void OnSkipTutorialButtonClicked() const {
        if (worldControllerBase && entity.IsValid()) entity.Set<TutorialSkipEvent>();
    }

    void OnCreateOffline() const {
        if (entity.IsValid()) entity.Set<TechOfflineEvent>();
    }

    void FindWorldController() { worldControllerBase = GetEngine().scene.FindBehaviour<RegionController>(); }

    Ref<WorldControllerBase> worldControllerBase;
    /// Smoothed, in seconds.
    float deltaTime = 0;

private:
    Text& processingText = Child<Text>("panel/processingText");
    Text& versionText = Child<Text>("panel/versionText");
    CanvasGroup& canvasGroup = Child<CanvasGroup>("panel");
    Button& panelButton = Child<Button>("panelButton").OnClick(*this, &TechScreen::OnActiveTechScreen);
    Button& resetButton = Child<Button>("panel/resetButton").OnClick(*this, &TechScreen::ResetGame);
    Button& skipButton =
        Child<Button>("panel/skipTutorialButton").OnClick(*this, &TechScreen::OnSkipTutorialButtonClicked);
    Button& offlineButton = Child<Button>("panel/offlineButton").OnClick(*this, &TechScreen::OnCreateOffline);
};

class TechScreenInitSystem final : public RefInitSystem<TechScreen> {
public:
    void Init() override {
        const EntityHandle holder = World().CreateEntity();
        holder.Set<UnSavableEntityComponent>();
        BindRefToEntity(holder);
    }
};

/// One hour away, as the offline income, the delays and the analytics see it.
class TechScreenSystem final : public IRunSystem {
public:
    void Run() override {
        if (requests.Empty()) return;
        for (auto [entity, offline] : sessions) {
            offline.timeSpan = TimeSpan::FromHours(1);
            entity.Set<ApplicationOfflineProcessedEvent>();
        }
    }

private:
    EntityFilter<With<TechOfflineEvent>> requests{this};
    EntityFilter<ApplicationOfflineTimeComponent> sessions{this};
};

}  // namespace

void RegisterTechScreen(Catalog& catalog) {
    catalog.AddBehaviour<TechScreen>();
    catalog.systems.Add<TechScreenInitSystem>(EditorUISystem::Default);
    catalog.systems.Add<TechScreenSystem>(EditorUISystem::Default);
}

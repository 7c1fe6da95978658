// The tutorial's two panels: a speech with the two guides and a button, and a standing instruction. The screen stays
// up; only the panels come and go, each following the step that it shows.

#include "core/catalog.h"
#include "progression/tutorial/components.h"
#include "ui/framework/ref_init_system.h"
#include "ui/framework/screen_view.h"
#include "ui/screens/components.h"

namespace {

void SetImageShown(Image& image, bool shown) {
    image.color.a = shown ? 1 : 0;
}

/// Bound to the step that it speaks for. Its button completes that step. The panel is a layer of its own that covers
/// the screen, so that nothing else can be tapped while it speaks.
class TutorialMessageBoxView final : public EntityView {
    BEHAVIOUR(TutorialMessageBoxView, EntityView, canvasGroup);

    void Awake() override {
        if (!canvasGroup) canvasGroup = &object.GetOrAddBehaviour<CanvasGroup>();
    }

    void Show() override {
        UpdateInfo();
        SetShow(*canvasGroup, true);
        EntityView::Show();
    }

    void Hide() override {
        SetShow(*canvasGroup, false);
        EntityView::Hide();
    }

    void UpdateInfo() const {
        const auto& message = entity.Get<TutorialMessageBoxComponent>();
        descriptionText.text = message.Description();
        buttonText.text = message.ButtonText();
        ShowActor(rightActorImage, entity.TryGet<TutorialRightActorComponent>());
        ShowActor(leftActorImage, entity.TryGet<TutorialLeftActorComponent>());
    }

    void OnActionButtonClicked() const {
        if (entity.IsValid()) entity.Set<TutorialStepCompleteEvent>();
    }

    Ref<CanvasGroup> canvasGroup;

private:
    template <class Actor>
    static void ShowActor(Image& image, const Actor* actor) {
        if (actor) image.sprite = actor->sprite;
        SetImageShown(image, actor != nullptr);
    }

    Text& descriptionText = Child<Text>("descriptionText");
    Text& buttonText = Child<Text>("actionButton/buttonText");
    Image& rightActorImage = Child<Image>("rightActorImage");
    Image& leftActorImage = Child<Image>("leftActorImage");
    Button& actionButton = Child<Button>("actionButton").OnClick(*this, &TutorialMessageBoxView::OnActionButtonClicked);
};

class TutorialTaskBoxView final : public EntityView {
    BEHAVIOUR(TutorialTaskBoxView, EntityView, canvasGroup);

    void Awake() override {
        if (!canvasGroup) canvasGroup = &object.GetOrAddBehaviour<CanvasGroup>();
    }

    void Show() override {
        taskText.text = entity.Get<TutorialTaskBoxComponent>().Description();
        SetShow(*canvasGroup, true, false);
        EntityView::Show();
    }

    void Hide() override {
        SetShow(*canvasGroup, false, false);
        EntityView::Hide();
    }

    Ref<CanvasGroup> canvasGroup;

private:
    Text& taskText = Child<Text>("taskText");
};

/// Bound to the entity with `GlobalTutorialComponent`. Never opened through the queue of screens.
class TutorialScreen final : public ScreenView {
    BEHAVIOUR(TutorialScreen, ScreenView, tutorialMessageBoxView, tutorialTaskBoxView);

    void Awake() override {
        if (const auto* canvas = object.GetBehaviour<Canvas>()) defaultSortingOrder = canvas->sortingOrder;
    }

    TutorialMessageBoxView& MessageBox() const { return *tutorialMessageBoxView; }
    TutorialTaskBoxView& TaskBox() const { return *tutorialTaskBoxView; }

    void SetSortingOrder(int value) const {
        if (auto* canvas = object.GetBehaviour<Canvas>()) canvas->sortingOrder = value;
    }
    void ResetSortingOrder() const { SetSortingOrder(defaultSortingOrder); }

    Ref<TutorialMessageBoxView> tutorialMessageBoxView;
    Ref<TutorialTaskBoxView> tutorialTaskBoxView;

private:
    int defaultSortingOrder = 0;
};

class TutorialScreenInitSystem final : public RefInitSystem<TutorialScreen> {
public:
    void Init() override {
        for (const EntityHandle entity : tutorials) BindRefToEntity(entity);
    }

private:
    EntityFilter<With<GlobalTutorialComponent>> tutorials{this};
};

/// After the tutorial's handler-run systems, so that a step that completes and the one that replaces it are both seen:
/// a panel that the next step shows too stays up with the new texts.
class TutorialScreenSystem final : public IRunSystem {
public:
    void Run() override {
        for (auto [entity, screen] : screens) Update(*screen.Value);
    }

private:
    void Update(const TutorialScreen& screen) const {
        TutorialMessageBoxView& messageBox = screen.MessageBox();
        TutorialTaskBoxView& taskBox = screen.TaskBox();
        if (completed.Any()) {
            if (taskBoxCompleted.Any() && taskBoxActivated.Empty()) taskBox.Hide();
            if (messageBoxCompleted.Any() && messageBoxActivated.Empty()) messageBox.Hide();
        }
        // A skipped step never completes, and its panels would otherwise stay, bound to nothing.
        if (ended.Any()) {
            if (taskBoxActivated.Empty() && taskBox.IsShow()) taskBox.Hide();
            if (messageBoxActivated.Empty() && messageBox.IsShow()) messageBox.Hide();
        }
        for (const EntityHandle step : taskBoxActivated) {
            taskBox.SetEntity(step);
            taskBox.Show();
        }
        for (const EntityHandle step : messageBoxActivated) {
            messageBox.SetEntity(step);
            messageBox.Show();
        }
        if (messageBoxHides.Any() && messageBox.IsShow()) messageBox.Hide();
        if (taskBoxHides.Any() && taskBox.IsShow()) taskBox.Hide();
    }

    EntityFilter<RefComponent<TutorialScreen>> screens{this};
    EntityFilter<With<TutorialStepCompleteEvent>> completed{this};
    EntityFilter<With<TutorialTaskBoxComponent, TutorialStepCompleteEvent>> taskBoxCompleted{this};
    EntityFilter<With<TutorialTaskBoxComponent, TutorialStepActivateEvent>> taskBoxActivated{this};
    EntityFilter<With<TutorialMessageBoxComponent, TutorialStepCompleteEvent>> messageBoxCompleted{this};
    EntityFilter<With<TutorialMessageBoxComponent, TutorialStepActivateEvent>> messageBoxActivated{this};
    EntityFilter<With<TutorialCompleteEvent>> ended{this};
    EntityFilter<With<TutorialMessageBoxHideEvent>> messageBoxHides{this};
    EntityFilter<With<TutorialTaskBoxHideEvent>> taskBoxHides{this};
};

}  // namespace

void RegisterTutorialScreen(Catalog& catalog) {
    catalog.AddBehaviour<TutorialMessageBoxView>();
    catalog.AddBehaviour<TutorialTaskBoxView>();
    catalog.AddBehaviour<TutorialScreen>();
    catalog.systems.Add<TutorialScreenInitSystem>(UISystemGroupType::UI);
    catalog.systems.Add<TutorialScreenSystem>(UISystemGroupType::UI).Handler();
}

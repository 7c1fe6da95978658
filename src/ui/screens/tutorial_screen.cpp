// The tutorial's two panels: a speech with the two guides and a button, and a standing instruction. The screen stays
// up; only the panels come and go, each following the step that it shows.

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "core/catalog.h"
#include "core/config/config.h"
#include "core/helpers/idle_number.h"
#include "core/lifecycle/components.h"
#include "economy/trading/components.h"
#include "engine/engine.h"
#include "engine/text/format.h"
#include "progression/tutorial/components.h"
#include "progression/tutorial/progress.h"
#include "ui/framework/ref_init_system.h"
#include "ui/framework/screen_view.h"
#include "ui/framework/widgets.h"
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

/// Under the task, what ends the step and how far the player is towards it, in the step's own terms, from the
/// step's trigger: the savings against a price, the income against the income at which saving up is quicker, a
/// level against its goal, the seconds left. A step that a tap ends has no such line.
class TutorialTaskBoxView final : public EntityView {
    BEHAVIOUR(TutorialTaskBoxView, EntityView, canvasGroup, savedString, incomeString, timeLeftString, levelString,
              buildingsString);

    void Awake() override {
        if (!canvasGroup) canvasGroup = &object.GetOrAddBehaviour<CanvasGroup>();
    }

    void Show() override {
        taskText.text = entity.Get<TutorialTaskBoxComponent>().Description();
        progressText.text.clear();
        shown = {};
        SetShow(*canvasGroup, true, false);
        EntityView::Show();
    }

    void Hide() override {
        SetShow(*canvasGroup, false, false);
        EntityView::Hide();
    }

    /// Writes the line only when what it shows has changed.
    void ShowProgress() {
        using enum StepProgressKind;
        StepProgress progress = ProgressOf(entity);
        // Whole seconds are what the line shows; counting down to the next one changes nothing on it.
        if (progress.kind == TimeLeft) progress.value = std::ceil(progress.value);
        if (progress.kind == shown.kind && progress.value == shown.value && progress.goal == shown.goal) return;
        shown = progress;
        const LocalizationConfig& captions = GlobalDataContainer::Captions();
        const auto money = [](double amount) { return "<sprite=0> " + ToIdleNumber(amount); };
        const auto income = [&captions](double amount) {
            return "+" + ToIdleNumber(amount) + "/" + captions.MinutesShort();
        };
        const auto count = [](double amount) { return std::to_string(std::lround(amount)); };
        switch (progress.kind) {
            case None: progressText.text.clear(); break;
            case Savings:
                progressText.text = Format(LocalizeString(savedString), money(std::min(progress.value, progress.goal)),
                                           money(progress.goal));
                break;
            case Income:
                progressText.text = Format(LocalizeString(incomeString),
                                           income(std::min(progress.value, progress.goal)), income(progress.goal));
                break;
            case TimeLeft:
                progressText.text =
                    Format(LocalizeString(timeLeftString), count(progress.value) + captions.SecondsShort());
                break;
            case Level:
                progressText.text = Format(LocalizeString(levelString), count(std::min(progress.value, progress.goal)),
                                           count(progress.goal));
                break;
            case Buildings:
                progressText.text = Format(LocalizeString(buildingsString),
                                           count(std::min(progress.value, progress.goal)), count(progress.goal));
                break;
        }
    }

    Ref<CanvasGroup> canvasGroup;
    TextKey savedString;
    TextKey incomeString;
    TextKey timeLeftString;
    TextKey levelString;
    TextKey buildingsString;

private:
    Text& taskText = Child<Text>("taskText");
    Text& progressText = Child<Text>("progressText");
    StepProgress shown;
};

/// The first shown button of that name at or below the object, depth first.
Button* FindShownButton(SceneObject& object, std::string_view name) {
    auto* button = object.Name() == name && IsVisible(object) ? object.GetBehaviour<Button>() : nullptr;
    if (button) return button;
    for (const auto& child : object.Children()) {
        if (Button* found = FindShownButton(*child, name)) return found;
    }
    return nullptr;
}

/// Bound to the entity with `GlobalTutorialComponent`. Never opened through the queue of screens.
///
/// Each panel keeps clear of what the pointers point at: `avoid` lists the paths of their targets, a line each, for
/// the skins to lay the panels out by. The pointers in turn keep off the task box, whose path they are given.
///
/// A screen or a dialog that is open lies over the layers below its own, and over much of the map. While the step
/// points only at shown controls that lie under it, the pointer `clearWay` is shown, and points at the open view's
/// close button when it has one. It is the first of the pointers: while it is shown, the skin shows it alone, so that
/// no pointer or ring stands for what lies behind the view.
class TutorialScreen final : public ScreenView {
    BEHAVIOUR(TutorialScreen, ScreenView, tutorialMessageBoxView, tutorialTaskBoxView);

    void Awake() override {
        if (const auto* canvas = object.GetBehaviour<Canvas>()) defaultSortingOrder = canvas->sortingOrder;
        pointerPanel.text = tutorialTaskBoxView->object.Path();
    }

    /// Once a pass: what the pointers shown now point at. Without a step nothing is pointed at, and the pointers need
    /// no asking: asking each of them up to the stage costs more than the rest of the interface together.
    void UpdateTargets(bool stepRuns) {
        AimAtOrangePart();
        ClearTheWay(stepRuns);
        targets.clear();  // Kept between passes, so that an unchanged list costs nothing.
        for (const auto& pointer : pointers.Children()) {
            const SceneObject* aim = stepRuns && IsVisible(*pointer) ? pointer->Find("aim") : nullptr;
            const auto* path = aim ? aim->GetBehaviour<Text>() : nullptr;
            if (!path) continue;
            if (!targets.empty()) targets += '\n';
            targets += path->text;
        }
        for (Text* avoid : {&taskBoxAvoid, &messageBoxAvoid}) {
            if (avoid->text != targets) avoid->text = targets;
        }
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
    /// The pointer `upgradeOrange` points at the upgrade of the part that the city's screen marks as holding the city
    /// back: the one whose bar is the shortest while not full. The delivery's is that of its first shown line. Outside
    /// the tutorial a hold buys on for as long as it lasts; under this pointer it ends where the mark moves.
    void AimAtOrangePart() {
        if (!IsVisible(upgradeOrange)) return;
        static constexpr std::pair<const char*, std::array<const char*, 3>> parts[] = {
            {"factory", {"factory/upgradeButton"}},
            {"delivery",
             {"delivery/cars/upgradeButton", "delivery/trains/upgradeButton", "delivery/ships/upgradeButton"}},
            {"city", {"city/upgradeButton"}},
        };
        SceneObject* screen = InterfaceOf(*this).object.Find("TradingCityScreen");
        const std::array<const char*, 3>* buttons = nullptr;
        double weakest = 1;
        for (const auto& [part, upgrades] : parts) {
            SceneObject* bar = screen ? screen->Find(std::string(part) + "/output") : nullptr;
            const auto* fill = bar ? bar->GetBehaviour<Image>() : nullptr;
            if (fill && IsVisible(*bar) && fill->FillAmount() < weakest) {
                weakest = fill->FillAmount();
                buttons = &upgrades;
            }
        }
        std::string path;
        for (const char* button : buttons ? *buttons : std::array<const char*, 3>{}) {
            SceneObject* found = button ? screen->Find(button) : nullptr;
            if (!found || !IsVisible(*found)) continue;
            path = found->Path();
            break;
        }
        if (upgradeOrangeAim.text == path) return;
        // The mark has moved on: a hold on the part that it left would spend the savings on a part that no longer
        // holds the city back. The hold lets go, and the player takes it up again where the mark now stands.
        SceneObject* left =
            upgradeOrangeAim.text.empty() ? nullptr : GetEngine().scene.Root().Find(upgradeOrangeAim.text);
        if (left) {
            if (auto* held = left->GetBehaviour<UpgradeButton>()) held->OnPointerUp(false);
        }
        upgradeOrangeAim.text = path;
    }

    void ClearTheWay(bool stepRuns) {
        const EntityView* top = stepRuns ? InterfaceOf(*this).TopView() : nullptr;
        Button* way = nullptr;
        bool blocked = false;
        if (top) {
            bool pointed = false;
            bool reached = false;
            SceneObject& root = GetEngine().scene.Root();
            for (const auto& pointer : pointers.Children()) {
                if (pointer.get() == &clearWay || !IsVisible(*pointer)) continue;
                const auto* aim = pointer->Find("aim");
                const auto* path = aim ? aim->GetBehaviour<Text>() : nullptr;
                const SceneObject* target = path ? root.Find(path->text) : nullptr;
                if (!target || !IsVisible(*target)) continue;
                pointed = true;
                reached = reached || !LiesUnder(*target, *top);
            }
            // The way out is the view's close button. Not its backdrop: a pointer there would stand for the map or
            // the menu behind the view, and a dialog without a close button is left by an answer of its own.
            blocked = pointed && !reached;
            if (blocked) way = FindShownButton(top->object, "closeButton");
        }
        const std::string path = way ? way->object.Path() : std::string();
        if (clearWayAim.text != path) clearWayAim.text = path;
        // Shown while the view hides what the step points at, with or without a way to point at: the skin then
        // shows no pointer behind the view.
        if (IsVisible(clearWay) != blocked) SetShow(clearWayGroup, blocked, false);
    }

    int defaultSortingOrder = 0;
    SceneObject& pointers = Child("pointers");
    SceneObject& clearWay = Child("pointers/clearWay");
    CanvasGroup& clearWayGroup = clearWay.GetOrAddBehaviour<CanvasGroup>();
    Text& clearWayAim = Child<Text>("pointers/clearWay/aim");
    SceneObject& upgradeOrange = Child("pointers/upgradeOrange");
    Text& upgradeOrangeAim = Child<Text>("pointers/upgradeOrange/aim");
    Text& pointerPanel = Child<Text>("pointers");
    Text& taskBoxAvoid = Child<Text>("taskBox/avoid");
    Text& messageBoxAvoid = Child<Text>("messageBox/avoid");
    std::string targets;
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
    void Update(TutorialScreen& screen) const {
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
        if (taskBox.IsShow()) taskBox.ShowProgress();
        screen.UpdateTargets(steps.Any());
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
    EntityFilter<With<TutorialStepComponent>> steps{this};
};

}  // namespace

void RegisterTutorialScreen(Catalog& catalog) {
    catalog.AddBehaviour<TutorialMessageBoxView>();
    catalog.AddBehaviour<TutorialTaskBoxView>();
    catalog.AddBehaviour<TutorialScreen>();
    catalog.systems.Add<TutorialScreenInitSystem>(UISystemGroupType::UI);
    catalog.systems.Add<TutorialScreenSystem>(UISystemGroupType::UI).Handler();
}

// The quest screen: the line's current quest, what it pays, and the button that collects it. The main menu's quest
// button wears a face of its own while a quest waits for collection.

#include "core/catalog.h"
#include "economy/trading/components.h"
#include "engine/text/format.h"
#include "entities/preset.h"
#include "progression/quests/components.h"
#include "progression/rewards/components.h"
#include "ui/framework/ref_init_system.h"
#include "ui/framework/screen_view.h"
#include "ui/framework/widgets.h"
#include "ui/screens/components.h"
#include "ui/screens/main_menu_buttons.h"

class QuestMainScreenButton final : public MainScreenTopButton {
    BEHAVIOUR(QuestMainScreenButton, MainScreenTopButton);

    void SetComplete(bool value) const {
        SetShow(completeCanvasGroup, value);
        SetShow(defaultCanvasGroup, !value);
    }

private:
    CanvasGroup& defaultCanvasGroup = Child<CanvasGroup>("default");
    CanvasGroup& completeCanvasGroup = Child<CanvasGroup>("complete");
};

/// Bound to the quest line; shows whichever of its templates runs.
class QuestScreen final : public ScreenView {
    BEHAVIOUR(QuestScreen, ScreenView, questMainScreenButton);

    void UpdateRewards() const {
        for (const EntityPreset* reward : questEntity.Get<RewardsPoolComponent>().rewards) {
            const double amount = Amount(*reward);
            if (reward->HasComponent<HardCurrencyComponent>()) {
                diamondsAmountText.text = Format("<sprite=1>{0}", amount);
            } else if (reward->HasComponent<RewardSPCurrencyComponent>()) {
                starsAmountText.text = Format("<sprite=2>{0}", amount);
            }
        }
        SetShow(diamondsRewardCanvasGroup, questEntity.Get<QuestTypeComponent>().type == QuestType::Main);
        SetShow(starRewardCanvasGroup, true);
    }

    void UpdateContent() override {
        if (!questEntity.IsValid() || !questEntity.Has<QuestInProgressStateComponent>()) return;
        const auto [progress, target] = questEntity.Get<QuestInProgressStateComponent>();
        progressText.text = Format("{0}/{1}", progress, target);
        progressBar.SetFillAmount(target > 0 ? static_cast<double>(progress) / target : 0);
        const auto* about = questEntity.TryGet<EntityRefComponent>();
        const auto* name = about && about->entity.IsValid() ? about->entity.TryGet<GenitiveNameComponent>() : nullptr;
        titleText.text =
            Format(questEntity.Get<DescriptionTextComponent>().Description(), name ? name->Name() : "", target);
        const bool completed = questEntity.Has<QuestCompletedState>();
        SetComplete(completed);
        SetShow(collectButtonCanvasGroup, completed);
        SetShow(progressBarCanvasGroup, !completed);
    }

    void ShowQuest(EntityHandle quest) {
        questEntity = quest;
        UpdateRewards();
        UpdateContent();
    }

    void SetComplete(bool isCompleted) const { questMainScreenButton->SetComplete(isCompleted); }

    EntityHandle questEntity;

private:
    /// Diamonds count in whole numbers, other currencies in `AmountComponent`.
    static double Amount(const EntityPreset& reward) {
        if (reward.HasComponent<AmountIntComponent>()) return reward.GetComponent<AmountIntComponent>().value;
        return reward.HasComponent<AmountComponent>() ? reward.GetComponent<AmountComponent>().value : 0;
    }

    void OnCollectButtonClicked() const {
        if (questEntity.IsValid()) questEntity.Set<QuestCollectedEvent>();
    }

    Text& titleText = Child<Text>("titleText");
    Text& progressText = Child<Text>("progressBar/progressText");
    Text& starsAmountText = Child<Text>("starReward/starsAmountText");
    Text& diamondsAmountText = Child<Text>("diamondsReward/diamondsAmountText");
    ProgressBar& progressBar = Child<ProgressBar>("progressBar/progressFill");
    CanvasGroup& collectButtonCanvasGroup = Child<CanvasGroup>("collect");
    CanvasGroup& progressBarCanvasGroup = Child<CanvasGroup>("progressBar");
    CanvasGroup& starRewardCanvasGroup = Child<CanvasGroup>("starReward");
    CanvasGroup& diamondsRewardCanvasGroup = Child<CanvasGroup>("diamondsReward");
    Button& collectButton = Child<Button>("collect/collectButton").OnClick(*this, &QuestScreen::OnCollectButtonClicked);
    Button& closeButton = Child<Button>("closeButton").OnClick(*this, &ScreenView::Hide);
    Ref<QuestMainScreenButton> questMainScreenButton;
};

namespace {

class QuestScreenInitSystem final : public BindEachInitSystem<QuestScreen, QuestLineComponent> {};

class QuestScreenSystem final : public IRunSystem {
public:
    void Run() override {
        if (completed.Any()) {
            for (auto [line, screen] : screens) screen.Value->SetComplete(true);
        }
        if (shows.Any()) {
            if (auto first = FirstScreen()) {
                if (first->IsShow()) {
                    first->Hide();
                } else {
                    FindEntity(screens).Set<ScreenShowRequest>();
                }
            }
            Refresh();
        }
        if (hides.Any()) {
            if (auto first = FirstScreen()) first->Hide();
        }
        if (mainCreated.Any()) Refresh();
        if (additionalCreated.Any()) Refresh();
    }

private:
    QuestScreen* FirstScreen() const {
        return screens.Empty() ? nullptr : FindEntity(screens).Get<ScreenRef>().Value.Get();
    }

    /// Of several quests in progress the last stays shown; there is one at most.
    void Refresh() const {
        for (auto [line, screen] : screens) {
            for (const EntityHandle quest : running.Entities()) screen.Value->ShowQuest(quest);
        }
    }

    using ScreenRef = RefComponent<QuestScreen>;
    EntityFilter<ScreenRef> screens{this};
    EntityFilter<With<QuestScreenShowEvent>> shows{this};
    EntityFilter<With<QuestScreenHideEvent>> hides{this};
    EntityFilter<With<QuestTypeComponent, QuestInProgressStateComponent>> running{this};
    EntityFilter<With<QuestTypeComponent, QuestCompletedState>> completed{this};
    EntityFilter<With<CreateMainQuestEvent>> mainCreated{this};
    EntityFilter<With<CreateAdditionalQuestEvent>> additionalCreated{this};
};

}  // namespace

void RegisterQuestScreen(Catalog& catalog) {
    catalog.AddBehaviour<QuestMainScreenButton>();
    catalog.AddBehaviour<QuestScreen>();
    catalog.systems.Add<QuestScreenInitSystem>(SystemsGroupsType::SpecialProject);
    catalog.systems.Add<QuestScreenSystem>(UISystemGroupType::UI).Handler();
}

// The special-project screen: the project's stage and level, and a row for each of its buffs. When every buff has
// been bought at this level, the project itself can be raised.

#include <fmt/format.h>

#include <algorithm>

#include "core/catalog.h"
#include "economy/citybuilder/components.h"
#include "economy/trading/components.h"
#include "engine/data/assets.h"
#include "engine/scene/scene.h"
#include "engine/text/format.h"
#include "entities/preset.h"
#include "progression/quests/components.h"
#include "ui/framework/ref_init_system.h"
#include "ui/framework/screen_view.h"
#include "ui/framework/widgets.h"
#include "ui/screens/components.h"
#include "ui/screens/main_menu_buttons.h"

/// The row of the buff of one `type`. The data may give no buff of that type: the row is then hidden.
class SPBuffView final : public EntityView {
    BEHAVIOUR(SPBuffView, EntityView, type);

    // Shows or hides the whole row on each call, so a row that gains a buff later comes back by
    // itself. Without a buff it returns before any component is read. A redraw of the screen ends
    // here too, through `UpdateInfo`.
    void Show() override {
        object.SetActive(entity.IsValid());
        if (!entity.IsValid()) return;
        EntityView::Show();
        const auto* name = entity.TryGet<NameComponent>();
        titleText.text = name ? name->Name() : "";
        // The buff's description is itself the format string and its value is the argument:
        // "Income +{0}%" with the value 5 would read "Income +5%".
        descriptionText.text =
            Format(entity.Get<DescriptionTextComponent>().Description(), entity.Get<ValueTextComponent>().value);
        costText.text = Format("<sprite=0>{0}", entity.Get<SPCurrencyCostComponent>().value);
        // A buff without an icon leaves the sprite that the image already has.
        if (const auto* icon = entity.TryGet<IconComponent>()) iconImage.sprite = icon->icon;
        upgradeButton.SetInteractable(entity.Has<CanBuyState>());
        // One flag drives both groups, so exactly one of them is shown: the price with its button,
        // or the mark that the buff is bought.
        const bool bought = entity.Has<SPBuffUpgradedState>();
        SetShow(upgradeButtonCanvasGroup, !bought);
        SetShow(upgradedCanvasGroup, bought);
    }

    BuffType type = BuffType::None;

private:
    // Changes nothing in the row. `SpecialProjectScreenSystem` listens for the same event and
    // redraws the row with the rest of the screen.
    void OnUpgradeButtonClicked() const {
        if (entity.IsValid()) entity.Set<SPBuffUpgradedEvent>();
    }

    Text& titleText = Child<Text>("titleText");
    Text& descriptionText = Child<Text>("descriptionText");
    Text& costText = Child<Text>("upgrade/upgradeButton/costText");
    Image& iconImage = Child<Image>("iconImage");
    Button& upgradeButton = Child<Button>("upgrade/upgradeButton").OnClick(*this, &SPBuffView::OnUpgradeButtonClicked);
    CanvasGroup& upgradeButtonCanvasGroup = Child<CanvasGroup>("upgrade");
    CanvasGroup& upgradedCanvasGroup = Child<CanvasGroup>("upgraded");
};

/// Bound to the project.
class SpecialProjectScreen final : public ScreenView {
    BEHAVIOUR(SpecialProjectScreen, ScreenView, buffViews, stageString, mainScreenBottomButton);

    void UpdateContent() override {
        UpdateInfo();
        mainScreenBottomButton->OnSelected();
    }

    // Undoes the selection made in `UpdateContent`. Every way of closing has to come through this
    // override, or the menu's button would stay selected.
    void Hide() override {
        ScreenView::Hide();
        mainScreenBottomButton->OnDeselected();
    }

    // Redraws everything from the components and keeps no state of its own, so it may be called at
    // any time and any number of times. Before a project is bound it does nothing.
    void UpdateInfo() {
        if (!entity.IsValid()) return;
        const auto& level = entity.Get<LevelComponent>();
        upgradeButton.SetInteractable(entity.Has<SPReadyToUpgradeState>());
        // Level 3 of 10 fills 0.3 of the bar. The cast prevents an integer division, which would
        // give 0 for it, and a project with no levels gets a full bar instead of a division by
        // zero.
        progressBar.SetFillAmount(level.maxLevel > 0 ? static_cast<double>(level.levelIndex) / level.maxLevel : 1);
        progressText.text = Format("{0}/{1}", level.levelIndex, level.maxLevel);
        titleText.text = entity.Get<NameComponent>().Name();
        // A finished project stays on its last stage.
        const int stage = std::min(SaturatingAdd(entity.Get<SPStageComponent>().stageNumber, 1),
                                   static_cast<int>(entity.Get<SPStagesComponent>().levels.size()));
        // The stored stage counts from zero and the shown one from one. With five stages, a stored
        // 2 is shown as 3, while a stored 5 would give 6 and is held at 5.
        stageNumberText.text = Format("{0} {1}", LocalizeString(stageString), stage);
        iconImage.sprite = entity.Get<IconComponent>().icon;
        // The balance stands where it is spent, and not only on the menu's button.
        if (globalEntity.IsValid()) starsText.text = std::to_string(globalEntity.Get<SPCurrencyComponent>().amount);
        SetShow(buttonCanvasGroup, !entity.Has<SPCompleteState>());
        // The rows without a buff are called as well, since `Show` is what hides them.
        for (const Ref<SPBuffView>& row : buffViews) row->Show();
    }

    /// The first row for that type, or null.
    SPBuffView* BuffView(BuffType type) const {
        const auto row =
            std::ranges::find_if(buffViews, [type](const Ref<SPBuffView>& view) { return view->type == type; });
        return row != buffViews.end() ? row->Get() : nullptr;
    }

    std::vector<Ref<SPBuffView>> buffViews;
    /// Holds the stars that the buffs cost.
    EntityHandle globalEntity;

private:
    // Only asks for the upgrade. The new level appears when `SPUpgradedEvent` or a state change
    // makes the system call `UpdateInfo`.
    void OnUpgradeButtonClicked() const { entity.Set<SPUpgradeRequestEvent>(); }

    Text& titleText = Child<Text>("titleText");
    Text& stageNumberText = Child<Text>("stageNumberText");
    Text& progressText = Child<Text>("progressText");
    ProgressBar& progressBar = Child<ProgressBar>("progressFill");
    Image& iconImage = Child<Image>("iconImage");
    Text& starsText = Child<Text>("starsText");
    CanvasGroup& buttonCanvasGroup = Child<CanvasGroup>("upgrade");
    Button& upgradeButton =
        Child<Button>("upgrade/upgradeButton").OnClick(*this, &SpecialProjectScreen::OnUpgradeButtonClicked);
    // `Hide` is virtual, so the pointer to the base method still runs the override above, and the
    // menu's button is deselected.
    Button& closeButton = Child<Button>("closeButton").OnClick(*this, &ScreenView::Hide);
    TextKey stageString;
    Ref<MainScreenBottomButton> mainScreenBottomButton;
};

namespace {

class SpecialProjectScreenInitSystem final : public RefInitSystem<SpecialProjectScreen> {
public:
    void Init() override {
        for (const EntityHandle project : projects.Entities()) BindRefToEntity(project);
        auto& screen = uiSystem->GetEntityView<SpecialProjectScreen>();
        screen.globalEntity = FindEntity(globals);
        // Matches by type from the rows to the buffs. Should two buffs share a type, the later one
        // in the filter takes the row, and a buff whose type has no row is not shown at all.
        for (const Ref<SPBuffView>& row : screen.buffViews) {
            for (auto [buff, type] : buffs) {
                if (type.type == row->type) row->SetEntity(buff);
            }
        }
    }

private:
    EntityFilter<With<SPComponent>> projects{this};
    EntityFilter<BuffTypeComponent, With<SPBuffComponent>> buffs{this};
    EntityFilter<With<GlobalComponent, SPCurrencyComponent>> globals{this};
};

// Turns show and hide events into calls on the screen, and redraws it when the project, its buffs
// or the stars change.
class SpecialProjectScreenSystem final : public IRunSystem {
public:
    void Run() override {
        const EntityHandle first = FindEntity(screens);
        // The show event works as a toggle: it closes a screen that is open. Closing is a direct
        // call, while opening is left to a `ScreenShowRequest` on the project.
        if (shows.Any() && first.IsValid()) {
            SpecialProjectScreen& screen = *first.Get<RefComponent<SpecialProjectScreen>>().Value;
            if (screen.IsShow()) {
                screen.Hide();
            } else {
                first.Set<ScreenShowRequest>();
            }
        }
        if (hides.Any() && first.IsValid()) first.Get<RefComponent<SpecialProjectScreen>>().Value->Hide();
        // The four filters are read before the first redraw. Each one that has a match costs a
        // redraw, so a purchase that also changes the stars in the same pass draws twice, with the
        // same result. `UpdateInfo` is used and not `UpdateContent`, which would select the menu's
        // button again.
        for (const bool changed : {stateChanges.Any(), upgrades.Any(), buffUpgrades.Any(), starChanges.Any()}) {
            if (!changed) continue;
            for (auto [project, screen] : screens) screen.Value->UpdateInfo();
        }
    }

private:
    EntityFilter<RefComponent<SpecialProjectScreen>> screens{this};
    EntityFilter<With<SpecialProjectScreenShowEvent>> shows{this};
    EntityFilter<With<SpecialProjectScreenHideEvent>> hides{this};
    EntityFilter<With<SPStateChangedEvent>> stateChanges{this};
    EntityFilter<With<SPUpgradedEvent>> upgrades{this};
    EntityFilter<With<SPBuffUpgradedEvent>> buffUpgrades{this};
    EntityFilter<With<GlobalComponent, SPCurrencyChangedEvent>> starChanges{this};
};

// Reports each buff preset that `Init` would silently leave without a row. A scene without this
// screen has nothing to check, and presets that are not created automatically are passed over.
void CheckRows(const Assets& assets, const Scene& scene) {
    const auto* screen = scene.FindBehaviour<SpecialProjectScreen>();
    if (!screen) return;
    for (const EntityPreset* preset : assets.All<EntityPreset>()) {
        if (!preset->AutoInit() || !preset->HasComponent<SPBuffComponent>()) continue;
        if (!screen->BuffView(preset->GetComponent<BuffTypeComponent>().type)) {
            screen->object.FailData(fmt::format("buffViews has no row for \"{}\"", preset->name));
        }
    }
}

}  // namespace

void RegisterSpecialProjectScreen(Catalog& catalog) {
    catalog.AddBehaviour<SPBuffView>();
    catalog.AddBehaviour<SpecialProjectScreen>();
    catalog.systems.Add<SpecialProjectScreenInitSystem>(UISystemGroupType::UI);
    catalog.systems.Add<SpecialProjectScreenSystem>(UISystemGroupType::UI).Handler();
    catalog.dataChecks.push_back(CheckRows);
}

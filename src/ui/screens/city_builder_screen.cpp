/*
 * Fills the tabs of the building screen at start-up and then drives the screen by events. The init
 * systems bind the screen and collect the buildings for each tab. At run time
 * CityBuilderScreenSystem turns game events into show requests, hides and refreshes. Choosing a
 * tab is indirect: a tab button or the opening screen only sets an event, and
 * CityBuilderSimpleTabSystem makes the switch. CityBuilderIndicatorSystem sets the lights on the
 * menu and the expand button.
 */
#include "ui/screens/city_builder_screen.h"

#include "core/catalog.h"
#include "economy/citybuilder/town.h"
#include "economy/trading/components.h"
#include "entities/operations.h"
#include "entities/preset.h"
#include "ui/framework/modal_view.h"
#include "ui/framework/ref_init_system.h"
#include "ui/screens/main_menu_screen.h"

void LayoutTab::SetSelected(bool value) {
    isSelected = value;
    SetShow(*normalState, !value);
    SetShow(*selectedState, value);
}

// The cards exist only after the base Init, and entity must be bound by then, which FillTab sees
// to by calling SetEntity first.
void SimpleBuildingsContentTab::Init(std::span<const EntityHandle> buildings) {
    BuildingsContentTab::Init(buildings);
    for (SimpleBuildingView* view : views) view->cityBuilderEntity = entity;
}

void CityBuilderScreen::Awake() {
    Child<Button>("closeButton").OnClick(*this, &CityBuilderScreen::Hide);
    Child<Button>("expandButton").OnClick(*this, &CityBuilderScreen::OnExpand);
    int index = 0;
    for (Button* button : Child("tabButtons").GetBehavioursInChildren<Button>()) {
        // The capture copies the number and then raises it, so each button keeps its own: the
        // first calls SelectTab(0), the second SelectTab(1). With more buttons than tabs, tabs.at
        // would throw on the click.
        button->onClick.Subscribe(*this, [this, tab = index++] { SelectTab(tab); });
    }
}

void CityBuilderScreen::UpdateContent() {
    SelectTab(0);
    UpdateInfo();
    mainScreenBottomButton->OnSelected();
}

void CityBuilderScreen::Hide() {
    ScreenView::Hide();
    DeselectCurrentTab();
    mainScreenBottomButton->OnDeselected();
}

void CityBuilderScreen::DeselectCurrentTab() const {
    for (const Ref<LayoutTab>& tab : tabs) {
        if (!tab->IsSelected()) continue;
        tab->OnTabDeselected();
        tab->DeselectTab();
        tab->OnScreenHide();
        tab->SetIsShow(false);
    }
}

// Hide leaves no tab selected, so on a closed screen this does nothing.
void CityBuilderScreen::RefreshCards() const {
    for (const Ref<LayoutTab>& tab : tabs) {
        if (tab->IsSelected()) tab->UpdateContent();
    }
}

void CityBuilderScreen::UpdateInfo() const {
    const auto [freeAmount, totalAmount] = expansionEntity.Get<SlotsAmountComponent>();
    // The player sees the taken slots, not the free ones: with 3 free of 10 the text is "7/10".
    freeSlotsText.text = fmt::format("{}/{}", totalAmount - freeAmount, totalAmount);
}

void CityBuilderScreen::OnExpand() const {
    ModalShow(expansionEntity);
}

namespace {

using Screens = EntityFilter<RefComponent<CityBuilderScreen>>;

class CityBuilderScreenInitSystem final : public RefInitSystem<CityBuilderScreen> {
public:
    void Init() override {
        // UpdateInfo and OnExpand use expansionEntity without a check, so it has to be set before
        // the screen first opens.
        for (const EntityHandle builder : builders) BindRefToEntity(builder).expansionEntity = FindEntity(progress);
    }

private:
    EntityFilter<With<CityBuilderComponent>> builders{this};
    EntityFilter<With<ExpansionComponent, SlotsAmountComponent>> progress{this};
};

template <class Tab>
void FillTab(const RefComponent<CityBuilderScreen>& screen, const std::vector<EntityHandle>& buildings) {
    Tab& tab = screen.Value->GetTab<Tab>();
    tab.SetEntity(screen.Value->Entity());
    tab.Init(buildings);
}

class CityBuilderScreenSimpleBuildingsInitSystem final : public IInitSystem {
public:
    void Init() override {
        for (auto [builder, list, screen] : lists) {
            std::vector<EntityHandle> buildings;
            // The outer loop runs over the wanted tags, so the cards follow the order of that list
            // and not of the presets. A tag without a matching simple preset gives no card.
            for (const std::string& wanted : list.values) {
                for (auto [preset, tag] : presets) {
                    if (tag.value == wanted && IsSimple(preset)) buildings.push_back(preset);
                }
            }
            FillTab<SimpleBuildingsContentTab>(screen, buildings);
        }
    }

private:
    EntityFilter<SimpleBuildingsListComponent, RefComponent<CityBuilderScreen>> lists{this};
    EntityFilter<BuildingTagComponent, With<BuildingComponent, BuildingTemplateComponent>> presets{this};
};

// Lists the collection items whose tag is among the builder's special buildings. Both subclasses
// read the same list and split it by the flag: if the item for tag A refers to an entity with
// UniqueState and the one for B does not, the true instance takes A and the false one takes B.
template <class Tab, bool unique>
class CollectedBuildingsInitSystem : public IInitSystem {
public:
    void Init() override {
        for (auto [builder, list, screen] : lists) {
            std::vector<EntityHandle> listed;
            for (const EntityPreset* building : list.presets) {
                const std::string& tag = building->GetComponent<BuildingTagComponent>().value;
                for (auto [item, collected, preset] : items) {
                    if (collected.value == tag && preset.entity.template Has<UniqueState>() == unique) {
                        listed.push_back(item);
                    }
                }
            }
            FillTab<Tab>(screen, listed);
        }
    }

private:
    /// Rewards of parts have such lists too, but no screen.
    EntityFilter<SpecialBuildingsListComponent, RefComponent<CityBuilderScreen>> lists{this};
    EntityFilter<CollectableItemComponent, CollectableBuildingComponent, EntityRefComponent> items{this};
};

class CityBuilderScreenSpecialBuildingsInitSystem final
    : public CollectedBuildingsInitSystem<SpecialBuildingsContentTab, false> {};
class CityBuilderScreenUniqueBuildingsInitSystem final
    : public CollectedBuildingsInitSystem<UniqueBuildingsContentTab, true> {};

class CityBuilderScreenSystem final : public IRunSystem {
public:
    void Run() override {
        for (auto [builder, link] : screens) {
            CityBuilderScreen& screen = *link.Value;
            if (toggles.Any()) {
                // The same event opens and closes the screen. Closing leaves Run at once, so no
                // later check can reopen it in this pass.
                if (screen.IsShow()) return screen.Hide();
                Open(screen);
            }
            if (purchases.Any()) screen.UpdateInfo();
            if (moneyChanges.Any() || priceChanges.Any() || partsChanges.Any()) screen.RefreshCards();
            if (creations.Any()) {
                // IsShow has to be read before Hide changes it. A building created while the
                // screen was closed leaves chosen null, so finishing it does not bring the screen
                // up.
                chosen = screen.IsShow() ? FindEntity(newest) : EntityHandle::Null;
                screen.Hide();
            }
            // Once the picked building has been put down the screen returns. Clearing the handle
            // keeps this from repeating on later passes.
            if (chosen.IsValid() && chosen.Has<BuildedState>()) {
                chosen = EntityHandle::Null;
                Open(screen);
            }
            if (newCancelled.Any()) Open(screen);
        }
    }

private:
    // FillTab binds the tabs to this same entity; without SetEntity the request could reach a tab
    // instead of the screen.
    static void Open(CityBuilderScreen& screen) {
        screen.SetEntity(screen.Entity());
        screen.Entity().Set<ScreenShowRequest>();
    }

    /// The building that the player has picked here and not yet put down. It bears no mark of that once it is applied.
    EntityHandle chosen;
    Screens screens{this};
    EntityFilter<CityBuilderScreenShowEvent> toggles{this};
    EntityFilter<With<ExpansionComponent, LevelUpEvent>> purchases{this};
    EntityFilter<MoneyChangedEvent> moneyChanges{this};
    EntityFilter<SimpleBuildingBasicCostChangedEvent> priceChanges{this};
    EntityFilter<CollectionPartsChangedEvent> partsChanges{this};
    EntityFilter<CreateBuildingEvent> creations{this};
    EntityFilter<NewestBuildingState> newest{this};
    // Cancelling a building that already has BuildedState does not count, so only a dropped new
    // one reopens the screen.
    EntityFilter<BuildingCancelEvent, Without<BuildedState>> newCancelled{this};
};

/// Runs after the screen has been shown, so its first tab is filled in the pass in which it opens.
class CityBuilderSimpleTabSystem final : public IRunSystem {
public:
    void Run() override {
        if (simple.Any()) SwitchTo<SimpleBuildingsContentTab>();
        if (special.Any()) SwitchTo<SpecialBuildingsContentTab>();
        if (unique.Any()) SwitchTo<UniqueBuildingsContentTab>();
    }

private:
    template <class Tab>
    void SwitchTo() const {
        for (auto [builder, screen] : screens) {
            // Deselecting first keeps two tabs from being selected together. If several tab events
            // come in one pass, the last switch in Run wins.
            screen.Value->DeselectCurrentTab();
            Tab& tab = screen.Value->template GetTab<Tab>();
            tab.Show();
            tab.SelectTab();
        }
    }

    Screens screens{this};
    EntityFilter<CityBuilderShowSimpleTabEvent> simple{this};
    EntityFilter<CityBuilderShowSpecialTabEvent> special{this};
    EntityFilter<CityBuilderShowUniqueTabEvent> unique{this};
};

class CityBuilderIndicatorSystem final : public IRunSystem {
public:
    void Run() override {
        // The order of the checks decides the menu light: a toggle puts it out, a money change may
        // set it anew, and an unlock comes last and lights it regardless.
        if (toggles.Any()) SetMenuIndicator(false);
        if (moneyChanges.Any()) {
            for (auto [builder, screen] : screens) {
                screen.Value->SetActiveExpandIndicator(affordableExpansions.Any());
                // While the screen is open the menu light is left alone. Otherwise it follows
                // whether some building can be both placed and bought, so it can also go out here.
                if (!screen.Value->IsShow()) SetMenuIndicator(buildable.Any());
            }
        }
        if (unlocks.Any()) SetMenuIndicator(true);
    }

private:
    void SetMenuIndicator(bool lit) const {
        for (auto [global, menu] : menus) menu.value->SetActiveButtonIndicator(MainActionButtons::Builder, lit);
    }

    Screens screens{this};
    EntityFilter<MainMenuScreenRef> menus{this};
    EntityFilter<CityBuilderScreenShowEvent> toggles{this};
    EntityFilter<MoneyChangedEvent> moneyChanges{this};
    EntityFilter<ExpansionComponent, CanBuyState, Without<UnlockedState>> affordableExpansions{this};
    EntityFilter<With<BuildingTagComponent, CanBePlacedState, CanBuyState>> buildable{this};
    EntityFilter<With<CollectableBuildingComponent, CollectableUnlockedEvent>> unlocks{this};
};

}  // namespace

void RegisterCityBuilderScreen(Catalog& catalog) {
    catalog.AddBehaviour<CityBuilderScreen>();
    catalog.AddBehaviour<SimpleBuildingsContentTab>();
    catalog.AddBehaviour<SpecialBuildingsContentTab>();
    catalog.AddBehaviour<UniqueBuildingsContentTab>();
    SystemRegistry& systems = catalog.systems;
    // The three systems that follow loop over entities that carry a reference to the screen. This
    // one binds it, so it must be initialised before them, or the tabs stay empty.
    systems.Add<CityBuilderScreenInitSystem>(UISystemGroupType::UI);
    systems.Add<CityBuilderScreenSimpleBuildingsInitSystem>(UISystemGroupType::UI);
    systems.Add<CityBuilderScreenSpecialBuildingsInitSystem>(UISystemGroupType::UI);
    systems.Add<CityBuilderScreenUniqueBuildingsInitSystem>(UISystemGroupType::UI);
    systems.Add<CityBuilderScreenSystem>(UISystemGroupType::CityBuilderScreen).Handler();
    systems.Add<CityBuilderIndicatorSystem>(UISystemGroupType::UI).Handler();
    systems.Add<CityBuilderSimpleTabSystem>(UISystemGroupType::BaseUI).Handler().UpdateAfter("ScreenViewSystem");
}

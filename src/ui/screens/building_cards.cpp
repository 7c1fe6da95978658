/*
 * Fills the catalogue's cards and decides which of their parts are on view. `Show` writes a card's
 * texts, hands the building's preset to `UpdateInfo`, and then calls the virtual `UpdateState`,
 * where each kind of card picks its own look. That order matters, because `UpdateState` asks
 * `buildingEntity`, which `UpdateInfo` sets, whether there is room. The build button only leaves
 * an event on the preset.
 */
#include "ui/screens/building_cards.h"

#include <bit>

#include "core/catalog.h"
#include "core/helpers/idle_number.h"
#include "economy/citybuilder/town.h"
#include "economy/trading/components.h"
#include "engine/text/format.h"
#include "ui/framework/reward_views.h"

void RegisterBuildingCards(Catalog& catalog) {
    catalog.AddBehaviour<SimpleBuildingView>();
    catalog.AddBehaviour<SpecialBuildingView>();
    catalog.AddBehaviour<UniqueBuildingView>();
}

void BuildingSummary::Fill(EntityHandle preset) const {
    buildingIconImage.sprite = preset.Get<IconComponent>().icon;
    buildingNameText.text = preset.Get<NameComponent>().Name();
    buildingBuffText.text = BuffText(preset.Get<BuildingBuffComponent>().buffPreset);
}

void BaseBuildingView::OnStartBuild() const {
    buildingEntity.Set<CreateBuildingEvent>();
}

void BaseBuildingView::UpdateState() {
    buildButton.SetInteractable(buildingEntity.Has<CanBePlacedState>());
}

// A card that is not on offer passes false, so `None` goes to the note even if there is no room
// either.
bool BaseBuildingView::TellIfNoRoom(bool offered) const {
    const bool noRoom = offered && !buildingEntity.Has<CanBePlacedState>();
    return refusal.Tell(noRoom ? PurchaseRefusal::NoFreeCells : PurchaseRefusal::None);
}

void BaseBuildingView::UpdateInfo(EntityHandle preset) {
    buildingEntity = preset;
    summary.Fill(preset);
    cellsCountText.text = std::to_string(preset.Get<BuildingCellsInfoComponent>().cellsNumber);
}

void SimpleBuildingView::Show() {
    EntityView::Show();
    const auto& cell = cityBuilderEntity.Get<SimpleBuildingBasicCostComponent>();
    // The price depends on the basic cost kept by the city builder, so `cityBuilderEntity` has to
    // be set before `Show`.
    costText.text = "<sprite=0>" + ToIdleNumber(PriceOf(entity, cell));
    if (const auto* needed = entity.TryGet<CityProgression>()) {
        // The place of the highest set bit, counted from one: a type of 1 gives 1, 2 gives 2 and 4
        // gives 3.
        const auto cityNumber = static_cast<int>(std::bit_width(static_cast<unsigned>(needed->type)));
        lockText.text = Format(LocalizeString(lockString), cityNumber);
    }
    UpdateInfo(entity);
    UpdateState();
}

void SimpleBuildingView::UpdateState() {
    const bool unlocked = entity.Has<ProgressionUnlockedState>();
    buildButton.SetInteractable(entity.Has<CanBuyState>() && entity.Has<CanBePlacedState>());
    // A grey price would say that money is short, when it is room.
    const bool noRoom = TellIfNoRoom(unlocked);
    SetShow(buttonCanvasGroup, unlocked && !noRoom);
    SetShow(progressionCanvasGroup, !unlocked);
    SetAvailable(unlocked);
}

void CollectedBuildingView::Show() {
    EntityView::Show();
    const int parts = entity.Get<AmountIntComponent>().value;
    const int price = entity.Get<CostIntComponent>().value;
    // The cast keeps the fraction: 3 parts of 4 give 0.75, where whole numbers would give 0.
    progressBar.SetFillAmount(static_cast<double>(parts) / price);
    progressText.text = fmt::format("{}/{}", parts, price);
    SetShow(progressCanvasGroup, !entity.Has<MaxUpgradeState>());  // More parts would buy nothing.

    const int level = entity.Get<LevelComponent>().levelIndex;
    SetShow(levelCanvasGroup, level != 0);
    levelText.text = Format(LocalizeString(levelString), level);
    // The card is bound to the item, but the picture, the name and the build event belong to the
    // preset.
    UpdateInfo(PresetOf(entity));
    UpdateState();
}

// A reference alone is not enough: a building that is gone, or not yet built, counts as not
// placed.
bool CollectedBuildingView::IsPlaced() const {
    const auto* building = entity.TryGet<BuildingRefEntityComponent>();
    return building && building->entity.IsValid() && building->entity.Has<BuildedState>();
}

bool CollectedBuildingView::IsUnlocked() const {
    return entity.Has<CollectableUnlockedState>();
}

// A card still short of parts keeps its button on view, disabled, with the text about collecting;
// only a placed building or a lack of room hides it.
void SpecialBuildingView::UpdateState() {
    const bool placed = IsPlaced();
    const bool noRoom = TellIfNoRoom(!placed && IsUnlocked());
    SetShow(buttonCanvasGroup, !placed && !noRoom);
    SetShow(lockCanvasGroup, placed);
    SetAvailable(placed || IsUnlocked());
    buttonText.text = noRoom ? ""
                             : LocalizeString(placed         ? builtString
                                              : IsUnlocked() ? buildString
                                                             : collectPartsString);
    buildButton.SetInteractable(!placed && IsUnlocked() && buildingEntity.Has<CanBePlacedState>());
}

void UniqueBuildingView::Show() {
    CollectedBuildingView::Show();
    descriptionText.text = buildingEntity.Get<DescriptionTextComponent>().Description();
}

void UniqueBuildingView::UpdateState() {
    const bool placed = IsPlaced();
    // A placed building counts as owned even without the unlocked state.
    const bool owned = placed || IsUnlocked();
    SetShow(checkCanvasGroup, placed);
    const bool noRoom = TellIfNoRoom(owned && !placed);
    SetShow(buttonCanvasGroup, owned && !placed && !noRoom);
    SetShow(buildedState, owned);
    SetShow(notCollectedState, !owned);
    SetShow(lockCanvasGroup, !owned);
    SetAvailable(owned);
    // This tests room alone; ownership is settled above by hiding the button's group.
    BaseBuildingView::UpdateState();
}

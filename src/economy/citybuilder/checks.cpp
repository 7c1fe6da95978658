// The rules that the data of the home town must keep.

#include <algorithm>
#include <cmath>

#include "core/catalog.h"
#include "economy/citybuilder/building_object.h"
#include "economy/citybuilder/views.h"
#include "economy/modifiers/components.h"
#include "economy/trading/components.h"
#include "engine/data/assets.h"
#include "engine/scene/scene.h"
#include "entities/preset.h"

namespace {

// Later lines use what an earlier rule demanded, such as `*buff` after the test for a buff, so
// they count on `FailData` not returning. The rule's text is built by the caller even when the
// rule holds.
void Check(const EntityPreset& preset, bool holds, std::string_view rule) {
    if (!holds) preset.FailData(rule);
}

/// The presets with a `Kind` that become entities at the start.
template <class Kind>
PresetList Started(const Assets& assets) {
    PresetList presets = EntitiesPresetsContainer::GetEntityPresetByComponent<Kind>(assets.All<EntityPreset>());
    // Presets that are not made into entities by themselves drop out, so the rules neither bind
    // them nor accept them as a match.
    std::erase_if(presets, [](const EntityPreset* preset) { return !preset->AutoInit(); });
    return presets;
}

// Compares the percentage shown to the player with the one that `BuffLevelUpHandler` will produce.
void CheckBuff(const EntityPreset& buff) {
    const BuffType type = buff.GetComponent<BuffTypeComponent>().type;
    const auto [startValue, multiplicator] = buff.GetComponent<MultiplicativeValueComponent>();
    // The percentage below is worked out for level 1, so another starting level would make the
    // text wrong.
    Check(buff, buff.GetComponent<LevelComponent>().levelIndex == 1, "a building's buff starts at level 1");
    Check(buff, type != BuffType::DecreaseBuildingCosts || !buff.HasComponent<TradingCityTypeIdentifierComponent>(),
          "the price of buildings belongs to no city");
    Check(buff, buff.HasComponent<DescriptionTextComponent>(), "a building's buff needs a description");

    // At level 1 the power is the `multiplicator` itself, so a cost factor of 0.95 is a saving of
    // 0.05, or "5%". For income, 0 plus 0.05 also gives "5%".
    const float share = type == BuffType::IncreaseRegionIncome ? startValue + multiplicator : 1 - multiplicator;
    // Rounding absorbs the float error: 1 - 0.95 is not exactly 0.05. The text must then match to
    // the character, without a sign or decimals.
    const std::string percent = fmt::format("{}%", std::lround(share * 100));
    Check(buff, buff.GetComponent<ValueTextComponent>().value == percent,
          fmt::format("the buff is worth {}, but its ValueTextComponent says otherwise", percent));
}

void CheckBuildings(const Assets& assets, const Scene& /*scene*/) {
    const PresetList items = Started<CollectableItemComponent>(assets);
    for (const EntityPreset* building : Started<BuildingComponent>(assets)) {
        const std::string& tag = building->GetComponent<BuildingTagComponent>().value;
        const auto [cellsNumber, footprint] = building->GetComponent<BuildingCellsInfoComponent>();
        const BuildingCategory category = building->GetComponent<BuildingComponent>().buildingCategory;
        const EntityPreset* buff = building->GetComponent<BuildingBuffComponent>().buffPreset;
        Check(*building, cellsNumber == FootprintSize(footprint), "cellsNumber must be the size of the footprint");
        Check(*building,
              buff && building->GetComponent<BuildingTemplateComponent>().viewTemplate &&
                  building->HasComponents<NameComponent, IconComponent>(),
              "a building needs a buff, a template, a name and an icon");
        CheckBuff(*buff);

        // The item is looked up by the building's tag, the same match by which the game later
        // links the two.
        const bool hasItem = EntitiesPresetsContainer::GetPresetByComponent({CollectableBuildingComponent{tag}}, items);
        // Compares two truths, so it fails both ways: a simple building with an item, and a
        // special one without.
        Check(*building, hasItem == (category != BuildingCategory::Simple),
              "special and unique buildings, and only those, have a collection item");
        const BuildingObject* data = building->GetComponent<BuildingDataComponent>().buildingData;
        // Other categories may leave the building data empty, or give it another tag.
        Check(*building, category != BuildingCategory::Unique || (data && data->tag == tag),
              "a unique building needs building data with its tag");
    }
}

/// Returns the number of cells.
std::size_t CheckGrid(const ExpansionView& view) {
    const CellViewArray2D& grid = view.CellViews();
    for (const CellView* cell : grid.Cells()) {
        // Looks each cell up by the position it claims. Of two cells that claim one place the
        // lookup can return only one, so the other fails. A `y` at or past `ColomnLength()` is
        // refused even if the lookup finds the cell.
        const IntVector2 position = cell->cellPositionComponent.position;
        if (grid[position] != cell || position.y >= grid.ColomnLength()) {
            cell->object.FailData("a cell's position must be its place in the grid");
        }
    }
    return grid.Cells().size();
}

void CheckTown(const Assets& assets, const Scene& scene) {
    std::size_t cells = 0;
    int count = 0;
    // The order of the views in the scene counts: the third one found must have index 2. `count`
    // is both the expected index and the test for the first expansion.
    for (const ExpansionView* view : scene.Root().GetBehavioursInChildren<ExpansionView>()) {
        const auto* bridge = view->object.GetBehaviour<HybridEntity>();
        if (!bridge || !bridge->entityPreset) view->object.FailData("an expansion needs a preset");
        const EntityPreset& preset = *bridge->entityPreset;
        Check(preset, preset.GetComponent<IndexComponent>().index == count, "expansions stand in the order of index");
        Check(preset, preset.HasComponent<UnlockedState>() == (count == 0), "only the first expansion starts unlocked");
        // Adds up over all expansions, locked ones included, since the price list must last for
        // the whole town.
        cells += CheckGrid(*view);
        ++count;
    }

    const PresetList buildings = Started<BuildingComponent>(assets);
    for (const EntityPreset* builder : Started<CityBuilderComponent>(assets)) {
        // The comparison is strict: a town of 40 cells needs at least 41 entries, which leaves one
        // for every count from 0 to 40.
        Check(*builder, builder->GetComponent<CityBuilderDataComponent>().buildingCosts.size() > cells,
              fmt::format("buildingCosts must have more entries than the town's {} cells", cells));
        Check(*builder, builder->GetComponent<SimpleBuildingBasicCostComponent>().CurrentValue == 0,
              "the price must start at 0, or imported buildings would be charged");
        for (const std::string& tag : builder->GetComponent<SimpleBuildingsListComponent>().values) {
            // Only buildings that become entities at the start count, so a tag found on any other
            // preset still fails.
            Check(*builder, EntitiesPresetsContainer::GetPresetByComponent({BuildingTagComponent{tag}}, buildings),
                  fmt::format("no building has the tag \"{}\"", tag));
        }
    }
}

}  // namespace

void RegisterTownChecks(Catalog& catalog) {
    catalog.AddAsset<BuildingObject>();
    catalog.dataChecks.insert(catalog.dataChecks.end(), {CheckBuildings, CheckTown});
}

// Imports the earlier edition's home town: the collections of parts, the buildings, and the ground under them.

#include <algorithm>
#include <set>

#include "core/catalog.h"
#include "economy/citybuilder/town.h"
#include "economy/citybuilder/views.h"
#include "economy/trading/components.h"
#include "engine/base/integers.h"
#include "engine/engine.h"
#include "entities/preset.h"
#include "persistence/save/import.h"

namespace {

/// Hands each text of a list to `read`, with its place in the list.
void ReadEach(const DataReader& list, const std::function<void(int place, const DataReader&)>& read) {
    for (std::size_t index = 0; index < list.Size(); ++index) {
        const DataReader element = list.Element(index);
        if (element.IsText()) ReadOrSkip(element.Text(), std::bind_front(read, static_cast<int>(index)));
    }
}

class LoadBuildingCollectionInitSystem final : public Importer {
    void Import(const std::string& key, const std::string& text) override {
        if (!KeyMatches(key, "BuildingsSkins", 15)) return;
        ReadOrSkip(text, [this](const DataReader& saved) {
            ReadEach(saved.Member("Item1"), [this](int place, const DataReader& item) {
                ImportItem(place, item.Member("Item2").As<int>(), item.Member("Item3").As<int>());
            });
        });
    }

    void ImportItem(int place, int savedParts, int savedLevel) const {
        if (savedParts <= 0 && savedLevel <= 0) return;
        for (auto [item, parts, former] : items) {
            if (former.index != place) continue;
            auto& level = item.GetOrAdd<LevelComponent>();
            level.levelIndex = std::max(savedLevel, 0);
            if (level.maxLevel > 0) level.levelIndex = std::min(level.levelIndex, level.maxLevel);
            // The parts are spent before the level is looked at, and must not buy one beyond the last.
            if (level.maxLevel > 0 && level.levelIndex == level.maxLevel) item.Set<MaxUpgradeState>();
            parts.value = SaturatingAdd(parts.value, std::max(savedParts, 0));
            item.Set<CollectionPartsChangedEvent>();
            if (savedLevel > 0) item.Set<LevelUpEvent>();
        }
    }

    EntityFilter<With<CollectableItemComponent, CollectableBuildingComponent>, AmountIntComponent,
                 VRKBuildingCollectableIndexComponent>
        items{this};
};

class LoadCityBuilderInitSystem final : public Importer {
    void Import(const std::string& key, const std::string& text) override {
        if (!KeyMatches(key, "CityBuilder", 12)) return;
        ReadOrSkip(text, [this](const DataReader& saved) {
            ReadEach(saved.Member("Item2"), [this](int, const DataReader& building) { ImportBuilding(building); });
        });
    }

    void ImportBuilding(const DataReader& building) {
        const std::string tag = building.Member("Item1").Text();
        ReadOrSkip(building.Member("Item3").Text(), [&](const DataReader& place) {
            // The earlier edition named the column first.
            const IntVector2 cell{place.Member("Item2").As<int>(), place.Member("Item1").As<int>()};
            const std::optional<int> expansion = Locate(cell, place.Member("Item3").Text());
            for (auto [preset, presetTag] : presets) {
                if (expansion && presetTag.value == tag) Place(preset, *expansion, cell);
            }
        });
    }

    /// The expansion that `tags` names, which the player must then have owned; the first when it names none.
    /// Nothing when that has no such cell.
    std::optional<int> Locate(IntVector2 cell, const std::string& tags) {
        int found = 0;
        for (auto [expansion, slots, number, former] : tagged) {
            if (tags.find(former.value) == tags.npos) continue;
            if (!slots.matrix.Contains(cell)) return std::nullopt;
            found = number.index;
            lastOwned = std::max(lastOwned, found);
        }
        return found;
    }

    /// Drops a building whose footprint leaves the ground or covers another's.
    void Place(EntityHandle preset, int expansion, IntVector2 cell) const {
        const EntityHandle building = World().CreateEntity();
        building.Set(preset.Get<BuildingTagComponent>());
        building.Set(EntityRefComponent{preset});
        building.Set(CellPositionComponent{cell});
        building.Set(IndexComponent{expansion});
        if (grounds.Under(building).IsNull() || !grounds.Fits(building)) return building.Destroy();
        grounds.SetCells(building, SlotMatrix::covered);
        CreateBuildingView(*engine, building);
        // As one that has stood before, it is applied without a charge.
        building.Set<BuildedState>();
        building.Set<BuildingApplyEvent>();
    }

    /// Expansions are bought in order, so those before the last with a building were owned too, though left empty.
    void Finish() override {
        for (auto [progress, level] : progresses) {
            for (int index = level.levelIndex + 1; index <= lastOwned; ++index) UnlockNext(progress, expansions);
            progress.Set<SimpleBuildingBasicCostChangedEvent>();
        }
    }

    EntityFilter<BuildingTagComponent, With<BuildingComponent, BuildingTemplateComponent>> presets{this};
    EntityFilter<With<ExpansionViewComponent>, ExpansionSlotMatrixComponent, IndexComponent, VRKExpansionTagComponent>
        tagged{this};
    EntityFilter<ExpansionComponent, LevelComponent, With<SlotsAmountComponent>> progresses{this};
    Expansions expansions{this};
    Grounds grounds{this};
    Injected<Engine> engine{this};
    int lastOwned = -1;
};

/// Tags are matched as parts of a text, so one inside another would claim that one's buildings.
void CheckFormerNames(const Assets& assets, const Scene& /*scene*/) {
    std::set<int> indexes;
    std::vector<std::string> tags;
    for (const EntityPreset* preset : assets.All<EntityPreset>()) {
        if (preset->HasComponent<VRKBuildingCollectableIndexComponent>() &&
            !indexes.insert(preset->GetComponent<VRKBuildingCollectableIndexComponent>().index).second) {
            preset->FailData("another collection item has the same index in the earlier edition");
        }
        if (!preset->HasComponent<VRKExpansionTagComponent>()) continue;
        const std::string tag = preset->GetComponent<VRKExpansionTagComponent>().value;
        for (const std::string& other : tags) {
            if (tag.find(other) == tag.npos && other.find(tag) == other.npos) continue;
            preset->FailData(fmt::format("of the tags \"{}\" and \"{}\", one is a part of the other", tag, other));
        }
        tags.push_back(tag);
    }
}

}  // namespace

void RegisterImportOfTown(Catalog& catalog) {
    catalog.dataChecks.push_back(CheckFormerNames);
    SystemRegistry& systems = catalog.systems;
    constexpr auto group = SaveLoadAdapterSystemGroupType::VRK_Old;
    systems.Add<LoadBuildingCollectionInitSystem>(group).UpdateAfter("VRKOldLoadAdapterInitSystem");
    systems.Add<LoadCityBuilderInitSystem>(group).UpdateAfter("VRKOldLoadAdapterInitSystem");
}

#pragma once

#include "economy/citybuilder/components.h"
#include "engine/data/asset.h"

/// A building as other features present it, such as a landmark that is the goal of a trip.
class BuildingObject final : public DataAsset {
    FIELDS(BuildingObject, DataAsset, buildingCategory, tag, title, icon, view, cellsCount, cellsFillType,
           tradingCityOpen);

    const std::string& Title() const { return LocalizeString(title); }

    BuildingCategory buildingCategory = BuildingCategory::None;
    std::string tag;
    TextKey title;
    const Sprite* icon = nullptr;
    const SceneTemplate* view = nullptr;
    int cellsCount = 1;
    CellsFillType cellsFillType = CellsFillType::One;
    int tradingCityOpen = 0;
};

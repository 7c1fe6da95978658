#pragma once

// The area grid that expansions replaced. It stays a scene view that a scene may still hold, so that its objects
// load; no system drives it. Its builder mode is what the world labels and the main menu still listen to.

#include <vector>

#include "economy/citybuilder/views.h"

class BuildingObject;
class Sprite;

/// What an area showed before it was bought.
struct AreaInfo {
    const Sprite* icon = nullptr;
    double cost = 0;
};
RECORD(AreaInfo, icon, cost);

/// One area of cells. Its operations were never given any work.
class AreaView final : public Behaviour {
    BEHAVIOUR(AreaView, Behaviour, cellViews, isBuilderMode, isMoveMode);

    void Show() const {}
    void Hide() const {}
    void SetBuilderMode(bool) const {}
    void SetMoveMode(bool) const {}

    const CellViewArray2D& CellViews() const { return cellViews; }
    /// The cells that exist.
    int CellsCount() const { return static_cast<int>(cellViews.Cells().size()); }

    EntityHandle cityBuilderEntity;
    CellViewArray2D cellViews;
    bool isBuilderMode = false;
    bool isMoveMode = false;
};

/// Bound to the city builder's entity.
class AreasView final : public EntityView {
    BEHAVIOUR(AreasView, EntityView, areaViews, builderViewPlace, buildingConfirmViewTemplate, isBuilderMode,
              isMoveMode);

    /// Listens to taps while shown, and does nothing with them.
    void Show() override;
    void Hide() override;

    /// Enters builder mode for a building on a cell.
    void StartBuilder(const BuildingObject* building, CellView& cell);
    /// Moves the binding of the cell in use to `cell`, and raises the builder state.
    void EnableBuilderMode(CellView& cell);
    void DisableBuilderMode();
    /// Shows the buttons that confirm a move while it lasts.
    void SetIsMoveMode(bool moving);
    /// Binds a cell to an entity, which learns where the cell is.
    void SetCellEntity(CellView& cell, EntityHandle cellEntity, int areaIndex, int row, int column) const;
    /// Destroys the entity of the cell in use.
    void Remove() const;
    /// Nothing may stand anywhere: this grid places nothing.
    bool IsAllowPosition(IntVector2) const { return false; }
    std::vector<CellView*> GetOtherCells(IntVector2) const { return {}; }

    std::vector<Ref<AreaView>> areaViews;
    Ref<SceneObject> builderViewPlace;
    const SceneTemplate* buildingConfirmViewTemplate = nullptr;
    bool isBuilderMode = false;
    bool isMoveMode = false;
    const BuildingObject* buildingData = nullptr;
    Ref<SceneObject> buildingConfirmView;
    Ref<CellView> startedCellView;
    Ref<CellView> currentCellView;
};

class AreasComponentWrapper final : public ComponentWrapper<AreasComponent> {
    BEHAVIOUR(AreasComponentWrapper, ComponentWrapper<AreasComponent>);

    int GetAreasCount() const;
    /// The cells that exist in that area, or in the last one for an index past the end.
    int GetCellsCount(int areaIndex) const;
};

#pragma once

// The home town on the map: expansions, their cells, and the buildings that stand on them.

#include <vector>

#include "core/bridge/entity_view.h"
#include "core/bridge/hybrid_entity.h"
#include "economy/citybuilder/components.h"
#include "engine/base/color.h"
#include "engine/tween/tween.h"

class BoxCollider;
class MeshRenderer;

/// Bound to its expansion's entity.
class CellView final : public EntityView {
    BEHAVIOUR(CellView, EntityView, cellPositionComponent, pivot, confirmPivot);

    /// Where a building whose pivot is this cell stands.
    SceneObject& Pivot() const { return *pivot; }
    /// Where the buttons that apply or cancel appear.
    SceneObject& ConfirmPivot() const { return *confirmPivot; }
    void OnClick() const;

    /// Its row and column in the grid.
    CellPositionComponent cellPositionComponent;

private:
    Ref<SceneObject> pivot = &object;
    Ref<SceneObject> confirmPivot = &object;
};

struct CellViewArray {
    std::vector<Ref<CellView>> array;
};
RECORD(CellViewArray, array);

/// An entry may be empty, and so are those that a short row lacks.
struct CellViewArray2D {
    int RowLength() const { return static_cast<int>(rows.size()); }
    int ColomnLength() const { return rows.empty() ? 0 : static_cast<int>(rows[0].array.size()); }
    /// Null where there is no cell.
    CellView* operator[](IntVector2 place) const;
    /// The cells that exist, row by row.
    std::vector<CellView*> Cells() const;

    std::vector<CellViewArray> rows;
};
RECORD(CellViewArray2D, rows);

class BuildingView final : public EntityView {
    BEHAVIOUR(BuildingView, EntityView, touchCollider, marker, model, fitsColor, blockedColor, blockedTint);

    void EnableCollider() const { SetColliders(true); }
    void DisableCollider() const { SetColliders(false); }
    void OnClick() const;

    void GlideTo(Vector3 position);
    /// Shows the footprint of a building that is being moved, in the colour that says whether it may stay.
    void ShowFit(bool fits) const;
    /// Ends the glide and the look of a move.
    void Settle() const;

private:
    void SetColliders(bool enabled) const;

    std::vector<Ref<BoxCollider>> touchCollider;
    Ref<MeshRenderer> marker;
    Ref<MeshRenderer> model;
    Color fitsColor;
    Color blockedColor;
    Color blockedTint = white;
    Tween glide;
};

class ExpansionView final : public Behaviour {
    BEHAVIOUR(ExpansionView, Behaviour, root, buildingsRoot, foliageObject, cellViews);

    /// These two switch the grid of cells, and the next two the wood that covers the ground until it is bought.
    void Show() const { root->SetActive(true); }
    void Hide() const { root->SetActive(false); }
    void Lock() const { foliageObject->SetActive(true); }
    void Unlock() const { foliageObject->SetActive(false); }

    const CellViewArray2D& CellViews() const { return cellViews; }
    /// With every cell free.
    SlotMatrix GetMatrix() const;
    /// Null when there is none. A data check makes sure that a cell's position is its place in the grid.
    CellView* GetCellByPosition(IntVector2 position) const { return cellViews[position]; }
    /// These two throw when there is no such cell.
    Vector3 GetCellPosition(IntVector2 position) const;
    void SetTransformToCell(SceneObject& moved, IntVector2 position) const;
    void SetBuildingParent(SceneObject& building) const { building.SetParent(buildingsRoot.Get()); }

private:
    Ref<SceneObject> root;
    Ref<SceneObject> buildingsRoot;
    Ref<SceneObject> foliageObject;
    CellViewArray2D cellViews;
};

class ExpansionViewWrapper final : public ComponentWrapper<ExpansionViewComponent> {
    BEHAVIOUR(ExpansionViewWrapper, ComponentWrapper<ExpansionViewComponent>);
};

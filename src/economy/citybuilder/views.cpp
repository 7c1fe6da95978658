/*
 * Turns clicks on cells and buildings into events on their entities, and shows how a building's
 * move is going. An expansion's grid of cells yields both the matrix that placement is tested on
 * and the points where buildings stand. During a move, `GlideTo` and `ShowFit` change the
 * building's view, and `Settle` has to follow to undo the marker, tint and height.
 */
#include "economy/citybuilder/views.h"

#include <glm/common.hpp>

#include "core/catalog.h"
#include "core/helpers/data_faults.h"
#include "engine/graphics/drawing.h"
#include "engine/input/picking.h"

void CellView::OnClick() const {
    if (entity.IsValid()) {
        // The cells of an expansion share its entity, so the event has to carry which one was
        // clicked.
        entity.Set(CellSelectedEvent{cellPositionComponent});
        return;
    }
    const auto [x, y] = cellPositionComponent.position;
    ReportDataFault(GetEngine(), fmt::format("[CITY_BUILDER] cell's entity is null. Cell position: {}:{}", x, y));
}

// Checks y against the row's own length, as rows may differ: with rows of 4 and 3 cells, {1, 3}
// gives null.
CellView* CellViewArray2D::operator[](IntVector2 place) const {
    if (place.x < 0 || place.x >= RowLength()) return nullptr;
    const auto& row = rows[place.x].array;
    return place.y >= 0 && place.y < std::ssize(row) ? row[place.y].Get() : nullptr;
}

// Gaps are left out, so an index into the result is not a place in the grid.
std::vector<CellView*> CellViewArray2D::Cells() const {
    std::vector<CellView*> cells;
    for (const CellViewArray& row : rows) {
        for (const Ref<CellView>& cell : row.array) {
            if (cell) cells.push_back(cell.Get());
        }
    }
    return cells;
}

void BuildingView::OnClick() const {
    // The marker of a moving building can be touched too, so that a drag which starts on its roof holds the map still.
    if (entity.IsValid() && !entity.Has<BuildingMoveState>()) entity.Set<BuildingSelectedEvent>();
}

void BuildingView::GlideTo(Vector3 position) {
    // Two running glides would both set the position. The new one starts from wherever the
    // building is now.
    glide.Kill();
    glide = GetEngine().tweens.Start(*this, {.duration = 0.2f, .ease = Ease::OutCirc, .unscaled = true},
                                     [this, from = object.Position(), position](float share) {
                                         // `from` stays fixed for the whole glide, so a share of
                                         // 0.5 is always the midpoint.
                                         object.SetPosition(glm::mix(from, position, share));
                                     });
}

void BuildingView::ShowFit(bool fits) const {
    marker->object.SetActive(true);
    marker->tint = fits ? fitsColor : blockedColor;
    model->tint = fits ? white : blockedTint;
    // Lifts the model to the marker's height; `Settle` puts it back to 0.
    model->object.localPosition.y = marker->object.localPosition.y;
}

void BuildingView::Settle() const {
    glide.Kill();
    marker->object.SetActive(false);
    model->tint = white;
    model->object.localPosition.y = 0;
}

void BuildingView::SetColliders(bool enabled) const {
    for (const Ref<BoxCollider>& collider : touchCollider) collider->SetEnabled(enabled);
}

SlotMatrix ExpansionView::GetMatrix() const {
    // The first row sets the width. Rows of 3 and 2 cells give a 2 by 3 matrix in which (1, 2) is
    // `noCell`, and nothing can be placed there. Cells are pushed with y running fastest, which is
    // the order the matrix indexes by.
    SlotMatrix matrix{cellViews.RowLength(), cellViews.ColomnLength()};
    for (int x = 0; x < matrix.rows; ++x) {
        for (int y = 0; y < matrix.columns; ++y) {
            matrix.cells.push_back(cellViews[{x, y}] ? SlotMatrix::free : SlotMatrix::noCell);
        }
    }
    return matrix;
}

Vector3 ExpansionView::GetCellPosition(IntVector2 position) const {
    const CellView* cell = cellViews[position];
    Require(cell != nullptr, "{} has no cell {}", object.Path(), position.ToString());
    return cell->Pivot().Position();
}

void ExpansionView::SetTransformToCell(SceneObject& moved, IntVector2 position) const {
    moved.SetPosition(GetCellPosition(position));
}

void RegisterTownViews(Catalog& catalog) {
    catalog.AddBehaviour<BuildingView>();
    catalog.AddBehaviour<CellView>();
    catalog.AddBehaviour<ExpansionView>();
    catalog.AddBehaviour<ExpansionViewWrapper>();
}

/*
 * Tracks the grid cell in use while a building is placed or moved, and mirrors that mode as states
 * and an event on the entity the view is bound to. `StartBuilder` and `EnableBuilderMode` pick the
 * cell, `currentCellView` remembers it, and `Remove` acts on the entity bound to it.
 * `DisableBuilderMode` forgets the cell but leaves its binding alone. The wrapper's counts come
 * from the same view, and are 0 without one.
 */
#include "economy/citybuilder/areas.h"

#include "core/catalog.h"
#include "engine/data/scene_loader.h"
#include "engine/engine.h"
#include "entities/components.h"

void AreasView::Show() {
    EntityView::Show();
    // Dropping the old subscription first keeps a second `Show` without a `Hide` from subscribing
    // twice.
    GetEngine().gestures.onSimpleTap.Unsubscribe(*this);
    GetEngine().gestures.onSimpleTap.Subscribe(*this, [](const Gesture&) {});
}

void AreasView::Hide() {
    GetEngine().gestures.onSimpleTap.Unsubscribe(*this);
    EntityView::Hide();
}

void AreasView::StartBuilder(const BuildingObject* building, CellView& cell) {
    buildingData = building;
    startedCellView = &cell;
    EnableBuilderMode(cell);
}

void AreasView::EnableBuilderMode(CellView& cell) {
    // The same cell is left out, because clearing the old cell would then unbind the entity just
    // set.
    if (currentCellView && currentCellView.Get() != &cell) {
        cell.SetEntity(currentCellView->Entity());
        currentCellView->SetEntity({});
    }
    currentCellView = &cell;
    isBuilderMode = true;
    entity.Set<BuilderState>();
    entity.Set<BuilderStateChangedEvent>();
}

void AreasView::DisableBuilderMode() {
    buildingData = nullptr;
    startedCellView = {};
    currentCellView = {};
    isBuilderMode = false;
    isMoveMode = false;
    entity.Remove<BuilderState>();
    entity.Set<BuilderStateChangedEvent>();
}

void AreasView::SetIsMoveMode(bool moving) {
    isMoveMode = moving;
    if (moving) {
        entity.Set<BuildingMoveState>();
        // Created at the first move only; later moves switch the same object on and off.
        if (!buildingConfirmView && buildingConfirmViewTemplate) {
            SceneObject& place = builderViewPlace ? *builderViewPlace : object;
            buildingConfirmView = &GetEngine().loader.Instantiate(*buildingConfirmViewTemplate, &place);
        }
    } else {
        entity.Remove<BuildingMoveState>();
    }
    if (buildingConfirmView) buildingConfirmView->SetActive(moving);
}

void AreasView::SetCellEntity(CellView& cell, EntityHandle cellEntity, int areaIndex, int row, int column) const {
    cell.SetEntity(cellEntity);
    cellEntity.Set(BuildingCellInfoComponent{areaIndex, row, column, {row, column}});
}

void AreasView::Remove() const {
    if (currentCellView && currentCellView->Entity().IsValid()) currentCellView->Entity().Set<DestroyEntityEvent>();
}

int AreasComponentWrapper::GetAreasCount() const {
    return value.areasView ? static_cast<int>(value.areasView->areaViews.size()) : 0;
}

int AreasComponentWrapper::GetCellsCount(int areaIndex) const {
    const int count = GetAreasCount();
    if (count == 0 || areaIndex < 0) return 0;
    // With 3 areas, index 7 reads area 2.
    return value.areasView->areaViews[std::min(areaIndex, count - 1)]->CellsCount();
}

void RegisterAreas(Catalog& catalog) {
    catalog.AddBehaviour<AreaView>();
    catalog.AddBehaviour<AreasView>();
    catalog.AddBehaviour<AreasComponentWrapper>();
}

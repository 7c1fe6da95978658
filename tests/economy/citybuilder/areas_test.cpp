/*
 * Builds a small grid of cell views by hand and drives it through direct calls on the view and its
 * wrapper. The view is tied to one builder entity, and the tests read the states and events on
 * that entity to see what a call did. The builder mode test first binds a cell entity to a cell
 * and then follows that binding as the building moves, is removed and the mode ends.
 */
#include "economy/citybuilder/areas.h"

#include "entities/components.h"
#include "support/test_support.h"

namespace {

/// Two areas: one of three cells with a hole, one of a single cell.
class Areas : public EngineTest {
protected:
    Areas() {
        SceneObject& root = engine.scene.CreateObject("Areas");
        view = &root.AddBehaviour<AreasView>();
        view->SetEntity(builder);
        first = &AddArea(root, 2, 2, {{0, 1}});
        second = &AddArea(root, 1, 1, {});
        view->areaViews = {first, second};
        // A wrapper wakes up only beside an entity of the bridge, which this grid does not need.
        SceneObject& dormant = root.CreateChild("Wrapper");
        dormant.SetActive(false);
        wrapper = &dormant.AddBehaviour<AreasComponentWrapper>();
        wrapper->value.areasView = view;
    }

    AreaView& AddArea(SceneObject& root, int rows, int columns, std::vector<IntVector2> holes) {
        SceneObject& object = root.CreateChild("Area");
        AreaView& area = object.AddBehaviour<AreaView>();
        for (int x = 0; x < rows; ++x) {
            CellViewArray& row = area.cellViews.rows.emplace_back();
            for (int y = 0; y < columns; ++y) {
                const bool hole = std::ranges::find(holes, IntVector2{x, y}) != holes.end();
                // A hole stays in its row as a null entry, so the columns after it keep their
                // index. The first area therefore holds (0, 0), (1, 0) and (1, 1).
                row.array.emplace_back(hole ? nullptr : &object.CreateChild("Cell").AddBehaviour<CellView>());
            }
        }
        return area;
    }

    // Dereferences the entry, so place must not be a hole.
    CellView& CellOf(AreaView& area, IntVector2 place) { return *area.cellViews[place]; }

    // Must stay above builder, whose initialiser uses it. Both are ready before the constructor
    // body hands builder to the view.
    EntityWorld world;
    EntityHandle builder = world.CreateEntity();
    AreasView* view = nullptr;
    AreaView* first = nullptr;
    AreaView* second = nullptr;
    AreasComponentWrapper* wrapper = nullptr;
};

TEST_F(Areas, CountsAreasAndTheCellsThatExist) {
    EXPECT_EQ(wrapper->GetAreasCount(), 2);
    EXPECT_EQ(wrapper->GetCellsCount(0), 3);
    EXPECT_EQ(wrapper->GetCellsCount(1), 1);
    // Index 5 lies past both areas and is expected to give 1, the same as the last area.
    EXPECT_EQ(wrapper->GetCellsCount(5), 1);
}

TEST_F(Areas, BuilderModeMovesTheCellsBindingAndRaisesItsState) {
    const EntityHandle cellEntity = world.CreateEntity();
    view->SetCellEntity(CellOf(*first, {1, 0}), cellEntity, 0, 1, 0);
    EXPECT_EQ(cellEntity.Get<BuildingCellInfoComponent>().position, (IntVector2{1, 0}));

    view->StartBuilder(nullptr, CellOf(*first, {1, 0}));
    EXPECT_TRUE(builder.Has<BuilderState>());
    EXPECT_TRUE(builder.Has<BuilderStateChangedEvent>());
    view->EnableBuilderMode(CellOf(*first, {1, 1}));
    EXPECT_EQ(CellOf(*first, {1, 1}).Entity(), cellEntity);
    EXPECT_FALSE(CellOf(*first, {1, 0}).Entity().IsValid());

    view->SetIsMoveMode(true);
    EXPECT_TRUE(builder.Has<BuildingMoveState>());
    view->Remove();
    EXPECT_TRUE(cellEntity.Has<DestroyEntityEvent>());

    // Taken off by hand, so that the check below passes only if DisableBuilderMode raises the
    // event again.
    builder.Remove<BuilderStateChangedEvent>();
    view->DisableBuilderMode();
    EXPECT_FALSE(builder.Has<BuilderState>());
    EXPECT_TRUE(builder.Has<BuilderStateChangedEvent>());
    EXPECT_FALSE(view->isBuilderMode);
    // Place (0, 0) is a real cell in both areas, so a hole cannot explain the refusal.
    EXPECT_FALSE(view->IsAllowPosition({0, 0}));
}

}  // namespace

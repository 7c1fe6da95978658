/*
 * Tests how a grid divides its area into cells, and when it counts as equal to given data and a
 * place.
 */
#include "author/grid.h"

#include "support/test_support.h"

namespace {

TEST(Grid, LaysCellsOutRowByRow) {
    GridData data{.collomnCount = 3, .rowsCount = 2, .gridHeight = 8, .gridWidth = 6, .gridMode = GridMode::_3D};
    const Grid flat(data, {10, 1, 20});
    // A cell is 6/3 = 2 wide and 8/2 = 4 high. Index 5 is column 2 of row 1, so x = 10 + 4 and z =
    // 20 + 4.
    EXPECT_EQ(flat.GetCellByIndex(5)->Position, Vector3(14, 1, 24));
    EXPECT_EQ(flat.GetCellByIndex(5)->Height, 4);
    EXPECT_FALSE(flat.GetCellByIndex(-1));
    EXPECT_FALSE(flat.GetCellByIndex(6));

    data.gridMode = GridMode::_2D;
    EXPECT_EQ(Grid(data, {10, 1, 20}).GetCellByIndex(4)->Position, Vector3(12, 5, 0));
    EXPECT_FALSE(Grid({}, Vector3(0)).GetCellByIndex(0));
}

TEST(Grid, EqualsOnlyItsOwnDataAtItsOwnPlace) {
    const GridData data{.collomnCount = 1, .rowsCount = 1};
    const Grid grid(data, Vector3(0));
    EXPECT_TRUE(grid.Equals(grid.Data, {0.000001f, 0, 0}));
    EXPECT_FALSE(grid.Equals(grid.Data, {0.0001f, 0, 0}));
    // The values are the same, but `data` is not the grid's own object.
    EXPECT_FALSE(grid.Equals(data, Vector3(0)));
}

}  // namespace

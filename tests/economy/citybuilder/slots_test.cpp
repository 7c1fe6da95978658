/*
 * Checks the search for a free pivot and the writing of a footprint on small matrices, listed row
 * by row, in which 0 marks a free slot.
 */
#include "economy/citybuilder/slots.h"

#include <gtest/gtest.h>

namespace {

using enum CellsFillType;

TEST(Slots, TheFirstRoomIsFoundRowByRow) {
    const struct {
        SlotMatrix matrix;
        CellsFillType footprint;
        IntVector2 pivot;
    } cases[] = {
        {{1, 2, {-1, -1}}, One, noPosition},
        {{1, 2, {0, 0}}, TwoX, noPosition},
        {{2, 1, {0, 0}}, TwoX, {1, 0}},
        {{2, 1, {0, 0}}, TwoY, noPosition},
        {{2, 2, {0, 1, 0, 0}}, TwoY, {1, 0}},
        {{2, 2, {0, 1, 0, 0}}, Four, noPosition},
        {{2, 3, {-1, 0, 0, 0, 0, 0}}, Four, {1, 1}},
        {{1, 1, {0}}, CellsFillType{7}, noPosition},
    };
    for (const auto& test : cases) {
        // The pointer difference is the index of the failing row in the table.
        EXPECT_EQ(GetEmptyPivot(test.matrix, test.footprint), test.pivot) << "case " << &test - cases;
    }
}

TEST(Slots, AFootprintOverTheEdgeWritesOnlyWhatIsInside) {
    SlotMatrix matrix{2, 2, {0, 0, 0, 0}};
    // Four covers the pivot's row and the one before it, and the pivot's column and the one after.
    // From (0, 1) only the pivot itself lies inside, which is index 0 * 2 + 1 = 1.
    SetSlotsValue(matrix, {0, 1}, Four, 1);
    EXPECT_EQ(matrix.cells, (std::vector{0, 1, 0, 0}));
}

}  // namespace

/*
 * Turns a pivot and a footprint into cells, then tests, searches or fills those cells in a matrix.
 * Size, test and writing share one table of offsets, so they agree about every shape.
 * `SetSlotsValue` doesn't ask whether the cells are free, so a caller that cares must ask
 * `CanBePlaced` first.
 */
#include "economy/citybuilder/slots.h"

#include <algorithm>
#include <span>

namespace {

/// From the pivot to each covered cell. Empty for a number that is no footprint.
std::span<const IntVector2> Offsets(CellsFillType footprint) {
    // The order matters: each footprint is an unbroken run of this table, such as entries 1 and 2
    // for `TwoY`. It is static because the spans outlive the call.
    static constexpr IntVector2 square[] = {{-1, 0}, {0, 0}, {0, 1}, {-1, 1}};
    switch (footprint) {
        case CellsFillType::One: return {square + 1, 1};
        case CellsFillType::TwoX: return {square, 2};
        case CellsFillType::TwoY: return {square + 1, 2};
        case CellsFillType::Four: return square;
    }
    return {};
}

IntVector2 Shifted(IntVector2 cell, IntVector2 offset) {
    return {cell.x + offset.x, cell.y + offset.y};
}

}  // namespace

int FootprintSize(CellsFillType footprint) {
    return static_cast<int>(Offsets(footprint).size());
}

bool MathVelmora::CanBePlaced(const SlotMatrix& matrix, IntVector2 pivot, CellsFillType footprint) {
    const auto isFree = [&](IntVector2 offset) {
        const IntVector2 cell = Shifted(pivot, offset);
        return matrix.Contains(cell) && matrix[cell] == SlotMatrix::free;
    };
    // `all_of` holds for an empty range, so without the size test a number that is no footprint
    // would fit everywhere.
    return matrix.Contains(pivot) && FootprintSize(footprint) > 0 && std::ranges::all_of(Offsets(footprint), isFree);
}

// On a free 3 by 3 matrix, `Four` gets (1, 0), since every pivot in row 0 reaches to row -1.
IntVector2 MathVelmora::GetEmptyPivot(const SlotMatrix& matrix, CellsFillType footprint) {
    for (int x = 0; x < matrix.rows; ++x) {
        for (int y = 0; y < matrix.columns; ++y) {
            if (CanBePlaced(matrix, {x, y}, footprint)) return {x, y};
        }
    }
    return noPosition;
}

bool MathVelmora::HasEmptySlots(const SlotMatrix& matrix, CellsFillType footprint) {
    return GetEmptyPivot(matrix, footprint) != noPosition;
}

void MathVelmora::SetSlotsValue(SlotMatrix& matrix, IntVector2 pivot, CellsFillType footprint, int value) {
    for (const IntVector2 offset : Offsets(footprint)) {
        // The index check of `at` is not enough here: a column one past the end would land in the
        // next row.
        if (const IntVector2 cell = Shifted(pivot, offset); matrix.Contains(cell)) matrix[cell] = value;
    }
}

int MathVelmora::CountSlots(const SlotMatrix& matrix, int value) {
    return static_cast<int>(std::ranges::count(matrix.cells, value));
}

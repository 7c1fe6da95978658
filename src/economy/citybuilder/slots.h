#pragma once

// The cells of an expansion, and what fits on them. Nothing here allocates once a matrix exists.

#include <vector>

#include "core/helpers/int_vector2.h"

/// A building's footprint. From its pivot (x, y), `TwoX` reaches to x - 1, `TwoY` to y + 1, and `Four` both ways.
enum class CellsFillType { One, TwoX, TwoY, Four };
ENUM(CellsFillType, One, TwoX, TwoY, Four);

/// Indexed by x, the row, and y, the column.
struct SlotMatrix {
    static constexpr int noCell = -1;
    static constexpr int free = 0;
    static constexpr int covered = 1;

    bool Contains(IntVector2 cell) const { return cell.x >= 0 && cell.x < rows && cell.y >= 0 && cell.y < columns; }
    int& operator[](IntVector2 cell) { return cells.at(cell.x * columns + cell.y); }
    int operator[](IntVector2 cell) const { return cells.at(cell.x * columns + cell.y); }

    int rows = 0;
    int columns = 0;
    std::vector<int> cells;
};
RECORD(SlotMatrix, rows, columns, cells);

inline constexpr IntVector2 noPosition{-1, -1};

/// The number of cells that the footprint covers.
int FootprintSize(CellsFillType footprint);

inline namespace MathVelmora {

/// Whether the footprint at that pivot lies on free cells only.
bool CanBePlaced(const SlotMatrix& matrix, IntVector2 pivot, CellsFillType footprint);
/// The first pivot with room, row by row, or `noPosition`.
IntVector2 GetEmptyPivot(const SlotMatrix& matrix, CellsFillType footprint);
bool HasEmptySlots(const SlotMatrix& matrix, CellsFillType footprint);
/// Writes those cells of the footprint that lie inside the matrix, whatever they hold.
void SetSlotsValue(SlotMatrix& matrix, IntVector2 pivot, CellsFillType footprint, int value);
int CountSlots(const SlotMatrix& matrix, int value);

}  // namespace MathVelmora

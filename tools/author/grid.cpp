/*
 * Works out all cells of a grid once, in the constructor, and afterwards only looks them up. Cell
 * sizes are set in the initializer list, because MakeCell multiplies them by row and column.
 */
#include "author/grid.h"

#include <cmath>

#include "engine/base/errors.h"

namespace {

/// Shares out what the rounding of the quotient has lost.
float CellSize(float length, int cells) {
    const auto count = static_cast<float>(cells);
    const float size = length / count;
    return std::fmod(length, count) == 0 ? size : size + (length - size * count) / count;
}

}  // namespace

Grid::Grid(const GridData& gridData, Vector3 position)
    : Data(gridData),
      CellWidth(CellSize(Data.GridWidth(), Data.CollomnCount())),
      CellHeight(CellSize(Data.GridHeight(), Data.RowsCount())),
      position(position) {
    // A negative count would turn into a huge size in the calls below, so this check has to come
    // first. A count of 0 is allowed and leaves the grid without cells.
    Require(Data.RowsCount() >= 0 && Data.CollomnCount() >= 0, "A grid cannot have fewer than 0 rows or columns");
    colors.assign(Data.RowsCount(), std::vector(Data.CollomnCount(), Data.Color()));
    Cells.resize(Data.RowsCount());
    for (int row = 0; row < Data.RowsCount(); ++row) {
        for (int column = 0; column < Data.CollomnCount(); ++column) Cells[row].push_back(MakeCell(row, column));
    }
}

std::optional<GridCell> Grid::MakeCell(int row, int column) const {
    // Half the offset is added twice: with a width of 2, column 3 gives 3 + 3, so the cell starts
    // 6 from the grid's position.
    const float halfAcross = CellWidth * static_cast<float>(column) * 0.5f;
    const float halfAlong = CellHeight * static_cast<float>(row) * 0.5f;
    const float x = position.x + halfAcross + halfAcross;
    switch (Data.GridMode()) {
        case GridMode::_2D: return GridCell{{x, position.y + halfAlong + halfAlong, 0}, CellWidth, CellHeight};
        case GridMode::_3D: return GridCell{{x, position.y, position.z + halfAlong + halfAlong}, CellWidth, CellHeight};
    }
    return std::nullopt;
}

std::optional<GridCell> Grid::GetCellByIndex(int index) const {
    // With no columns the product is 0 and every index is turned away, so the division below never
    // has a zero divisor. With 4 columns, index 6 is row 1, column 2.
    if (index < 0 || index >= Data.RowsCount() * Data.CollomnCount()) return std::nullopt;
    return Cells[index / Data.CollomnCount()][index % Data.CollomnCount()];
}

bool Grid::Equals(const GridData& data, Vector3 pos) const {
    constexpr float squaredTolerance = 9.9999994e-11f;
    // The tolerance applies to the squared distance, so points less than about 0.00001 apart count
    // as one place.
    return &data == &Data && glm::dot(pos - position, pos - position) < squaredTolerance;
}

#pragma once

#include <optional>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"

/// Upright in the x-y plane, or flat in the x-z plane.
enum class GridMode { _2D, _3D };
ENUM(GridMode, _2D, _3D);

struct GridData {
    int collomnCount = 0;
    int rowsCount = 0;
    float gridHeight = 0;
    float gridWidth = 0;
    ::GridMode gridMode = ::GridMode::_2D;
    ::Color color;

    int CollomnCount() const { return collomnCount; }
    int RowsCount() const { return rowsCount; }
    float GridHeight() const { return gridHeight; }
    float GridWidth() const { return gridWidth; }
    ::GridMode GridMode() const { return gridMode; }
    ::Color Color() const { return color; }
};
RECORD(GridData, collomnCount, rowsCount, gridHeight, gridWidth, gridMode, color);

struct GridCell {
    /// Of its corner.
    Vector3 Position{0};
    float Width = 0;
    float Height = 0;
};

/// Equal cells laid out from a position: columns along x, rows along y or z. An upright grid stands at z = 0.
class Grid {
public:
    Grid(const GridData& gridData, Vector3 position);

    /// Counts row by row. Nothing for an index outside the grid.
    std::optional<GridCell> GetCellByIndex(int index) const;
    /// Whether `data` is this grid's own `Data`, not a copy, and `pos` is where the grid stands.
    bool Equals(const GridData& data, Vector3 pos) const;
    /// A grid has no picture of its own.
    void DrawGizmos() const {}

    const GridData Data;
    const float CellWidth;
    const float CellHeight;
    /// By row, then column. A cell is empty when the mode is not a known one.
    std::vector<std::vector<std::optional<GridCell>>> Cells;
    std::vector<std::vector<Color>> colors;

private:
    std::optional<GridCell> MakeCell(int row, int column) const;

    Vector3 position;
};

#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

/// Nothing, a text, a number or a flag.
using CellValue = std::variant<std::monostate, std::string, double, bool>;

/// One worksheet. Rows and columns count from 1.
class ExcelTable {
public:
    static constexpr int maxRows = 1'048'576;
    static constexpr int maxColumns = 16'384;

    explicit ExcelTable(std::string name) : name(std::move(name)) {}

    /// Both reach to the last cell that has been given a value.
    int RowCount() const { return rowCount; }
    int ColumnCount() const { return columnCount; }

    CellValue GetValue(int row, int column) const;
    /// Throws for a place that no worksheet has.
    void SetValue(int row, int column, CellValue value);
    /// The cells that hold something, by row and column.
    const std::map<std::pair<int, int>, CellValue>& Cells() const { return cells; }

    bool operator==(const ExcelTable&) const = default;

    std::string name;

private:
    std::map<std::pair<int, int>, CellValue> cells;
    int rowCount = 0;
    int columnCount = 0;
};

using Workbook = std::vector<ExcelTable>;

/// Values in .xlsx files; formats and formulas are not kept. Every failure throws, and leaves the file as it was.
namespace ExcelHelper {

/// A formula gives the value that was saved with it, and a date its serial number.
Workbook LoadExcel(const std::filesystem::path& path);
/// Saves and returns a workbook with one empty table, "sheet".
Workbook CreateExcel(const std::filesystem::path& path);
/// Replaces any file at `path`. Numbers keep 16 significant digits.
void SaveExcel(const Workbook& xls, const std::filesystem::path& path);

}  // namespace ExcelHelper

/// `{ "table name": [[first row's cells], ...] }`, with null for an empty cell.
std::string WorkbookToJson(const Workbook& workbook);
/// Throws `DataError`, naming `file`.
Workbook WorkbookFromJson(std::string_view text, std::string_view file);

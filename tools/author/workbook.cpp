/*
 * Keeps worksheets in memory as sparse maps of cells, and turns whole workbooks into JSON and
 * back. Writing fills each gap within a table's row and column counts with null. Reading passes
 * each value through `SetValue`, which stores no nulls and builds the counts anew, so trailing
 * nulls in the JSON do not widen a table.
 */
#include "author/workbook.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/base/errors.h"
#include "engine/reflect/data_reader.h"
#include "engine/reflect/walker.h"

namespace {

std::string CellToJson(const CellValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return ToJson(*text);
    if (const auto* number = std::get_if<double>(&value)) return fmt::format("{}", *number);
    if (const auto* flag = std::get_if<bool>(&value)) return ToJson(*flag);
    return "null";
}

CellValue CellFromJson(const DataReader& cell) {
    if (cell.IsNull()) return {};
    if (cell.IsText()) return cell.Text();
    if (cell.IsNumber()) return cell.As<double>();
    if (!cell.json.is_boolean()) cell.Fail("expected a text, a number, true, false or null");
    return cell.As<bool>();
}

void AppendRows(std::string& json, const ExcelTable& table) {
    // A tiny file can have a cell in the far corner.
    constexpr std::int64_t mostCells = 20'000'000;
    // The product is taken in 64 bits, because a full worksheet of 1,048,576 by 16,384 has about
    // 17 billion places. Empty places count too, since each is printed: with 16,384 columns, 1,220
    // rows pass and 1,221 do not.
    Require(std::int64_t{table.RowCount()} * table.ColumnCount() <= mostCells,
            "\"{}\" is too large to print: {} rows of {} columns", table.name, table.RowCount(), table.ColumnCount());
    for (int row = 1; row <= table.RowCount(); ++row) {
        json += row > 1 ? ",\n        [" : "\n        [";
        for (int column = 1; column <= table.ColumnCount(); ++column) {
            json.append(column > 1 ? ", " : "").append(CellToJson(table.GetValue(row, column)));
        }
        json += ']';
    }
}

}  // namespace

CellValue ExcelTable::GetValue(int row, int column) const {
    const auto cell = cells.find({row, column});
    return cell == cells.end() ? CellValue() : cell->second;
}

void ExcelTable::SetValue(int row, int column, CellValue value) {
    Require(row >= 1 && row <= maxRows && column >= 1 && column <= maxColumns,
            "row {}, column {} lies outside the worksheet \"{}\"", row, column, name);
    // An empty value removes the cell, so `cells` never holds one. The counts do not shrink with
    // it, and they take part when two tables are compared.
    if (std::holds_alternative<std::monostate>(value)) {
        cells.erase({row, column});
        return;
    }
    cells[{row, column}] = std::move(value);
    rowCount = std::max(rowCount, row);
    columnCount = std::max(columnCount, column);
}

std::string WorkbookToJson(const Workbook& workbook) {
    std::string json = "{";
    for (const ExcelTable& table : workbook) {
        // The opening brace alone has length 1, so only the first table goes without a comma.
        json += fmt::format("{}\n    {}: [", json.size() > 1 ? "," : "", ToJson(table.name));
        AppendRows(json, table);
        json += table.RowCount() > 0 ? "\n    ]" : "]";
    }
    return json + "\n}\n";
}

Workbook WorkbookFromJson(std::string_view text, std::string_view file) {
    const Json json = ParseJson(text, file);
    const DataSource source{.file = file};
    Workbook workbook;
    DataReader(json, source).ForEachMember([&workbook](const std::string& name, const DataReader& rows) {
        ExcelTable& table = workbook.emplace_back(name);
        for (int row = 0; std::cmp_less(row, rows.Size()); ++row) {
            const DataReader cells = rows.Element(row);
            for (int column = 0; std::cmp_less(column, cells.Size()); ++column) {
                // JSON elements count from 0 and worksheet places from 1, so element 0 of row 0
                // goes to row 1, column 1.
                table.SetValue(row + 1, column + 1, CellFromJson(cells.Element(column)));
            }
        }
    });
    return workbook;
}

/*
 * Saves workbooks as .xlsx files through libxlsxwriter. `SaveExcel` has the library write a draft,
 * reads the finished draft back, and only then replaces the target, so a failure while writing
 * leaves the old file alone. Names and numbers are checked on the way. The draft is removed at the
 * end, whether or not saving worked.
 */
#include <unistd.h>
#include <xlsxwriter.h>

#include <cmath>
#include <memory>

#include "author/workbook.h"
#include "engine/base/errors.h"
#include "engine/base/files.h"

namespace fs = std::filesystem;

namespace {

/// The library writes straight into a file, so it gets one of its own beside the target.
struct Draft {
    ~Draft() {
        // The overload with an error code is used because a destructor must not throw, least of
        // all while another error is on its way.
        std::error_code ignored;
        fs::remove(path, ignored);
    }

    fs::path path;
};

/// In a workbook, "_x000D_" stands for a character. The library does not guard a text that merely looks like that.
std::string Escaped(std::string_view text) {
    std::string escaped;
    for (; !text.empty(); text.remove_prefix(1)) {
        // Escaping the underscore is enough: "_x000D_" becomes "_x005F_x000D_", which reads back
        // as the original. A zero character becomes "_x0000_", since it would otherwise end the C
        // string given to the library.
        const bool looksEscaped = text.starts_with("_x") && text.size() >= 7 && text[6] == '_';
        if (looksEscaped || text.front() == '\0') {
            escaped += fmt::format("_x{:04X}_", int{text.front()});
        } else {
            escaped += text.front();
        }
    }
    return escaped;
}

lxw_error WriteCell(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, const CellValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        return worksheet_write_string(sheet, row, column, Escaped(*text).c_str(), nullptr);
    }
    if (const auto* flag = std::get_if<bool>(&value))
        return worksheet_write_boolean(sheet, row, column, *flag, nullptr);
    // `ExcelTable` stores no empty values, so what is neither text nor flag is a number here.
    const double number = std::get<double>(value);
    Require(std::isfinite(number), "a workbook cannot hold the number {}", number);
    return worksheet_write_number(sheet, row, column, number, nullptr);
}

void WriteTable(lxw_workbook* book, const ExcelTable& table) {
    Require(!table.name.empty(), "a table has no name");
    const lxw_error nameError = workbook_validate_sheet_name(book, table.name.c_str());
    Require(!nameError, "\"{}\": {}", table.name, lxw_strerror(nameError));
    lxw_worksheet* sheet = workbook_add_worksheet(book, table.name.c_str());
    Require(sheet != nullptr, "cannot add the worksheet \"{}\"", table.name);
    for (const auto& [place, value] : table.Cells()) {
        const auto [row, column] = place;
        // The library counts rows and columns from 0. The last column, 16,383 by that count, fits
        // its narrower column type.
        const lxw_error error = WriteCell(sheet, row - 1, static_cast<lxw_col_t>(column - 1), value);
        Require(!error, "\"{}\", row {}, column {}: {}", table.name, row, column, lxw_strerror(error));
    }
}

void WriteWorkbook(const Workbook& xls, const fs::path& path) {
    Require(!xls.empty(), "a workbook needs at least one table");
    std::unique_ptr<lxw_workbook, decltype(&lxw_workbook_free)> book(workbook_new(path.c_str()), lxw_workbook_free);
    Require(book != nullptr, "cannot start a workbook");
    for (const ExcelTable& table : xls) WriteTable(book.get(), table);
    // `workbook_close` writes the file and frees the workbook even when it fails, so ownership is
    // given up first. On an earlier throw, the pointer frees it without writing.
    const lxw_error error = workbook_close(book.release());
    Require(!error, "{}", lxw_strerror(error));
}

}  // namespace

void ExcelHelper::SaveExcel(const Workbook& xls, const fs::path& path) try {
    const Draft draft{fmt::format("{}.{}.draft", path.string(), getpid())};
    WriteWorkbook(xls, draft.path);
    ReplaceFile(path, ReadFile(draft.path));
} catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("cannot save {}: {}", path.string(), error.what()));
}

Workbook ExcelHelper::CreateExcel(const fs::path& path) {
    // One table is the least that `WriteWorkbook` accepts.
    Workbook workbook{ExcelTable("sheet")};
    SaveExcel(workbook, path);
    return workbook;
}

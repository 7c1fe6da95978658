/*
 * Takes workbooks through JSON, saving and loading in a temporary folder, and compares the results
 * by value. A package zipped by hand covers forms of the format that other writers choose, and the
 * faulty ones check that an error names its cause. The last test checks the folder itself after
 * saves that fail.
 */
#include "author/workbook.h"

#include <zip.h>

#include <cmath>

#include "engine/base/files.h"
#include "support/test_support.h"

namespace {

using namespace ExcelHelper;

class Workbooks : public testing::Test {
protected:
    /// As another program might write it: other part names, prefixes, and an absolute target.
    void WriteForeign(const std::string& rows, const std::string& texts = "") {
        // The zip sources point into these strings without copying them, and libzip reads them
        // only at `zip_close`, so the array must live until then.
        const std::pair<const char*, std::string> parts[] = {
            {"_rels/.rels", R"(<R><Relationship Id="a" Type="x/officeDocument" Target="/book/main.xml"/></R>)"},
            {"book/main.xml", R"(<x:workbook><x:sheets><x:sheet name="Data" r:id="s"/></x:sheets></x:workbook>)"},
            {"book/_rels/main.xml.rels", R"(<R><Relationship Id="s" Type="x/worksheet" Target="../one.xml"/>
                                               <Relationship Id="t" Type="x/sharedStrings" Target="t.xml"/></R>)"},
            {"book/t.xml", "<sst>" + texts + "</sst>"},
            {"one.xml", "<x:worksheet><x:sheetData>" + rows + "</x:sheetData></x:worksheet>"}};
        zip_t* zip = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        for (const auto& [name, text] : parts)
            zip_file_add(zip, name, zip_source_buffer(zip, text.data(), text.size(), 0), 0);
        ASSERT_EQ(zip_close(zip), 0);
    }

    TemporaryFolder folder;
    // Built from `folder`, so it must stay declared after it.
    const std::filesystem::path file = folder.Path() / "book.xlsx";
};

TEST_F(Workbooks, ValuesAndTheOrderOfTablesSurvive) {
    Workbook book = WorkbookFromJson(R"({
        "Цены": [["мука", 2.5, true], [], [null, -1e300, " <a & b> ", "=1+1", " ", "_x0041_", "a\u0000\u0001\nb"]],
        "Empty": [] })",
                                     "test");
    // This cell lies below the rows that the JSON gave, so the table has to grow and the gap has
    // to survive the file.
    book[0].SetValue(4, 28, false);
    SaveExcel(book, file);
    EXPECT_EQ(WorkbookToJson(LoadExcel(file)), WorkbookToJson(book));
    EXPECT_EQ(WorkbookFromJson(WorkbookToJson(book), "test"), book);

    // Creating over the saved book replaces it with a single empty table.
    EXPECT_EQ(CreateExcel(file), Workbook{ExcelTable("sheet")});
    EXPECT_EQ(LoadExcel(file), Workbook{ExcelTable("sheet")});
}

TEST_F(Workbooks, ReadsTheFormsThatOtherWritersUse) {
    // Places that are not written are counted on: the first row is number 2, so row 1 comes out
    // empty, and the row after it is 3. B3 leaves a null before it, its formula gives way to the
    // stored 2, and the styled cell without a value vanishes from the end of its row. Of the
    // shared text the two runs are joined and the phonetic "no" is left out.
    WriteForeign(R"(<row r="2"><c t="inlineStr"><is><t>in</t></is></c><c t="s"><v>0</v></c><c s="1"/></row>
                    <row><c r="B3"><f>1+1</f><v>2</v></c><c t="e"><v>#N/A</v></c></row>)",
                 "<si><r><t>two </t></r><r><t>runs</t></r><rPh><t>no</t></rPh></si>");
    EXPECT_EQ(LoadExcel(file), WorkbookFromJson(R"({"Data": [[], ["in", "two runs"], [null, 2, "#N/A"]]})", "test"));
}

TEST_F(Workbooks, BadFilesGetAClearError) {
    EXPECT_FAILS_WITH(LoadExcel(file), "No such file");
    ReplaceFile(file, "just a text");
    EXPECT_FAILS_WITH(LoadExcel(file), "book.xlsx as a workbook: Not a zip archive");

    // A hundred cells that all name one shared text of 1 MiB: a small part that would grow to 100
    // MiB once each cell held its text.
    std::string copies = "<row>";
    for (int cell = 0; cell < 100; ++cell) copies += "<c t='s'><v>0</v></c>";
    // Text 1 is missing because the file has a single shared text, number 0. Row 2147483647 is the
    // largest 32-bit integer, so a plain count would overflow on the row after it.
    const std::pair<std::string, const char*> cases[] = {
        {"<row>", "one.xml: "},
        {"<row><c t='s'><v>1</v></c></row>", "missing text 1"},
        {"<row><c><v>1x</v></c></row>", "not a number"},
        {"<row><c r='ZZZ1'><v>1</v></c></row>", "outside the worksheet"},
        {"<row r='2147483647'/><row/>", "outside the worksheet"},
        {std::string(65 << 20, ' '), "unpacks to more than"},
        {copies + "</row>", "unpacks to more than"}};
    for (const auto& [rows, message] : cases) {
        WriteForeign(rows, "<si><t>" + std::string(1 << 20, 'x') + "</t></si>");
        EXPECT_FAILS_WITH(LoadExcel(file), message);
    }
}

TEST_F(Workbooks, AFailedSaveLeavesTheFileAsItWas) {
    const auto holding = [](CellValue value) {
        ExcelTable table("a");
        table.SetValue(1, 1, std::move(value));
        return Workbook{table};
    };
    ReplaceFile(file, "before");
    // No tables, names that differ only in case, a slash in a name, a number that is none, and a
    // text longer than the 32,767 characters that Excel allows in a cell.
    for (const Workbook& book : {Workbook(),
                                 {ExcelTable("a"), ExcelTable("A")},
                                 {ExcelTable("a/b")},
                                 holding(std::nan("")),
                                 holding(std::string(40'000, 'x'))}) {
        EXPECT_FAILS_WITH(SaveExcel(book, file), "cannot save");
    }
    EXPECT_FAILS_WITH(CreateExcel(folder.Path() / "absent/book.xlsx"), "cannot save");
    EXPECT_EQ(ReadFile(file), "before");
    // The one entry is the old book, so no half-written file stays beside it.
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(folder.Path())), 1);
}

}  // namespace

// A workbook is a zip archive of XML parts, which find each other through lists of relationships.

#include <zip.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <pugixml.hpp>

#include "author/workbook.h"
#include "engine/base/errors.h"
#include "engine/text/unicode.h"

namespace fs = std::filesystem;

namespace {

/// For all parts together, and for the copies of shared texts.
constexpr std::size_t mostMebibytes = 64;

// Opens a zip file for reading and hands out its parts as XML. One running total covers all that
// is unpacked, so a load must go through a single `Archive` for the limit to hold.
class Archive {
public:
    explicit Archive(const fs::path& path) {
        int code = 0;
        zip.reset(zip_open(path.c_str(), ZIP_RDONLY, &code));
        if (zip) return;
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        // The message belongs to `error`, so it is copied before `zip_error_fini` releases it.
        const std::string reason = zip_error_strerror(&error);
        zip_error_fini(&error);
        Fail("{}", reason);
    }

    pugi::xml_document ReadXml(const fs::path& part) {
        const std::string text = Read(part);
        pugi::xml_document document;
        // By default pugixml drops text that is only blanks. The extra flag keeps it where it is
        // the sole content of an element, so a cell text of one space survives while indentation
        // does not.
        const pugi::xml_parse_result parsed =
            document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
        Require(parsed, "{}: {}", part.string(), parsed.description());
        return document;
    }

    // The total may reach 67,108,864 bytes and no more. Both unpacked blocks and copies of shared
    // texts are charged here.
    void Spend(std::size_t bytes) {
        spent += bytes;
        Require(spent <= mostMebibytes << 20, "it unpacks to more than {} MiB", mostMebibytes);
    }

private:
    // Counts what really comes out: the sizes that an archive states may be false.
    std::string Read(const fs::path& part) {
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen(zip.get(), part.c_str(), ZIP_FL_NOCASE),
                                                                      zip_fclose);
        Require(file != nullptr, "{}: {}", part.string(), zip_strerror(zip.get()));
        std::string text;
        char block[16384];
        // Zero ends the part, while a negative count is an error and still enters the loop. Each
        // block is charged before it is appended, so the text cannot outgrow the limit.
        while (const zip_int64_t count = zip_fread(file.get(), block, sizeof block)) {
            if (count < 0) Fail("{}: {}", part.string(), zip_file_strerror(file.get()));
            Spend(count);
            text.append(block, count);
        }
        return text;
    }

    // `zip_discard` closes the archive without writing anything back.
    std::unique_ptr<zip_t, decltype(&zip_discard)> zip{nullptr, zip_discard};
    std::size_t spent = 0;
};

/// Writers are free to choose namespace prefixes.
std::string_view LocalName(std::string_view name) {
    return name.substr(name.find(':') + 1);
}

std::vector<pugi::xml_node> Children(pugi::xml_node parent, std::string_view name) {
    std::vector<pugi::xml_node> children;
    for (const pugi::xml_node child : parent) {
        if (LocalName(child.name()) == name) children.push_back(child);
    }
    return children;
}

// Without a match this gives pugixml's null node, which has no children and an empty text, so
// calls can be chained without a check. `Attribute` likewise gives an empty text.
pugi::xml_node Child(pugi::xml_node parent, std::string_view name) {
    return parent.find_child([name](pugi::xml_node child) { return LocalName(child.name()) == name; });
}

std::string_view Attribute(pugi::xml_node node, std::string_view name) {
    return node.find_attribute([name](pugi::xml_attribute own) { return LocalName(own.name()) == name; }).value();
}

/// The other parts that one part refers to.
struct Relationships {
    Relationships(Archive& archive, const fs::path& part) {
        const fs::path folder = part.parent_path();
        // The list for "xl/workbook.xml" is "xl/_rels/workbook.xml.rels". An empty `part` gives
        // "_rels/.rels", the list of the whole archive.
        const pugi::xml_document list = archive.ReadXml(folder / "_rels" / (part.filename().string() + ".rels"));
        for (const pugi::xml_node link : Children(list.document_element(), "Relationship")) {
            // From "xl/workbook.xml", both "worksheets/sheet1.xml" and "/xl/worksheets/sheet1.xml"
            // become "xl/worksheets/sheet1.xml": an absolute target replaces the folder, and then
            // loses its leading slash.
            const fs::path target = (folder / Attribute(link, "Target")).lexically_normal().relative_path();
            byId.emplace(Attribute(link, "Id"), target);
            // The kind is what follows the last slash of the type. `emplace` keeps the first part
            // of a kind, so worksheets, which share one, have to be found by id.
            byKind.emplace(fs::path(Attribute(link, "Type")).filename(), target);
        }
    }

    std::map<std::string, fs::path> byId;
    std::map<std::string, fs::path> byKind;
};

// The whole text must be the number: "12 " and "1x" fail, as do an empty text, a value out of
// range, and the "inf" and "nan" that `from_chars` accepts.
template <class Number>
Number ParseNumber(std::string_view text) {
    Number number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    Require(error == std::errc() && end == text.end() && std::isfinite(number), "\"{}\" is not a number", text);
    return number;
}

/// Turns "_x000D_" into the character that it stands for.
std::string Unescaped(std::string_view text) {
    constexpr std::size_t escapeLength = 7;
    std::string plain;
    while (!text.empty()) {
        std::uint16_t code = 0;
        // All four characters between "_x" and the last "_" must be hex digits. The result is not
        // scanned again: "_x005F_x000D_" gives "_" and then the plain "x000D_", so the text reads
        // "_x000D_".
        const bool isEscape = text.size() >= escapeLength && text.starts_with("_x") && text[6] == '_' &&
                              std::from_chars(&text[2], &text[6], code, 16).ptr == &text[6];
        plain += isEscape ? EncodeUtf8(std::u32string(1, code)) : std::string(1, text.front());
        text.remove_prefix(isEscape ? escapeLength : 1);
    }
    return plain;
}

/// A text is plain, or made of runs in different fonts.
std::string ReadText(pugi::xml_node holder) {
    std::string text = Child(holder, "t").text().get();
    // Only direct children count, so text nested in other elements is left out. The runs are
    // joined before unescaping.
    for (const pugi::xml_node run : Children(holder, "r")) text += Child(run, "t").text().get();
    return Unescaped(text);
}

/// "AB12" is in column 28.
int ColumnOf(std::string_view address) {
    const std::string_view letters = address.substr(0, address.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    // Three letters keep the sum small but reach past the last column: "XFD" is 16,384 and "ZZZ"
    // is 18,278, which `SetValue` then refuses.
    Require(!letters.empty() && letters.size() <= 3, "\"{}\" is not the address of a cell", address);
    int column = 0;
    for (const char letter : letters) column = column * 26 + (letter - 'A' + 1);
    return column;
}

// Follows the relationships from the archive to the main part, and from there to the shared texts
// and each worksheet.
class WorkbookReader {
public:
    explicit WorkbookReader(const fs::path& path) : archive(path) {}

    Workbook Read() {
        // The path is copied because the `Relationships` object ends with this statement. `[]`
        // gives an empty path when the kind is absent.
        const fs::path mainPart = Relationships(archive, "").byKind["officeDocument"];
        Require(!mainPart.empty(), "it holds no document");
        const pugi::xml_document main = archive.ReadXml(mainPart);
        Require(LocalName(main.document_element().name()) == "workbook", "it holds another kind of document");

        Relationships parts(archive, mainPart);
        // Shared texts are optional, but they must be read before the tables, whose cells refer to
        // them by index.
        if (parts.byKind.contains("sharedStrings")) ReadSharedTexts(parts.byKind["sharedStrings"]);
        Workbook workbook;
        for (const pugi::xml_node sheet : Children(Child(main.document_element(), "sheets"), "sheet")) {
            ExcelTable& table = workbook.emplace_back(Unescaped(Attribute(sheet, "name")));
            // The name is matched without its prefix, so "r:id" is found here, while "sheetId" is
            // a different name.
            const auto part = parts.byId.find(std::string(Attribute(sheet, "id")));
            Require(part != parts.byId.end(), "the worksheet \"{}\" is missing", table.name);
            ReadTable(part->second, table);
        }
        return workbook;
    }

private:
    void ReadSharedTexts(const fs::path& part) {
        const pugi::xml_document texts = archive.ReadXml(part);
        for (const pugi::xml_node text : Children(texts.document_element(), "si"))
            sharedTexts.push_back(ReadText(text));
    }

    // A row or a cell that states no place follows the one before it.
    void ReadTable(const fs::path& part, ExcelTable& table) {
        const pugi::xml_document sheet = archive.ReadXml(part);
        int row = 0;
        for (const pugi::xml_node cells : Children(Child(sheet.document_element(), "sheetData"), "row")) {
            row = cells.attribute("r") ? ParseNumber<int>(Attribute(cells, "r")) : row + 1;
            // A row without cells never reaches `SetValue`, so its number is checked here. This
            // also keeps `row + 1` from overflowing.
            Require(row <= ExcelTable::maxRows, "row {} lies outside the worksheet \"{}\"", row, table.name);
            int column = 0;
            for (const pugi::xml_node cell : Children(cells, "c")) {
                // Only the letters of the address are used; the row comes from the enclosing
                // element.
                column = cell.attribute("r") ? ColumnOf(Attribute(cell, "r")) : column + 1;
                table.SetValue(row, column, ReadCell(cell));
            }
        }
    }

    CellValue ReadCell(pugi::xml_node cell) {
        const std::string_view type = Attribute(cell, "t");
        // An inline text lies in "is" and not in "v", so it must be handled before an empty "v" is
        // taken for an empty cell.
        if (type == "inlineStr") return ReadText(Child(cell, "is"));
        const std::string_view value = Child(cell, "v").text().get();
        if (value.empty()) return {};
        if (type.empty() || type == "n") return ParseNumber<double>(value);
        if (type == "b") return value == "1" || value == "true";
        // The remaining types, such as the text result of a formula, are kept as the text that "v"
        // holds.
        if (type != "s") return Unescaped(value);

        const auto index = ParseNumber<std::size_t>(value);
        Require(index < sharedTexts.size(), "a cell refers to the missing text {}", index);
        // Many short cells can refer to one long text, so each copy is charged although the text
        // was unpacked once.
        archive.Spend(sharedTexts[index].size());
        return sharedTexts[index];
    }

    Archive archive;
    std::vector<std::string> sharedTexts;
};

}  // namespace

// The handler also covers opening the archive, so each standard exception leaves with the path in
// front of its reason.
Workbook ExcelHelper::LoadExcel(const fs::path& path) try {
    return WorkbookReader(path).Read();
} catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("cannot load {} as a workbook: {}", path.string(), error.what()));
}

/*
 * Offers the authoring tools as subcommands of one command-line program. The Add functions declare
 * the commands and bind their arguments to one shared Options object; parsing fills it and then
 * runs the callback of the chosen command. The callbacks report failure by throwing, and main
 * turns that into a message on the error stream and exit code 1. Results go to standard output.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/features.h"
#include "author/attributes.h"
#include "author/execution_order_data.h"
#include "author/game_data.h"
#include "author/game_types.h"
#include "author/sounds.h"
#include "author/systems_validator.h"
#include "author/workbook.h"
#include "engine/base/files.h"
#include "platform/local/home.h"

// This program renews the listings, so it must build while they name a type that is gone. It runs no world, and does
// without the one system that they define.
void RegisterAutoInitFilters(Catalog& /*catalog*/) {}

namespace {

using Generators = SystemsGroupsExecutionOrderData;

// The keys are the names accepted on the command line, and being a map it runs its entries in
// alphabetical order: add, filters, list, one-frame, unset.
const std::map<std::string, void (*)(const GeneratorJob&)> generators = {
    {"add", Generators::GenerateAddComponents},
    {"unset", Generators::GenerateUnsetComponents},
    {"one-frame", Generators::GenerateOneFramesComponents},
    {"list", Generators::GenerateListComponents},
    {"filters", Generators::GenerateEcsFilterComponents}};

// Filled by the parser through references, so it has to outlive the parsing. Commands share
// members: source is a text source for one and a JSON file for another, which works because a run
// has a single command.
struct Options {
    std::filesystem::path data;
    GeneratorJob job;
    std::vector<std::string> listings;
    std::string source;
    std::string workbook;

    // The braces build the result directly in the caller's object. That matters because the
    // platform inside GameData hands out the addresses of its own members.
    GameData LoadData() const { return {data.empty() ? FindDataFolder() : data, MakeCatalog()}; }
};

void ValidateSystems() {
    // The catalog alone is enough here; no data folder is looked for or read.
    const Catalog catalog = MakeCatalog();
    Require(SystemsValidator::ValidateSystems(catalog.systems), "the run-after marks form a loop");
    std::cout << "No chain of run-after marks loops.\n";
}

void ValidateData(const Options& options) {
    // Loading is the check. A fault throws out of the constructor, and the line below is not
    // reached.
    const GameData data = options.LoadData();
    std::cout << data.GetAssets().Folder().string() << " is valid.\n";
}

void Generate(Options& options) {
    // The default project root is the folder that holds the data folder.
    if (options.job.root.empty()) options.job.root = FindDataFolder().parent_path();
    for (const auto& [name, generate] : generators) {
        // No names means all listings. If one generator throws, those before it have already done
        // their work and those after it do not run.
        if (options.listings.empty() || std::ranges::count(options.listings, name) > 0) generate(options.job);
    }
}

const StringEntityComponentSelectorAttribute* SelectorOf(const AttributedField& field) {
    return std::get_if<StringEntityComponentSelectorAttribute>(&field.attribute);
}

// Tries three readings of the source in turn: a field with a selector, a component type, then
// CLASS.FIELD. The first that fits wins.
std::vector<std::string> OfferedTexts(const GameData& data, const std::string& source) {
    for (const AttributedField& field : AttributedFields()) {
        // A field of that name whose attribute is of another kind is passed over, and the search
        // goes on.
        if (field.name == source && SelectorOf(field)) return SelectorOf(field)->GetTypes(data.GetAssets());
    }
    if (const ComponentTypeEntry* entry = ComponentTypeRegistry::FindByName(source)) {
        return StringEntityComponentSelectorAttribute(*entry->type).GetTypes(data.GetAssets());
    }
    // "Shop.title" splits into the class "Shop" and the field "title". Without a point the whole
    // text becomes the class name, and the check below rejects it before the field part is cut
    // out.
    const std::size_t point = source.find('.');
    const std::string className = source.substr(0, point);
    const GameTypes types(data.catalog);
    // Component types are in the same list of types, so they have to be ruled out by name: their
    // texts are asked for by the type alone.
    Require(point != source.npos && types.GetTypeByString(className) && !ComponentTypeRegistry::FindByName(className),
            "\"{}\" offers no texts; see `tencities-tools texts --help`", source);
    return StringValueSelectorAttribute(data, className, source.substr(point + 1)).GetTypes();
}

// Built while the commands are being declared, on every run, so it must get by without loaded
// data.
std::string TextSourcesHelp() {
    std::string help =
        "SOURCE is a component type, for its texts in all presets; CLASS.FIELD, for that field of all assets or\n"
        "behaviours of the class; or one of the fields that have a selector:";
    for (const AttributedField& field : AttributedFields()) {
        if (SelectorOf(field)) help.append("\n  ").append(field.name);
    }
    return help;
}

void AddDataCommands(CLI::App& app, Options& options) {
    CLI::App* validate = app.add_subcommand("validate-data", "Read and check the data as the game does");
    validate->callback([&options] { ValidateData(options); });

    CLI::App* texts = app.add_subcommand("texts", "List the texts that a selector offers, one a line");
    texts->footer(TextSourcesHelp())->add_option("SOURCE", options.source)->required();
    texts->callback([&options] {
        // The loaded data need not outlive the call, since the texts come back as strings of their
        // own.
        for (const std::string& text : OfferedTexts(options.LoadData(), options.source)) std::cout << text << '\n';
    });

    for (CLI::App* command : {validate, texts}) {
        command->add_option("--data", options.data, "The data folder; the game's own by default");
    }
}

void AddGenerateCommand(CLI::App& app, Options& options) {
    CLI::App* generate = app.add_subcommand("generate", "Renew the listings in src/app/generated/");
    generate->footer(
        "The types are those that this program was built with. `cmake --build build --target generate` builds it "
        "first.");
    // Unknown names are refused during parsing, so Generate does not have to look for them. The
    // map is passed by address, and its keys are the allowed values.
    generate->add_option("LISTING", options.listings, "All five by default")->check(CLI::IsMember(&generators));
    generate->add_flag("--check", options.job.checkOnly, "Write nothing, and fail when a listing is stale");
    generate->add_option("--root", options.job.root, "The project's folder; the one around this program by default");
    // Options is captured by reference because the callback runs after parsing; a copy made here
    // would hold the defaults.
    generate->callback([&options] { Generate(options); });
}

void AddWorkbookCommands(CLI::App& app, Options& options) {
    CLI::App* load = app.add_subcommand("load-workbook", "Print the values of an .xlsx workbook as JSON");
    load->callback([&options] { std::cout << WorkbookToJson(ExcelHelper::LoadExcel(options.workbook)); });

    CLI::App* save = app.add_subcommand("save-workbook", "Write a JSON file as a workbook, replacing any file there");
    save->add_option("JSON", options.source, "A file such as { \"prices\": [[\"wood\", 2.5], [null, true]] }")
        ->required();
    save->callback([&options] {
        ExcelHelper::SaveExcel(WorkbookFromJson(ReadFile(options.source), options.source), options.workbook);
    });

    CLI::App* create = app.add_subcommand("create-workbook", "Write an empty workbook, replacing any file there");
    create->callback([&options] { ExcelHelper::CreateExcel(options.workbook); });

    // The three commands share one destination. On the command line of save-workbook it follows
    // the JSON file, since positional arguments are filled in the order they were added.
    for (CLI::App* command : {load, save, create}) command->add_option("WORKBOOK", options.workbook)->required();
}

}  // namespace

// The try covers the whole body, so errors from declaring the commands are reported in the same
// way as those from running them.
int main(int argc, char** argv) try {
    Options options;
    CLI::App app("Tools for those who write the code and the data of Ten Cities.");
    app.set_version_flag("--version", TENCITIES_VERSION);
    // Exactly one command must be given; none or two is a parse error.
    app.require_subcommand(1);
    app.add_subcommand("validate-systems", "Look for loops in the systems' run-after marks")->callback(ValidateSystems);

    CLI::App* sounds = app.add_subcommand("sounds", "Synthesise the music and the sound effects as WAV files");
    // Declared outside the callback because the parser writes to it before the callback reads it.
    std::filesystem::path soundFolder;
    sounds->add_option("FOLDER", soundFolder, "Where to write them; the data's sounds/ by default");
    sounds->callback([&soundFolder] {
        for (const auto& file : SynthesizeSounds(soundFolder.empty() ? FindDataFolder() / "sounds" : soundFolder)) {
            std::cout << file.string() << '\n';
        }
    });
    AddDataCommands(app, options);
    AddGenerateCommand(app, options);
    AddWorkbookCommands(app, options);
    // Runs the chosen callback as well. On a parse error, and for help or version, the macro
    // returns from main with the library's exit code. Other exceptions go on to the handler below.
    CLI11_PARSE(app, argc, argv);
    // Output may still be buffered, so a full disk or a closed pipe can show up only at the flush.
    // Checking here makes the run fail instead of ending with cut-off output and code 0.
    Require(std::cout.flush().good(), "cannot write the output");
    return 0;
} catch (const std::exception& error) {
    std::cerr << "tencities-tools: " << error.what() << '\n';
    return 1;
}

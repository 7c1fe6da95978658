// The generators of the listings in src/app/generated/.

#include <algorithm>
#include <sstream>

#include "author/execution_order_data.h"
#include "engine/base/errors.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/text/format.h"
#include "engine/text/unicode.h"

namespace {

using Lines = std::vector<std::string>;

// One generated stretch of a listing. The markers are looked for anywhere in a line, so they may
// stand inside a comment, and the marker lines themselves are kept.
struct Region {
    std::string_view startMarker;
    std::string_view endMarker;
    /// The line of one type: {0} is its name, and {1} the same in camel case.
    std::string_view pattern;
    /// When set, only types with this mark get a line.
    Marks mark = Marks::None;
};

// Lowers the first letter alone: "HomeLevel" becomes "homeLevel". A name of one character stays as
// it is.
std::string ToCamelCase(std::string_view name) {
    std::u32string characters = DecodeUtf8(name);
    if (characters.size() >= 2) characters[0] = ToLowerCase(characters[0]);
    return EncodeUtf8(characters);
}

// Drops line ends and empty lines, so a file with Windows line ends or blank lines comes out
// different from what was read, even when its listings are current.
Lines SplitLines(const std::string& text) {
    Lines lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        if (line.ends_with('\r')) line.pop_back();
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

// Lines come out in the order of the given types, which keeps the result the same from run to run.
void AppendBlock(Lines& lines, const Region& region, std::span<const ComponentTypeEntry> types) {
    for (const ComponentTypeEntry& entry : types) {
        if (region.mark != Marks::None && !entry.type->marks.Has(region.mark)) continue;
        lines.push_back(Format(region.pattern, entry.Name(), ToCamelCase(entry.Name())));
    }
}

/// Replaces what stands between each start marker and its end marker.
Lines Renew(const Lines& lines, const Region& region, const GeneratorJob& job, const std::string& file) {
    Lines renewed;
    bool inRegion = false;
    for (const std::string& line : lines) {
        // Old content is skipped up to the end marker. That line fails this test, is copied below
        // and closes the region, because it does not hold the start marker. From "start, old, end"
        // the result is "start, new lines, end".
        if (inRegion && line.find(region.endMarker) == line.npos) continue;
        renewed.push_back(line);
        inRegion = line.find(region.startMarker) != line.npos;
        if (inRegion) AppendBlock(renewed, region, job.types);
    }
    // Without this check, a missing end marker would cost the file everything after the start
    // marker.
    Require(!inRegion, "{}: no \"{}\" follows \"{}\"", file, region.endMarker, region.startMarker);
    return renewed;
}

// Does the work for all five generators: read, renew in memory, then compare or write. The file is
// replaced at the very end, so a marker error leaves it untouched.
void Generate(const GeneratorJob& job, std::string_view fileName, std::string_view subject,
              std::initializer_list<Region> regions) {
    const std::string file = job.root / "src/app/generated" / fileName;
    const std::string before = ReadFile(file);
    Lines lines = SplitLines(before);
    // Each region works on the result of the one before, so two regions in one file need markers
    // that do not occur in each other's lines.
    for (const Region& region : regions) lines = Renew(lines, region, job, file);
    std::string after;
    for (const std::string& line : lines) after.append(line).append("\n");

    if (job.checkOnly) {
        // The comparison is with the raw text, so a blank line alone makes a file stale.
        return Require(after == before, "{} is stale: run `cmake --build build --target generate`", file);
    }
    // An untouched file is not compiled again.
    if (after != before) ReplaceFile(file, after);
    Log::Info("[ECS_AOT] {} components updated", subject);
}

}  // namespace

void SystemsGroupsExecutionOrderData::GenerateAddComponents(const GeneratorJob& job) {
    Generate(job, "add_components.cpp", "Set",
             {{"AddComponent methods", "End generation", "GetComponents(EntityHandle::Null, {0}());"}});
}

void SystemsGroupsExecutionOrderData::GenerateUnsetComponents(const GeneratorJob& job) {
    Generate(job, "unset_components.cpp", "Unset",
             {{"UnsetComponent methods", "End generation", "UnsetComponents(EntityHandle::Null, {0}());"}});
}

void SystemsGroupsExecutionOrderData::GenerateOneFramesComponents(const GeneratorJob& job) {
    Generate(job, "one_frame_components.cpp", "OneFrame",
             {{"Generated methods", "End generation", "system.RegisterOneFrame<{0}>();"}});
}

// Not vectors: one of every type takes longer to compile than all the listings do now.
void SystemsGroupsExecutionOrderData::GenerateListComponents(const GeneratorJob& job) {
    Generate(job, "list_components.cpp", "List",
             {{"ListComponent method", "End generation", "[[maybe_unused]] std::initializer_list<{0}> {0};"}});
}

void SystemsGroupsExecutionOrderData::GenerateEcsFilterComponents(const GeneratorJob& job) {
    // The first region declares a filter per marked type and the second calls it. Both use the
    // camel-case name, so their patterns and marks must change together.
    Generate(
        job, "ecs_filter_components.cpp", "EcsFilter<>",
        {{"//Generated filters", "//End generation filters", "EntityFilter<{0}> {1}{{this}};", Marks::AutoInitFilter},
         {"//Generated calls", "//End generation calls", "{1}.Empty();", Marks::AutoInitFilter}});
}

#include "persistence/save/records.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/lifecycle/components.h"
#include "engine/base/errors.h"
#include "engine/reflect/data_reader.h"
#include "engine/reflect/walker.h"
#include "entities/registry.h"

namespace {

SaveComponent ReadComponent(const DataReader& reader) {
    try {
        return {reader.Member("typeIndex").As<int>(), reader.Member("value").Text()};
    } catch (const DataError&) {
        return {.typeIndex = -1};
    }
}

std::vector<SaveEntity> ReadEntities(const DataReader& reader) {
    std::vector<SaveEntity> entities(reader.Size());
    for (std::size_t index = 0; index < entities.size(); ++index) {
        const DataReader entity = reader.Element(index);
        if (!entity.Has("components") || !entity.Member("components").IsArray()) continue;
        const DataReader components = entity.Member("components");
        for (std::size_t place = 0; place < components.Size(); ++place) {
            entities[index].components.push_back(ReadComponent(components.Element(place)));
        }
    }
    return entities;
}

}  // namespace

int SaveTypes::GetType(const ComponentType& type) {
    const ComponentTypeEntry* entry = ComponentTypeRegistry::FindByType(type);
    Require(entry != nullptr, "{} cannot be saved: it is not in the list of component types", type.name);
    if (!types) types.emplace();
    std::string name = entry->FullName();
    const auto index = std::ranges::find(*types, name) - types->begin();
    if (index == std::ssize(*types)) types->push_back(std::move(name));
    return static_cast<int>(index);
}

std::string ToSaveText(const SaveSnapshot& save, TimeSpan utcOffset) {
    std::string text = ToJson(save);
    const std::size_t endOfDate = text.find("\",");  // The date is the first member.
    return text.insert(endOfDate, fmt::format("{}{:02}:{:02}", utcOffset.ticks < 0 ? '-' : '+',
                                              std::abs(utcOffset.Hours()), std::abs(utcOffset.Minutes())));
}

bool IsPossiblePlayingTime(double seconds) {
    return seconds >= 0 && seconds <= longestPlayingTime;
}

// Read member by member, because the field walker passes over what is missing: a text that has lost its world would
// read as a sound save of an empty one, and be overwritten.
SaveSnapshot FromSaveText(std::string_view text, std::string* damage) {
    const DataSource source{.file = "save", .isSave = true};
    const Json document = ParseJson(text, source.file);
    const DataReader root(document, source);
    const DataReader game = root.Member("snapshot");

    SaveSnapshot save;
    game.Member("types").Member("types").Read(save.snapshot.types.types);
    save.snapshot.world.entities = ReadEntities(game.Member("world").Member("entities"));
    if (root.Has("date")) root.Member("date").Read(save.date);
    if (root.Has("gameVersion")) root.Member("gameVersion").Read(save.gameVersion);
    if (root.Has("playingTime")) root.Member("playingTime").Read(save.playingTime);
    // The start would pass over a save with a time below zero, even the only one, and one with a time beyond any would
    // win over every other for ever.
    if (!IsPossiblePlayingTime(save.playingTime)) {
        if (damage) *damage = fmt::format("the playing time {} s is not possible", save.playingTime);
        save.playingTime = 0;
    }
    return save;
}

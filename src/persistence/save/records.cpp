#include "persistence/save/records.h"

#include <algorithm>

#include "engine/base/errors.h"
#include "engine/reflect/walker.h"
#include "entities/registry.h"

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

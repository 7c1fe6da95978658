/*
 * Resolves presets along their chain of archetypes and collects the presets of a world. Lookups
 * walk from the preset to its outermost archetype, while changes touch only the preset's own
 * components. One Link checks that the chain ends and that no own type recurs further up, and the
 * other fills the container from its folder lists.
 */
#include "entities/preset.h"

#include "engine/data/assets.h"

ComponentList EntityPreset::Components() const {
    ComponentList all;
    for (const EntityPreset* link = this; link; link = link->archetype) {
        all.insert(all.end(), link->components.begin(), link->components.end());
    }
    return all;
}

const ComponentValue* EntityPreset::GetComponent(const ComponentType& type) const {
    for (const ComponentValue& value : components) {
        if (&value.Type() == &type) return &value;
    }
    // The own value is found first, although the archetype's would win on assignment. Link keeps
    // the two rules from disagreeing by refusing a type that stands on both levels.
    return archetype ? archetype->GetComponent(type) : nullptr;
}

bool EntityPreset::ContainsComponent(const ComponentValue& value) const {
    return std::ranges::any_of(Components(), [&value](const ComponentValue& own) { return Equals(own, value); });
}

void EntityPreset::SetComponentValue(const ComponentValue& value) {
    const auto isSameType = [&value](const ComponentValue& own) { return &own.Type() == &value.Type(); };
    // Other presets may share the archetype, so it is not searched, and a type found only there
    // stays unchanged.
    if (const auto own = std::ranges::find_if(components, isSameType); own != components.end()) *own = value;
}

std::vector<const ComponentType*> EntityPreset::FindAllComponents() const {
    std::vector<const ComponentType*> types;
    for (const ComponentTypeEntry& entry : ComponentTypeRegistry::Entries()) types.push_back(entry.type);
    for (const ComponentValue& value : Components()) {
        // A type marked MultiplyComponent stays on offer even when the chain already has it.
        if (value && !value.Type().marks.Has(Marks::MultiplyComponent)) std::erase(types, &value.Type());
    }
    return types;
}

void EntityPreset::Link(const Assets& /*assets*/) {
    PresetList chain;
    for (const EntityPreset* link = this; link; link = link->archetype) {
        // This loop must come before the check below, as HasComponent follows the archetypes
        // recursively and could go on without end.
        if (std::ranges::find(chain, link) != chain.end()) {
            FailData(fmt::format("the archetypes form a loop through \"{}\"", link->name));
        }
        chain.push_back(link);
    }
    for (const ComponentValue& value : components) {
        if (archetype && archetype->HasComponent(value.Type())) {
            FailData(fmt::format("the archetype \"{}\" also has {}, and its value would win", archetype->name,
                                 value.Type().name));
        }
    }
}

const EntityPreset* EntitiesPresetsContainer::GetPresetByComponent(const ComponentList& values,
                                                                   const PresetList& candidates) {
    for (const EntityPreset* preset : candidates) {
        const auto isContained = [preset](const ComponentValue& value) { return preset->ContainsComponent(value); };
        // With no values to look for, this holds at once and the first candidate is returned.
        if (std::ranges::all_of(values, isContained)) return preset;
    }
    return nullptr;
}

void EntitiesPresetsContainer::Link(const Assets& assets) {
    for (const EntityPreset* preset : assets.All<EntityPreset>()) {
        // The added slash keeps a folder "ui" from taking in files under "ui2/".
        const auto holdsPreset = [preset](const std::string& folder) { return preset->file.starts_with(folder + "/"); };
        // An exclusion beats an inclusion, so a subfolder can be cut out of an included folder.
        if (std::ranges::none_of(includeFolders, holdsPreset) || std::ranges::any_of(excludeFolders, holdsPreset))
            continue;
        presets.push_back(preset);
        if (preset->AutoInit()) autoInitPresets.push_back(preset);
    }
    if (std::ranges::count(autoInitPresets, nullptr) > 0) FailData("autoInitPresets has an empty entry");
}

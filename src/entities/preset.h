#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "engine/data/asset.h"
#include "entities/registry.h"

/// One kind of entity, as an ordered list of component values. The files under presets/ hold them by name:
///
///     "mill": { "archetype": "factory", "autoInit": true, "components": { "IndexComponent": { "index": 2 } } }
///
/// A type may stand only once along a chain of archetypes; loading refuses anything else.
class EntityPreset final : public DataAsset {
    FIELDS(EntityPreset, DataAsset, archetype, autoInit, components);

    /// The own components, then the archetype's. Assigned in this order, the archetype's value of a type wins.
    ComponentList Components() const;
    bool AutoInit() const { return autoInit; }

    /// The first value of that type, or null.
    const ComponentValue* GetComponent(const ComponentType& type) const;
    bool HasComponent(const ComponentType& type) const { return GetComponent(type) != nullptr; }

    /// The first `T`, or a default one when there is none.
    template <IComponent T>
    const T& GetComponent() const {
        static const T absent{};
        const ComponentValue* value = GetComponent(componentType<T>);
        const T* found = value ? value->As<T>() : nullptr;
        return found ? *found : absent;
    }

    template <IComponent T>
    bool HasComponent() const {
        return HasComponent(componentType<T>);
    }

    /// Whether at least two components are of either type.
    template <IComponent T1, IComponent T2>
    bool HasComponents() const {
        const auto isEither = [](const ComponentValue& value) { return value.Is<T1>() || value.Is<T2>(); };
        return std::ranges::count_if(Components(), isEither) >= 2;
    }

    bool ContainsComponent(const ComponentValue& value) const;
    /// Replaces the first own component of the value's type, if there is one.
    void SetComponentValue(const ComponentValue& value);
    /// The types that may still be added, in registry order.
    std::vector<const ComponentType*> FindAllComponents() const;

    void Link(const Assets& assets) override;

    const EntityPreset* archetype = nullptr;
    /// A container that includes the preset's folder makes an entity of it when its world is created.
    bool autoInit = false;
    ComponentList components;
};

using PresetList = std::vector<const EntityPreset*>;

/// The presets of one world. Loading appends those whose files lie in `includeFolders` and not in `excludeFolders` to
/// `presets` and, if they are `autoInit`, to `autoInitPresets`: by file path, then in the order written.
class EntitiesPresetsContainer final : public DataAsset {
    FIELDS(EntitiesPresetsContainer, DataAsset, autoInitPresets, presets, includeFolders, excludeFolders);

    const PresetList& AutoInitPresets() const { return autoInitPresets; }
    const PresetList& GetAllAutoInitEntityPresets() const { return autoInitPresets; }
    const PresetList& Presets() const { return presets; }

    template <IComponent T>
    static PresetList GetEntityPresetByComponent(PresetList candidates) {
        std::erase_if(candidates, [](const EntityPreset* preset) { return !preset->HasComponent<T>(); });
        return candidates;
    }

    template <IComponent T1, IComponent T2>
    static PresetList GetEntityPresetByComponent(PresetList candidates) {
        std::erase_if(candidates, [](const EntityPreset* preset) { return !preset->HasComponents<T1, T2>(); });
        return candidates;
    }

    /// The first candidate that contains all of `values`, or null.
    static const EntityPreset* GetPresetByComponent(const ComponentList& values, const PresetList& candidates);

    template <IComponent MainIdentifier>
    static const EntityPreset* GetPresetByMainIdentifier(const ComponentValue& value, const PresetList& candidates) {
        return GetPresetByComponent({value}, GetEntityPresetByComponent<MainIdentifier>(candidates));
    }

    void Link(const Assets& assets) override;

    PresetList autoInitPresets;
    PresetList presets;
    std::vector<std::string> includeFolders;
    std::vector<std::string> excludeFolders;
};

#pragma once

// Descriptors that tell a data editor how to show a field or a type.

#include <span>
#include <string>
#include <variant>
#include <vector>

#include "entities/preset.h"

class GameData;

/// A pair of numbers edited as a range. Each bound is a number or the name of the member that holds it.
struct MinMaxSliderAttribute {
    MinMaxSliderAttribute(float minValue, float maxValue, bool showFields)
        : MinValue(minValue), MaxValue(maxValue), ShowFields(showFields) {}
    MinMaxSliderAttribute(std::string minMember, float maxValue, bool showFields)
        : MaxValue(maxValue), MinMember(std::move(minMember)), ShowFields(showFields) {}
    MinMaxSliderAttribute(float minValue, std::string maxMember, bool showFields)
        : MinValue(minValue), MaxMember(std::move(maxMember)), ShowFields(showFields) {}
    MinMaxSliderAttribute(std::string minMember, std::string maxMember, bool showFields)
        : MinMember(std::move(minMember)), MaxMember(std::move(maxMember)), ShowFields(showFields) {}
    MinMaxSliderAttribute(std::string minMaxMember, bool showFields)
        : MinMaxMember(std::move(minMaxMember)), ShowFields(showFields) {}

    float MinValue = 0;
    float MaxValue = 0;
    std::string MinMember;
    std::string MaxMember;
    std::string MinMaxMember;
    bool ShowFields = false;
};

/// Shown, but not edited.
struct ReadOnlyAttribute {};
struct SearchFieldAttribute {};
/// A list of component values.
struct ComponentsListAttribute {};
/// The component value of a `ComponentWrapper`.
struct WrappedComponentAttribute {};

struct ListItemSelectorAttribute {
    std::string SetSelectedMethod;
};

/// A component type's entry in the menu of types.
struct CreateComponentMenuAttribute {
    std::string MenuName;
};

/// Goes with `Marks::MultiplyComponent`.
struct MultiplyComponentAttribute {
    bool IsUniqueUsage = false;
};

/// A choice among assets, which the editor fills in.
struct AssetSelectorAttribute {
    AssetSelectorAttribute(const TypeInfo& /*containerType*/, const TypeInfo& /*objectType*/) {}

    const DataAsset* ParentObj = nullptr;
    std::vector<const DataAsset*> Objects;
};

/// A choice among the texts that the presets hold in one component.
struct StringEntityComponentSelectorAttribute {
    explicit StringEntityComponentSelectorAttribute(const ComponentType& valueComponent)
        : ValueComponent(&valueComponent) {}

    /// Every text field and every element of a list of texts, preset by preset. Duplicates stay.
    std::vector<std::string> GetTypes(const Assets& assets) const;
    /// Each preset with the component, once for every text field of it.
    PresetList GetPresets(const Assets& assets) const;
    /// The first text field of the selected preset's component; empty when any of the three is missing.
    std::string GetPresetValue() const;

    const ComponentType* ValueComponent;
    const EntityPreset* SelectedPreset = nullptr;
};

/// A choice among the texts that the loaded objects of a class hold in one field.
struct StringValueSelectorAttribute {
    /// Throws when the field holds something other than text.
    StringValueSelectorAttribute(const GameData& data, std::string objectType, std::string field);

    const std::vector<std::string>& GetTypes() const { return Types; }

    std::string ObjectType;
    std::string Field;
    std::vector<std::string> Types;
};

struct AttributedField {
    /// "Class.field"
    std::string_view name;
    std::variant<MinMaxSliderAttribute, ComponentsListAttribute, WrappedComponentAttribute,
                 StringEntityComponentSelectorAttribute>
        attribute;
};

/// The game's fields that have a descriptor. They are listed here, so that the game does not have to link them.
std::span<const AttributedField> AttributedFields();

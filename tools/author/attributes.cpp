/*
 * Collects the texts that a data editor offers as choices, and lists the game's fields that have a
 * descriptor. The preset selector reads components by reflection through TextsOf and differs
 * between its methods in whether lists of texts count. The other selector gathers its texts once,
 * in its constructor, from the loaded objects of a class. Selectors hold plain pointers to the
 * component type and the selected preset, so both must outlive them.
 */
#include "author/attributes.h"

#include "author/game_data.h"
#include "author/reflection_extensions.h"
#include "economy/citybuilder/components.h"
#include "engine/text/text_key.h"
#include "progression/tutorial/components.h"

namespace {

/// Null unless the value is a text or the key of a phrase.
const std::string* AsText(const TypeInfo& type, const void* value) {
    // Types are compared by address, which relies on TypeOf giving the same object for a type each
    // time. The result points into the value and is not a copy.
    if (&type == &TypeOf<TextKey>()) return &static_cast<const TextKey*>(value)->key;
    return type.kind == TypeKind::String ? static_cast<const std::string*>(value) : nullptr;
}

// Whether the elements of a list count as texts. For a component with the text "a" and the list
// "b", "c", Included gives a, b, c and Skipped gives only a.
enum class Lists { Skipped, Included };

/// In the order of the component's fields. None when the preset lacks the component.
std::vector<std::string> TextsOf(const EntityPreset& preset, const ComponentType& component, Lists lists) {
    std::vector<std::string> texts;
    const ComponentValue* record = preset.GetComponent(component);
    if (!record) return texts;
    const auto take = [&texts](const TypeInfo& type, const void* value) {
        if (const std::string* text = AsText(type, value)) texts.push_back(*text);
    };
    for (const FieldInfo& field : ComponentTypeRegistry::FieldsOf(component).fields) {
        const TypeInfo& type = field.type();
        const void* value = FieldOf(record->Record(), field);
        // Called for every field, since a value that is not text adds nothing. A list as a whole
        // is not text either, so its elements are taken one by one below.
        take(type, value);
        if (type.kind != TypeKind::List || lists == Lists::Skipped) continue;
        // The element type is known only at run time, so size and elements are reached through the
        // functions in the type's description.
        for (std::size_t index = 0; index < type.elements.size(value); ++index) {
            take(type.elements.type(), type.elements.at(value, index));
        }
    }
    return texts;
}

}  // namespace

std::vector<std::string> StringEntityComponentSelectorAttribute::GetTypes(const Assets& assets) const {
    std::vector<std::string> texts;
    for (const EntityPreset* preset : assets.All<EntityPreset>()) {
        std::ranges::move(TextsOf(*preset, *ValueComponent, Lists::Included), std::back_inserter(texts));
    }
    return texts;
}

PresetList StringEntityComponentSelectorAttribute::GetPresets(const Assets& assets) const {
    PresetList presets;
    for (const EntityPreset* preset : assets.All<EntityPreset>()) {
        // Inserts the preset as many times as it has text fields: two fields give two entries, and
        // a missing component gives none.
        presets.insert(presets.end(), TextsOf(*preset, *ValueComponent, Lists::Skipped).size(), preset);
    }
    return presets;
}

std::string StringEntityComponentSelectorAttribute::GetPresetValue() const {
    if (!SelectedPreset) return {};
    const std::vector<std::string> texts = TextsOf(*SelectedPreset, *ValueComponent, Lists::Skipped);
    // The component may be missing or have no text field, and front must not be called on an empty
    // vector.
    return texts.empty() ? std::string() : texts.front();
}

StringValueSelectorAttribute::StringValueSelectorAttribute(const GameData& data, std::string objectType,
                                                           std::string field)
    : ObjectType(std::move(objectType)), Field(std::move(field)) {
    // Uses the member, because the parameter of the same meaning has been moved from.
    for (const auto [type, address] : data.ObjectsOf(ObjectType)) {
        const FieldInfo* info = type->FindField(Field);
        // A phrase key is handled first and gives its key. An object for which neither branch
        // finds a text adds nothing, so positions in Types need not match those of the objects.
        if (info && &info->type() == &TypeOf<TextKey>()) {
            Types.push_back(GetFieldValue<TextKey>(*type, address, Field).key);
        } else if (const auto text = FindFieldValue<std::string>(*type, address, Field)) {
            Types.push_back(*text);
        }
    }
}

// The table is static and built on the first call, so the returned span stays valid afterwards.
// The selectors are copied into it.
std::span<const AttributedField> AttributedFields() {
    static const StringEntityComponentSelectorAttribute itemTags(componentType<TutorialItemTagsComponent>);
    static const StringEntityComponentSelectorAttribute buildingTags(componentType<BuildingTagComponent>);
    static const AttributedField fields[] = {{"BaseTutorialItem.itemTag", itemTags},
                                             {"TutorialActivateItemsComponent.itemTags", itemTags},
                                             {"SimpleBuildingsListComponent.values", buildingTags},
                                             {"CollectableBuildingComponent.value", buildingTags},
                                             {"CameraZoomController._zoom", MinMaxSliderAttribute(0, 50, true)},
                                             {"ComponentWrapper.value", WrappedComponentAttribute()},
                                             {"EntityPreset.components", ComponentsListAttribute()}};
    return fields;
}

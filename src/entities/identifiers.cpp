/*
 * Compares entities with lists, presets, other entities and saved identities by walking component
 * types and picking those whose marks make them identifiers. The wildcard comparisons share
 * HasPartner, while the preset comparisons weigh the hashes of both sides. EntityIdentity keeps
 * its own list of identifier values, so two identities can be compared without going back to their
 * entities.
 */
#include "entities/identifiers.h"

#include "engine/ecs/filter.h"
#include "engine/reflect/walker.h"
#include "entities/preset.h"

namespace {

std::int32_t Hash(const ComponentType& type, const void* record) {
    return HashOf(ComponentTypeRegistry::FieldsOf(type), record);
}

// Presence is tested first, so even a wildcard needs the type on the entity. A wanted value that
// hashes to 0 then accepts any record, and other values must be equal.
bool HasPartner(EntityHandle entity, const ComponentType& type, const void* wanted) {
    if (!entity.Has(type)) return false;
    return Hash(type, wanted) == 0 || ValuesEqual(ComponentTypeRegistry::FieldsOf(type), wanted, entity.Get(type));
}

}  // namespace

bool EntityExtensions::IsEqualIdentifiers(EntityHandle entity, const ComponentList& otherIdentifierComponents) {
    return std::ranges::all_of(otherIdentifierComponents, [entity](const ComponentValue& wanted) {
        // An empty value names no type to look for, so the whole comparison fails.
        if (!wanted) return false;
        const ComponentType& type = wanted.Type();
        if (type.marks.Has(Marks::IdentifierMainComponent)) return entity.Has(type);
        // A listed component without an identifier mark cannot match, even if the entity has an
        // equal one.
        return type.marks.Has(Marks::IdentifierComponent) && HasPartner(entity, type, wanted.Record());
    });
}

bool EntityExtensions::IsEqualStatTypes(EntityHandle entity, EntityHandle otherEntity) {
    return std::ranges::all_of(otherEntity.ComponentTypes(), [=](const ComponentType* type) {
        // Stat identifiers that only `entity` has are not looked at, so swapping the two arguments
        // can change the answer.
        return !type->marks.Has(Marks::IdentifierStatComponent) || HasPartner(entity, *type, otherEntity.Get(*type));
    });
}

bool EntityExtensions::EqualsByMainIdentifier(EntityHandle entity, const EntityPreset& preset) {
    return std::ranges::any_of(entity.ComponentTypes(), [&preset](const ComponentType* type) {
        return type->marks.Has(Marks::IdentifierMainComponent) && preset.HasComponent(*type);
    });
}

bool EntityExtensions::EqualsByAdditionalIdentifier(EntityHandle entity, const EntityPreset& preset) {
    return std::ranges::all_of(entity.ComponentTypes(), [&](const ComponentType* type) {
        if (!type->marks.Has(Marks::IdentifierComponent)) return true;
        // This looks through the archetypes too. A type that the whole chain lacks fails the
        // comparison.
        const ComponentValue* wanted = preset.GetComponent(*type);
        return wanted && Hash(*type, wanted->Record()) == Hash(*type, entity.Get(*type));
    });
}

bool EntityExtensions::EqualsByMainAndAdditionalIdentifiers(EntityHandle entity, const EntityPreset& preset) {
    return EqualsByMainIdentifier(entity, preset) && EqualsByAdditionalIdentifier(entity, preset);
}

EntityHandle EntityExtensions::FindByIdentifiers(EntityWorld& world, const ComponentType& target,
                                                 const ComponentList& identifiers) {
    for (const EntityHandle entity : world.FindOrCreateFilter(target)) {
        if (IsEqualIdentifiers(entity, identifiers)) return entity;
    }
    return EntityHandle::Null;
}

EntityIdentity::EntityIdentity(const ComponentList& components) {
    for (const ComponentValue& value : components) {
        // If several main identifiers are listed, the last one is kept.
        if (value.Type().marks.Has(Marks::IdentifierMainComponent)) main = &value.Type();
        if (value.Type().marks.Has(Marks::IdentifierComponent)) identifiers.push_back(value);
    }
}

bool EntityIdentity::Matches(const EntityIdentity& other) const {
    // Order does not count but number does: A, B matches B, A, while A, A does not match A, B.
    return main && main == other.main && std::ranges::is_permutation(identifiers, other.identifiers, Equals);
}

bool EntityIdentity::MayBePartOf(const EntityIdentity& whole) const {
    // A lost main identifier passes here, so an identity with nothing left may be part of any
    // whole.
    if (main && main != whole.main) return false;
    return std::ranges::all_of(identifiers, [&whole](const ComponentValue& value) {
        return std::ranges::any_of(whole.identifiers,
                                   [&value](const ComponentValue& other) { return Equals(value, other); });
    });
}

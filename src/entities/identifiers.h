#pragma once

// Three ways to ask whether an entity is the one meant. They differ on purpose:
// with wildcards (tutorial, buttons, modifiers), by hash (presets), and exactly (the restore of a save).

#include "engine/ecs/entity.h"

class EntityPreset;

inline namespace EntityExtensions {

/// Whether every listed value has a partner among the entity's identifiers. A listed main identifier needs only its
/// type to be present, and so does a listed value that hashes to 0. An empty list matches every entity.
bool IsEqualIdentifiers(EntityHandle entity, const ComponentList& otherIdentifierComponents);

/// Whether `entity` carries every stat identifier of `otherEntity`, on whose side `None` matches any value.
bool IsEqualStatTypes(EntityHandle entity, EntityHandle otherEntity);

/// Whether the preset has one of the entity's main identifier types.
bool EqualsByMainIdentifier(EntityHandle entity, const EntityPreset& preset);
/// Whether each further identifier of the entity hashes like the preset's. Zero is no wildcard here.
bool EqualsByAdditionalIdentifier(EntityHandle entity, const EntityPreset& preset);
bool EqualsByMainAndAdditionalIdentifiers(EntityHandle entity, const EntityPreset& preset);

/// The first entity with a component of type `target` that `IsEqualIdentifiers` accepts, or the null handle.
EntityHandle FindByIdentifiers(EntityWorld& world, const ComponentType& target, const ComponentList& identifiers);

}  // namespace EntityExtensions

/// What a load recognises an entity by: the type of its main identifier and the exact set of its further identifiers.
class EntityIdentity {
public:
    explicit EntityIdentity(const ComponentList& components);
    explicit EntityIdentity(EntityHandle entity) : EntityIdentity(entity.CopyComponentValues()) {}

    bool HasMainIdentifier() const { return main != nullptr; }
    /// Never true without a main identifier.
    bool Matches(const EntityIdentity& other) const;
    /// Whether an entity that has lost parts of its identity may be `whole`: whatever of it is left agrees with
    /// `whole`, that is the same main identifier if it has one and each identifier equal to one of `whole`.
    bool MayBePartOf(const EntityIdentity& whole) const;

private:
    const ComponentType* main = nullptr;
    ComponentList identifiers;
};

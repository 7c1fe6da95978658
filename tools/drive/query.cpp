/*
 * Picks entities by a text query and fills component values from JSON. FindEntities starts with
 * the whole world and strikes out what fails each term in turn, so the terms combine as "and" and
 * the order stays the world's. Names in the query resolve through ComponentTypeNamed, and fields
 * through WithFields.
 */
#include "drive/query.h"

#include "drive/arguments.h"
#include "engine/base/errors.h"
#include "engine/reflect/data_reader.h"
#include "entities/registry.h"

std::vector<EntityHandle> FindEntities(EntityWorld& world, std::string_view query, const Assets& assets) {
    std::vector<EntityHandle> entities = world.Entities();
    if (query == "*") return entities;
    while (!query.empty()) {
        const std::string_view term = query.substr(0, FindOutsideBraces(query, "+"));
        // Drops the term and its `+`. The last term has no `+`, and the minimum keeps the cut
        // within the text: for `A+B` it removes 2 characters, then 1.
        query.remove_prefix(std::min(term.size() + 1, query.size()));
        const std::size_t brace = std::min(term.find('{'), term.size());
        const ComponentType& type = ComponentTypeNamed(term.substr(0, brace));
        const std::string_view fields = term.substr(brace);
        std::erase_if(entities, [&type](EntityHandle entity) { return !entity.Has(type); });
        if (fields.empty()) continue;
        WithFields(ComponentValue(type), fields, assets);  // A mistake must not pass just because nothing matches.
        std::erase_if(entities, [&](EntityHandle entity) {
            const ComponentValue actual(type, entity.Get(type));
            // The fields are laid over a copy of the actual value, so only those that the query
            // names can make a difference.
            return !Equals(actual, WithFields(actual, fields, assets));
        });
    }
    return entities;
}

const ComponentType& ComponentTypeNamed(std::string_view name) {
    const ComponentTypeEntry* entry = ComponentTypeRegistry::FindByName(name);
    if (!entry) entry = ComponentTypeRegistry::FindByFullName(name);
    Require(entry != nullptr, "unknown component type \"{}\"", name);
    return *entry->type;
}

ComponentValue WithFields(ComponentValue value, std::string_view json, const Assets& assets) {
    ReadJson(json, ComponentTypeRegistry::FieldsOf(value.Type()), value.Record(), {.assets = &assets});
    return value;
}

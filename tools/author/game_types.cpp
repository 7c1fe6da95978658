/*
 * Flattens the component registry and the catalog into one list of types that can be searched by
 * name or by base. The constructor fills the list, and the queries hand out pointers into it,
 * which stay good while the GameTypes object lives and is not changed. AddClass also enters the
 * bases of behaviours and assets, so that a query can name them. The three list queries build on
 * each other, each narrowing the result of the one before.
 */
#include "author/game_types.h"

#include <algorithm>

#include "core/helpers/array_extensions.h"
#include "entities/registry.h"

GameTypes::GameTypes(const Catalog& catalog) {
    for (const ComponentTypeEntry& entry : ComponentTypeRegistry::Entries()) {
        types.push_back(
            {.name = entry.Name(), .bases = {"IComponent"}, .marks = entry.type->marks, .create = [type = entry.type] {
                 return ComponentValue(*type);
             }});
    }
    for (const SystemType& system : catalog.systems.Types()) {
        GameType& type = types.emplace_back(GameType{.name = system.ShortName()});
        if (system.isInit) type.bases.push_back("IInitSystem");
        if (system.isRun) type.bases.push_back("IRunSystem");
        type.create = [create = system.create] { return std::shared_ptr(create()); };
    }
    for (const DataTypes::BehaviourType& behaviour : catalog.behaviours) {
        // A class that came in earlier as the base of another is marked abstract. Being in the
        // catalog itself shows that it is concrete, so the mark is taken off here. Behaviours keep
        // an empty factory.
        AddClass(behaviour.fields(), "Behaviour").isAbstract = false;
    }
    for (const DataTypes::AssetType& asset : catalog.assets) {
        GameType& type = AddClass(asset.fields(), "DataAsset");
        type.isAbstract = false;
        type.create = [create = asset.create] { return std::shared_ptr(create()); };
    }
}

GameType& GameTypes::AddClass(const TypeInfo& fields, std::string_view root) {
    // The reference points into the vector and holds until the next type is added, so callers use
    // it at once.
    if (const auto known = std::ranges::find(types, fields.name, &GameType::name); known != types.end()) return *known;
    GameType type{.name = fields.name, .bases = {root}, .isAbstract = true};
    if (fields.base) {
        // The bases are copied before the list grows again. With root R and a chain A, B, C, where
        // C is the most derived, A gets {R}, B gets {R, A} and C gets {R, A, B}.
        type.bases = AddClass(*fields.base, root).bases;
        type.bases.push_back(fields.base->name);
    }
    return types.emplace_back(std::move(type));
}

const GameType* GameTypes::GetTypeByString(std::string_view name) const {
    const auto type = std::ranges::find(types, name, &GameType::name);
    return type == types.end() ? nullptr : &*type;
}

GameTypeList GameTypes::GetTypesFromAssemblyFromBaseType(std::string_view base) const {
    GameTypeList found;
    for (const GameType& type : types) {
        if (type.name == base || HasElement(type.bases, base)) found.push_back(&type);
    }
    return found;
}

GameTypeList GameTypes::GetTypeFromAssemlyRealizedInterface(std::string_view interface) const {
    GameTypeList found = GetTypesFromAssemblyFromBaseType(interface);
    std::erase_if(found, [](const GameType* type) { return type->isAbstract; });
    return found;
}

GameTypeList GameTypes::GetUniqueTypesFromAssemblyFromBaseType(std::string_view interface,
                                                               const GameTypeList& excluded) const {
    GameTypeList found = GetTypeFromAssemlyRealizedInterface(interface);
    // Types are compared by address, so the excluded ones must come from this same GameTypes
    // object.
    std::erase_if(found, [&excluded](const GameType* type) {
        return HasElement(excluded, type) && !type->marks.Has(Marks::MultiplyComponent);
    });
    return found;
}

ObjectFactory ObjectsCreator::GetInstance(const GameType& type) {
    Require(HasDefaultConstructor(type), "A {} cannot be made on its own", type.name);
    return type.create;
}

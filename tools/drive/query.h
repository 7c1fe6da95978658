#pragma once

#include <string_view>
#include <vector>

#include "engine/ecs/world.h"

class Assets;

/// The entities that match a query, in slot order. A query is `*`, or component types joined by `+`, each with
/// optional field values: `FactoryComponent+TradingCityTypeIdentifierComponent{"type":2}`.
std::vector<EntityHandle> FindEntities(EntityWorld& world, std::string_view query, const Assets& assets);

/// Throws for an unknown name.
const ComponentType& ComponentTypeNamed(std::string_view name);

/// `value` with the fields that `json` names replaced. An unknown field is an error.
ComponentValue WithFields(ComponentValue value, std::string_view json, const Assets& assets);

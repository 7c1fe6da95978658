#pragma once

#include <algorithm>

#include "economy/trading/components.h"
#include "engine/ecs/world.h"

/// In a scene's table of `{type, view}` entries: the first view for the member's city, or null.
template <class Table>
auto* ViewForCity(const Table& table, EntityHandle member) {
    const TradingCityType city = member.Get<TradingCityTypeIdentifierComponent>().type;
    const auto entry = std::ranges::find(table, city, &Table::value_type::type);
    return entry == table.end() ? nullptr : entry->view.Get();
}

/*
 * Keeps one numbered entry for each named value of the enumeration. UpdateInfo decides whether the
 * list is built, mended or left alone, and both changes end in a renumbering. CreateGroups has to
 * put an empty list in place first, since UpdateGroups and UpdateOrders dereference the optional.
 */
#include "author/execution_order_data.h"

#include <algorithm>

int SystemsGroupsExecutionOrderData::GetExecutionOrderByType(SystemsGroupsType type) const {
    const std::vector<SystemGroupData>& groups = SystemsGroupsExecutionOrder();
    const auto group = std::ranges::find(groups, type, &SystemGroupData::type);
    return group == groups.end() ? 0 : group->ExecutionOrder();
}

void SystemsGroupsExecutionOrderData::UpdateInfo() {
    if (!systemsGroupsExecutionOrder) {
        CreateGroups();
        UpdateOrders();
    } else if (systemsGroupsExecutionOrder->size() != TypeOf<SystemsGroupsType>().enumValues.size()) {
        UpdateGroups();
        UpdateOrders();
    }
}

void SystemsGroupsExecutionOrderData::CreateGroups() {
    systemsGroupsExecutionOrder.emplace();
    UpdateGroups();
}

void SystemsGroupsExecutionOrderData::UpdateGroups() {
    std::vector<SystemGroupData>& groups = *systemsGroupsExecutionOrder;
    for (const EnumValue& value : TypeOf<SystemsGroupsType>().enumValues) {
        const auto type = static_cast<SystemsGroupsType>(value.value);
        if (std::ranges::find(groups, type, &SystemGroupData::type) == groups.end()) groups.push_back({type});
    }
    // A value that has left the enumeration has no name. Surviving entries keep their relative
    // order and new ones stand behind them, so the numbers follow the list and not the
    // enumeration.
    std::erase_if(groups, [](const SystemGroupData& group) { return NameOf(group.Type()).empty(); });
}

void SystemsGroupsExecutionOrderData::UpdateOrders() {
    int order = 0;
    for (SystemGroupData& group : *systemsGroupsExecutionOrder) group.SetExecutionOrder(order++);
}

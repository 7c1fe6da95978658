/*
 * Turns the registered system types into ordered groups and creates their systems in a pipeline.
 * Arrange first puts the registry in a given order of names; GetSystemGroups then files the types
 * into the lists of their groups and adjusts each list to its marks. The lists hold pointers into
 * the registry, so it must outlive the groups, and Arrange must not run after they are filled,
 * since its sort moves the types to other places. Instances are created only when a group's Add
 * methods append a list to a pipeline.
 */
#include "core/worlds/system_groups.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "engine/ecs/pipeline.h"

namespace {

void AppendAll(const SystemList& systems, SystemsPipeline& pipeline) {
    for (const SystemType* system : systems) pipeline.Append(system->create(), system->name);
}

std::vector<SystemGroup> CreateSystemGroups(const GroupEnumerations& enumerations) {
    std::vector<SystemGroup> groups;
    for (const TypeInfo* enumeration : enumerations) {
        for (const EnumValue& value : enumeration->enumValues) {
            const SystemGroupKey key{enumeration, value.value};
            // Fails when an enumeration is passed twice or two of its names share a value; find
            // would reach only the first of two equal groups.
            Require(std::ranges::find(groups, key, &SystemGroup::GroupType) == groups.end(),
                    "The group {}::{} stands twice", enumeration->name, value.name);
            groups.emplace_back().GroupType = key;
        }
    }
    return groups;
}

// Types are visited in registry order, so a list starts out in the order set by Arrange. A type
// whose group was not asked for is skipped.
void CreateSystems(std::vector<SystemGroup>& groups, const SystemRegistry& registry) {
    for (const auto isOfKind : {&SystemType::isInit, &SystemType::isRun}) {
        for (const SystemType& system : registry.Types()) {
            const auto group = std::ranges::find(groups, system.GroupType, &SystemGroup::GroupType);
            if (system.*isOfKind && group != groups.end()) group->AddSystem(system);
        }
    }
}

using Position = SystemList::iterator;

/// Starts over whenever `mend` has had to move something. False when the budget of looks runs out.
bool SortByMark(SystemList& systems, std::string_view SystemType::*mark, std::size_t budget,
                bool (*mend)(Position marked, Position target)) {
    // Example: in [B, A], B must run after A, and the budget is 2 * 2 = 4. The first look swaps
    // them to [A, B] and starts over; two more looks find nothing to move, and the result is true.
    for (auto system = systems.begin(); system != systems.end();) {
        // Marks that form a loop keep moving systems and starting over, so the budget is what ends
        // the search.
        if (budget-- == 0) return false;
        // A mark whose target is not in this list finds nothing and is passed over.
        const auto target = std::ranges::find(systems, (*system)->*mark, &SystemType::name);
        system = target != systems.end() && mend(system, target) ? systems.begin() : system + 1;
    }
    return true;
}

// Only the two systems change places: with B after A, [B, C, A] becomes [A, C, B]. A system that
// names itself counts as moved each time, which uses up the budget.
bool SwapIfTooEarly(Position marked, Position target) {
    if (target < marked) return false;
    std::iter_swap(marked, target);
    return true;
}

// Puts the marked system right before its target and shifts those between by one: with B before A,
// [A, C, B] becomes [B, A, C].
bool MoveIfTooLate(Position marked, Position target) {
    if (target > marked) return false;
    std::rotate(target, marked, marked + 1);
    return true;
}

void RequireSorted(bool sorted) {
    Require(sorted, "Detected infinity execute sorting in RUN_TIME");
}

}  // namespace

void SystemRegistry::Arrange(std::span<const std::string_view> order) {
    std::unordered_map<std::string_view, std::size_t> places;
    // A repeated name keeps its first place and leaves no gap: X, Y, X, Z gives 0, 1 and 2.
    for (const std::string_view name : order) places.emplace(name, places.size());
    for (const SystemType& type : types) {
        for (const std::string_view name : {type.name, type.updateAfter, type.updateBefore}) {
            Require(name.empty() || places.contains(name), "{} has no place in the order of systems", name);
        }
    }
    std::unordered_set<std::string_view> registered;
    for (const SystemType& type : types) registered.insert(type.name);
    for (const std::string_view name : order) {
        Require(registered.contains(name), "{} stands in the order of systems, but no such system is registered", name);
    }
    // The checks above ensure that every name has a place, so the lookup cannot add a new entry
    // with place 0.
    std::ranges::sort(types, {}, [&places](const SystemType& type) { return places[type.name]; });
    // Types with the same name share a place, so sorting has made them neighbours.
    if (const auto twin = std::ranges::adjacent_find(types, {}, &SystemType::name); twin != types.end()) {
        Fail("{} is registered twice", twin->name);
    }
}

void SystemGroup::AddSystem(const SystemType& system) {
    // The order of the tests ranks the marks: a run system with both list marks goes to the
    // handler list.
    SystemList& list = system.isInit         ? initSystems
                       : system.isHandler    ? handlerSystems
                       : system.isHandlerRun ? handlerRunSystems
                                             : runSystems;
    list.push_back(&system);
}

void SystemGroup::ProcessSystems() {
    for (SystemList* list : {&initSystems, &runSystems, &handlerRunSystems, &handlerSystems}) {
        EcsSystemsExtensions::SortSystems(*list);
    }
}

void SystemGroup::AddInitSystem(SystemsPipeline& pipeline) const {
    AppendAll(initSystems, pipeline);
}

void SystemGroup::AddRunSystem(SystemsPipeline& pipeline) const {
    AppendAll(runSystems, pipeline);
}

void SystemGroup::AddHandlerRunSystem(SystemsPipeline& pipeline) const {
    AppendAll(handlerRunSystems, pipeline);
}

void SystemGroup::AddHandlerSystem(SystemsPipeline& pipeline) const {
    AppendAll(handlerSystems, pipeline);
}

std::vector<SystemGroup> SystemGroupsCreator::GetSystemGroups(const GroupEnumerations& enumerations,
                                                              const SystemRegistry& registry) {
    std::vector<SystemGroup> groups = CreateSystemGroups(enumerations);
    CreateSystems(groups, registry);
    // Sorting waits until all groups are filled, because a mark is resolved by finding its target
    // in the finished list.
    for (SystemGroup& group : groups) group.ProcessSystems();
    return groups;
}

std::vector<SystemGroup> SystemGroupsCreator::UpdateExecutionOrder(std::vector<SystemGroup> groups) {
    std::unordered_map<const TypeInfo*, std::size_t> places;
    for (const SystemGroup& group : groups) places.emplace(group.GroupType.enumeration, places.size());
    // Example: UI 1, Audio 2, UI 0 becomes UI 0, UI 1, Audio 2, because UI was met first.
    std::ranges::sort(groups, {}, [&places](const SystemGroup& group) {
        return std::pair(places[group.GroupType.enumeration], group.GroupType.value);
    });
    return groups;
}

void EcsSystemsExtensions::SortSystems(SystemList& systems) {
    SortSystemsByExecuteAfter(systems);
    // This sort comes last, so where the two kinds of marks contradict each other, run-before
    // wins.
    SortSystemsByExecuteBefore(systems);
}

void EcsSystemsExtensions::SortSystemsByExecuteAfter(SystemList& systems) {
    RequireSorted(SortByMark(systems, &SystemType::updateAfter, systems.size() * systems.size(), SwapIfTooEarly));
}

void EcsSystemsExtensions::SortSystemsByExecuteBefore(SystemList& systems) {
    RequireSorted(SortByMark(systems, &SystemType::updateBefore, systems.size() * systems.size(), MoveIfTooLate));
}

void EcsSystemsExtensions::SortByExecutionAttribute(SystemList& systems) {
    SortByMark(systems, &SystemType::updateAfter, systems.size(), SwapIfTooEarly);
}

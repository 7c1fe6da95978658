#pragma once

#include <vector>

#include "core/worlds/system_registry.h"

class SystemsPipeline;

using SystemList = std::vector<const SystemType*>;
/// Group enumerations, each given by its `TypeOf`.
using GroupEnumerations = std::vector<const TypeInfo*>;

/// The systems of one group, in its four lists.
struct SystemGroup {
    /// An init system goes to the init list even when it is a run system too.
    void AddSystem(const SystemType& system);
    /// Sorts each list by the systems' marks.
    void ProcessSystems();

    // Each appends a new instance of every system of one list.
    void AddInitSystem(SystemsPipeline& pipeline) const;
    void AddRunSystem(SystemsPipeline& pipeline) const;
    void AddHandlerRunSystem(SystemsPipeline& pipeline) const;
    void AddHandlerSystem(SystemsPipeline& pipeline) const;

    SystemGroupKey GroupType;
    SystemList initSystems;
    SystemList runSystems;
    SystemList handlerRunSystems;
    SystemList handlerSystems;
};

namespace SystemGroupsCreator {

/// A filled and sorted group for each value of the enumerations. A system of both kinds is added twice.
std::vector<SystemGroup> GetSystemGroups(const GroupEnumerations& enumerations, const SystemRegistry& registry);

/// Enumerations in the order of their first group, and within each by value.
std::vector<SystemGroup> UpdateExecutionOrder(std::vector<SystemGroup> groups);

}  // namespace SystemGroupsCreator

namespace EcsSystemsExtensions {

/// Meets the run-after marks, then the run-before marks. Throws when they form a loop.
void SortSystems(SystemList& systems);
void SortSystemsByExecuteAfter(SystemList& systems);
void SortSystemsByExecuteBefore(SystemList& systems);

/// By the run-after marks alone; gives up without an error after as many looks as the list is long.
void SortByExecutionAttribute(SystemList& systems);

}  // namespace EcsSystemsExtensions

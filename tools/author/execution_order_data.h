#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/worlds/groups.h"
#include "engine/data/asset.h"
#include "entities/registry.h"

struct SystemGroupData {
    SystemsGroupsType type = SystemsGroupsType::Default;
    int executionOrder = 0;

    SystemsGroupsType Type() const { return type; }
    int ExecutionOrder() const { return executionOrder; }
    void SetExecutionOrder(int order) { executionOrder = order; }
    bool operator==(const SystemGroupData&) const = default;
};
RECORD(SystemGroupData, type, executionOrder);

/// What a generator works on.
struct GeneratorJob {
    /// The project's root folder.
    std::filesystem::path root;
    /// Writes nothing, and throws when the listing would change.
    bool checkOnly = false;
    std::span<const ComponentTypeEntry> types = ComponentTypeRegistry::Entries();
};

/// An order number for each gameplay group, kept in step with `SystemsGroupsType`. It is a note for authors: the order
/// in which the groups really run is that of the enumeration.
class SystemsGroupsExecutionOrderData final : public DataAsset {
    FIELDS(SystemsGroupsExecutionOrderData, DataAsset, systemsGroupsExecutionOrder);

    // Each generator renews the marked regions of one file in src/app/generated/ and drops the file's empty lines.
    // When it throws, the file is as it was.
    static void GenerateAddComponents(const GeneratorJob& job);
    static void GenerateUnsetComponents(const GeneratorJob& job);
    static void GenerateOneFramesComponents(const GeneratorJob& job);
    static void GenerateListComponents(const GeneratorJob& job);
    static void GenerateEcsFilterComponents(const GeneratorJob& job);

    /// Throws before the first `UpdateInfo`.
    const std::vector<SystemGroupData>& SystemsGroupsExecutionOrder() const {
        return systemsGroupsExecutionOrder.value();
    }
    /// 0 for a group without an entry.
    int GetExecutionOrderByType(SystemsGroupsType type) const;

    /// Makes an absent list, and mends and renumbers one whose length is not that of the enumeration.
    void UpdateInfo();
    void Link(const Assets& /*assets*/) override { UpdateInfo(); }

private:
    void CreateGroups();
    void UpdateGroups();
    void UpdateOrders();

    std::optional<std::vector<SystemGroupData>> systemsGroupsExecutionOrder;
};

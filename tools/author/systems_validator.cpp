/*
 * Finds loops among the run-after marks of the registered systems. The init systems and then the
 * run systems are taken as starting points, and from each the marks are followed by name until one
 * leads nowhere or back into the chain. Each start that meets a loop is logged as one error that
 * shows its chain.
 */
#include "author/systems_validator.h"

#include <algorithm>

#include "author/ecs_logger.h"
#include "core/helpers/array_extensions.h"
#include "core/worlds/system_groups.h"

namespace {

const SystemType* RunsAfter(const SystemType& system, const SystemRegistry& registry) {
    const auto target = std::ranges::find(registry.Types(), system.updateAfter, &SystemType::name);
    return target == registry.Types().end() ? nullptr : &*target;
}

/// The chain of a loop ends with the system at which it closed.
std::pair<bool, SystemList> HasInfinityExecutionOrder(const SystemType& system, const SystemRegistry& registry) {
    SystemList chain{&system};
    // If A runs after B, B after C and C after B, the chain from A is A, B, C, B. It counts as
    // looped although A itself is outside the loop.
    while (const SystemType* next = RunsAfter(*chain.back(), registry)) {
        const bool closes = HasElement(chain, next);
        chain.push_back(next);
        if (closes) return {true, chain};
    }
    return {false, chain};
}

bool SortingValidation(const SystemRegistry& registry, bool SystemType::*isOfKind) {
    bool valid = true;
    for (const SystemType& system : registry.Types()) {
        if (!(system.*isOfKind)) continue;
        const auto [looped, chain] = HasInfinityExecutionOrder(system, registry);
        if (!looped) continue;
        std::string report = "Infinity execution order detected";
        for (const SystemType* link : chain) report += fmt::format("\n{}->", link->ShortName());
        EcsLogger::Log(report, LogType::Error);
        valid = false;
    }
    return valid;
}

}  // namespace

bool SystemsValidator::ValidateSystems(const SystemRegistry& registry) {
    // Both kinds are checked before the results are joined, so a loop among init systems does not
    // hide one among run systems.
    const bool initSystemsAreValid = SortingValidation(registry, &SystemType::isInit);
    const bool runSystemsAreValid = SortingValidation(registry, &SystemType::isRun);
    return initSystemsAreValid && runSystemsAreValid;
}

#pragma once

#include "core/worlds/system_registry.h"

namespace SystemsValidator {

/// Whether no chain of run-after marks loops. Each system whose chain does gets an error in the `EcsLogger`.
bool ValidateSystems(const SystemRegistry& registry);

}  // namespace SystemsValidator

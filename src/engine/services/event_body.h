#pragma once

#include <string>
#include <variant>

#include "engine/base/containers.h"

/// The named values of an analytics event.
using EventBody = Dictionary<std::string, std::variant<int, double, std::string>>;

#pragma once

#include <string>
#include <string_view>

#include "engine/text/text_key.h"

inline namespace LocalizationExtensions {

/// The phrase in the current language. A key without one is logged and gives "Unknown".
const std::string& LocalizeString(std::string_view key);

}  // namespace LocalizationExtensions

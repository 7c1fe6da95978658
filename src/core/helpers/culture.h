#pragma once

#include <string_view>

#include "engine/services/device.h"

/// A language with its usual region.
struct CultureInfo {
    /// As in "en-US".
    std::string_view Name;

    std::string_view TwoLetterISOLanguageName() const { return Name.substr(0, 2); }
};

inline namespace VelmoraExtensions {

/// The culture of the device's language; the English one for a language that is not known.
CultureInfo GetCurrentCultureInfo(const Device& device);

/// The platform's API level. Throws on a platform that has none.
int GetSDKInt(const Device& device);

}  // namespace VelmoraExtensions

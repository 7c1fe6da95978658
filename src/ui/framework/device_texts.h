#pragma once

#include <string>

#include "engine/services/device.h"

inline std::string VersionText(const Device& device) {
    return "v" + device.applicationVersion;
}

/// The support id as it is shown: its end only, or all of a short one.
inline std::string DeviceIdText(const Device& device) {
    constexpr std::size_t hidden = 15;
    const std::string& id = device.uniqueIdentifier;
    return "BRQ" + id.substr(id.size() > hidden ? hidden : 0);
}

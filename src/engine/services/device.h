#pragma once

#include <optional>
#include <string>

#include "engine/reflect/reflect.h"

/// The kind of system that the game runs on. Store links are chosen by it.
enum class RuntimePlatform { Desktop, Android, IPhone };
ENUM(RuntimePlatform, Desktop, Android, IPhone);

/// What the game knows of the installation that it runs in.
struct Device {
    /// Stays the same for one home. Players quote it to support.
    std::string uniqueIdentifier;
    /// A two-letter code.
    std::string language = "en";
    std::string applicationVersion;
    /// Developer keys and the overlay are allowed.
    bool developerMode = false;
    /// Only mobile platforms have one.
    std::optional<int> apiLevel;
    RuntimePlatform platform = RuntimePlatform::Desktop;
};

#pragma once

#include <filesystem>

#include "core/catalog.h"
#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/services/answer_queue.h"
#include "engine/services/device.h"
#include "engine/time/clock.h"

/// An asset or a behaviour, with the field table of its own class.
struct LoadedObject {
    const TypeInfo* type;
    const void* address;
};

/// A data folder, read and checked as the game does it. Nothing in it runs, and no player's files are touched.
class GameData {
public:
    /// Throws `DataError` at the first fault.
    GameData(const std::filesystem::path& folder, Catalog types);

    const Assets& GetAssets() const { return engine.assets; }
    /// The assets, then the behaviours in the scene, that are of that class or of one derived from it.
    std::vector<LoadedObject> ObjectsOf(std::string_view className) const;

    const Catalog catalog;

private:
    struct Platform {
        Platform();

        Services services;
        SimulatedClock clock{DateTime::UnixEpoch()};
        Random random{1};
        Device device;
        AnswerQueue answers;
    } platform;

    Engine engine{platform.services};
};

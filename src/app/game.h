#pragma once

#include <filesystem>

#include "app/features.h"
#include "core/worlds/controllers.h"
#include "engine/engine.h"

/// The whole game, ready for its first frame. Feed frames and notices to `engine`. Destroying it without
/// `engine.Quit()` is what a kill does: nothing more is saved.
class Game {
public:
    /// Reads and checks all data before anything runs, so a `DataError` leaves every save untouched.
    /// `platform` provides the clock, the random source, the store and the outside services, and must outlive the game.
    Game(const Services& platform, const std::filesystem::path& dataFolder, Catalog catalog = MakeCatalog());

    GlobalController& Global() const { return *global; }
    RegionController& Region() const { return *region; }

    /// True until the region world runs and the loading screen has gone.
    bool IsLoading() const;

    const Catalog catalog;
    Engine engine;

private:
    Ref<GlobalController> global;
    Ref<RegionController> region;
};

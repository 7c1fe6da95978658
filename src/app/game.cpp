/*
 * Builds the game in strict order: system list, data, checks on that data, and only then
 * activation.
 */
#include "app/game.h"

#include "ui/screens/loading_screen.h"

Game::Game(const Services& platform, const std::filesystem::path& dataFolder, Catalog features)
    : catalog(std::move(features)), engine(platform) {
    engine.services.Provide(&catalog.systems);
    engine.Load(dataFolder, catalog);
    for (const Catalog::DataCheck check : catalog.dataChecks) check(engine.assets, engine.scene);
    global = engine.scene.FindBehaviour<GlobalController>();
    region = engine.scene.FindBehaviour<RegionController>();
    engine.scene.Activate();
}

bool Game::IsLoading() const {
    // The region goes first: until its systems run, the loading screen is not looked up.
    return !region->SystemsAreRunning() || IsVisible(global->uiSystem->GetEntityView<LoadingScreen>().object);
}

#include "app/game.h"

#include "core/components.h"
#include "core/handover/components.h"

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
    if (!region->SystemsAreRunning()) return true;
    return EntityFilter<LoadingDescriptionsComponent, TimerComponent>(*global->World()).Any();
}

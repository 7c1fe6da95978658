/*
 * Loads a data folder into an engine, runs the catalog's checks on it and finds loaded objects by
 * class name. The platform member is declared before the engine, so its services are filled in
 * before the engine is built on them. ObjectsOf goes through the assets and then the scene, and
 * OwnClass picks the field table that goes with each match.
 */
#include "author/game_data.h"

namespace {

/// The most derived of the classes that the object is, or null.
const TypeInfo* OwnClass(const auto& classes, const auto& objectIsA) {
    const TypeInfo* own = nullptr;
    for (const auto& candidate : classes) {
        const TypeInfo& type = candidate.fields();
        // A later candidate replaces the one held if it derives from it, so the order of the
        // classes does not matter.
        if (objectIsA(type.name) && (!own || type.IsA(own->name))) own = &type;
    }
    return own;
}

}  // namespace

GameData::Platform::Platform() {
    services.Provide<IClock>(&clock);
    services.Provide(&random);
    services.Provide<const Device>(&device);
    services.Provide(&answers);
}

GameData::GameData(const std::filesystem::path& folder, Catalog types) : catalog(std::move(types)) {
    engine.Load(folder, catalog);
    for (const Catalog::DataCheck check : catalog.dataChecks) check(engine.assets, engine.scene);
}

std::vector<LoadedObject> GameData::ObjectsOf(std::string_view className) const {
    std::vector<LoadedObject> objects;
    const auto offer = [&](const void* address, const auto& classes, const auto& isA) {
        if (!isA(className)) return;
        if (const TypeInfo* type = OwnClass(classes, isA)) objects.push_back({type, address});
    };
    for (const DataAsset* asset : engine.assets.All<DataAsset>()) {
        // An asset counts as one of a class when a lookup by that class and the asset's own name
        // gives back this very object.
        offer(asset, catalog.assets, [&](auto name) { return engine.assets.Find(name, asset->name) == asset; });
    }
    for (const Behaviour* behaviour : engine.scene.Root().GetBehavioursInChildren<Behaviour>()) {
        offer(behaviour, catalog.behaviours, [&](auto name) { return behaviour->IsA(name); });
    }
    return objects;
}

/*
 * Registers the configuration types with the catalog, checks the linked assets and looks up
 * phrases. The `Link` checks let later code use the save key and the container without testing
 * them again. Phrases come from the current engine, so a lookup needs one.
 */
#include "core/config/config.h"

#include "core/catalog.h"
#include "engine/base/log.h"
#include "engine/data/sprite.h"

void RegisterConfig(Catalog& catalog) {
    catalog.AddAsset<SaveConfig>();
    catalog.AddAsset<EditorSaveConfig>();
    catalog.AddAsset<EditorDataContainer>();
    catalog.AddAsset<DataContainer>();
    catalog.AddAsset<LocalizationConfig>();
    catalog.AddAssetFolder<SceneTemplate>("templates");
    catalog.AddAssetFiles<Sprite>("icons", ".svg");
    catalog.AddBehaviour<GlobalDataContainer>();
}

const std::string& LocalizationExtensions::LocalizeString(std::string_view key) {
    // Static, since the function returns a reference to it.
    static const std::string unknown = "Unknown";
    if (const std::string* text = Engine::Current().phrases.Find(key)) return *text;
    Log::Info("[LOCALIZATION] Translation \"{}\" is null", key);
    return unknown;
}

void SaveConfig::Link(const Assets& /*assets*/) {
    if (maxSnapshotsAmount < 1) FailData("maxSnapshotsAmount must be positive");
    if (saveKey.empty()) FailData("saveKey is not set");
}

void DataContainer::Link(const Assets& assets) {
    if (!saveConfig) FailData("saveConfig is not set");
    // Code reaches the container through `Instance()`, which leaves no way to say which of two is
    // meant.
    if (assets.All<DataContainer>().size() > 1) FailData("the data must hold exactly one DataContainer");
}

const LocalizationConfig& GlobalDataContainer::Captions() {
    const LocalizationConfig* config = Instance().localizationConfig;
    Require(config != nullptr, "The scene has no GlobalDataContainer with a localizationConfig");
    return *config;
}

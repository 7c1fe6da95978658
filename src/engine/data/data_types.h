#pragma once

#include <concepts>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/data/asset.h"
#include "engine/scene/scene_object.h"

/// The classes that data files may name, and the folders that hold their assets.
class DataTypes {
public:
    struct BehaviourType {
        std::string_view name;
        TypeGetter fields;
        Behaviour& (*getOrAdd)(SceneObject& object);
    };

    struct AssetType {
        TypeGetter fields;
        std::unique_ptr<DataAsset> (*create)();
        std::string_view folder;
        std::string_view extension;
    };

    /// Lets scene objects carry a `T`: `{ "name": "Road", "Spline": { fields } }`.
    template <std::derived_from<Behaviour> T>
    void AddBehaviour() {
        behaviours.push_back({TypeName<T>(), &TypeOf<T>,
                              [](SceneObject& object) -> Behaviour& { return object.GetOrAddBehaviour<T>(); }});
    }

    /// Lets the files under config/ hold a `T`: `{ "assetName": { "SaveConfig": { fields } } }`.
    template <std::derived_from<DataAsset> T>
    void AddAsset() {
        AddAssetFiles<T>({}, {});
    }

    /// Every JSON file under `folder` holds assets of class `T`: `{ "assetName": { fields } }`.
    template <std::derived_from<DataAsset> T>
    void AddAssetFolder(std::string_view folder) {
        AddAssetFiles<T>(folder, ".json");
    }

    /// Every file under `folder` with that extension is one `T`, named by its path from there without the extension.
    template <std::derived_from<DataAsset> T>
    void AddAssetFiles(std::string_view folder, std::string_view extension) {
        assets.push_back(
            {&TypeOf<T>, []() -> std::unique_ptr<DataAsset> { return std::make_unique<T>(); }, folder, extension});
    }

    std::vector<BehaviourType> behaviours;
    std::vector<AssetType> assets;
};

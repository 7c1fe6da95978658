/*
 * Turns the files of the data folder into assets in three passes: create all, read their fields,
 * then link them. Reading comes second because a reference is looked up by name and stored as a
 * pointer, which needs its target to exist; linking comes last because it may use the fields of
 * other assets. The loader and its parsed documents live only as long as the load, while the
 * entries and their name index stay. The codec at the end turns names into references and back.
 */
#include "engine/data/assets.h"

#include <cstring>
#include <deque>
#include <nlohmann/json.hpp>

#include "engine/base/files.h"
#include "engine/data/data_types.h"
#include "engine/reflect/data_reader.h"

namespace fs = std::filesystem;

/// Makes every asset before it reads any, so that they may refer to each other in any order.
class Assets::Loader {
public:
    Loader(Assets& assets, const DataTypes& types) : assets(assets), types(types) {}

    // A type added with neither folder nor extension gets no files of its own and is reached only
    // through config/, where each asset names its class.
    void CreateAll() {
        CreateFromJson("config", nullptr);
        for (const DataTypes::AssetType& type : types.assets) {
            if (type.extension == ".json") {
                CreateFromJson(type.folder, &type);
            } else if (!type.folder.empty()) {
                CreateFromFiles(type);
            }
        }
    }

    void ReadAll(const Phrases& phrases) const {
        for (const Unread& item : unread) {
            const DataSource source{.file = item.asset->file, .assets = &assets, .phrases = &phrases};
            item.asset->Load(DataReader(*item.json, source, item.place), *item.type);
        }
    }

private:
    struct Unread {
        DataAsset* asset;
        const TypeInfo* type;
        // Points into `documents`, which must therefore last until `ReadAll` is done; a deque does
        // not move its elements as it grows.
        const Json* json;
        std::string place;
    };

    /// Without `type`, each asset names its own class.
    void CreateFromJson(std::string_view folder, const DataTypes::AssetType* type) {
        ForEachDataFile(assets.root, folder, [&](const std::string& file, const std::string& text) {
            const DataSource source{.file = file};
            const DataReader document(documents.emplace_back(ParseJson(text, file)), source);
            document.ForEachMember([&](const std::string& name, const DataReader& asset) {
                if (type) return Defer(*type, name, asset);
                if (asset.json.size() != 1) asset.Fail("expected { \"Class\": { fields } }");
                asset.ForEachMember([&](const std::string& className, const DataReader& fields) {
                    Defer(TypeNamed(className, fields), name, fields);
                });
            });
        });
    }

    void CreateFromFiles(const DataTypes::AssetType& type) {
        const fs::path folder = assets.root / type.folder;
        for (const fs::path& path : ListFiles(folder, type.extension)) {
            // With the folder icons and the extension .svg, icons/ui/gold.svg becomes the asset
            // ui/gold with the file icons/ui/gold.svg. Nothing is queued in `unread`, so `Load`
            // does not run for it, though `Link` does.
            Create(type, path.lexically_relative(folder).replace_extension().generic_string(),
                   path.lexically_relative(assets.root).generic_string());
        }
    }

    const DataTypes::AssetType& TypeNamed(std::string_view className, const DataReader& place) const {
        for (const DataTypes::AssetType& type : types.assets) {
            if (type.fields().name == className) return type;
        }
        place.Fail(fmt::format("unknown asset class \"{}\"", className));
    }

    void Defer(const DataTypes::AssetType& type, const std::string& name, const DataReader& fields) {
        unread.push_back({&Create(type, name, fields.source.file), &type.fields(), &fields.json, fields.Place()});
    }

    DataAsset& Create(const DataTypes::AssetType& type, const std::string& name, std::string_view file) {
        // Looks before adding, or the asset would find itself. Assets of unrelated classes may
        // share a name.
        if (const DataAsset* twin = assets.Find(type.fields().name, name)) {
            throw DataError(file, name, fmt::format("{} already has an asset of this name", twin->file));
        }
        DataAsset& asset = *assets.entries.emplace_back(Entry{type.create(), &type.fields()}).asset;
        // References are copied as raw `DataAsset` pointers into fields of type `const T*`, which
        // works only if both have the same address.
        Require(dynamic_cast<void*>(&asset) == &asset, "DataAsset must be the first base of {}", type.fields().name);
        asset.name = name;
        asset.file = file;
        // The key is a view of the asset's own name, so the name must not change from here on. The
        // value is an index, since `entries` moves its elements as it grows.
        assets.entriesByName.emplace(asset.name, assets.entries.size() - 1);
        return asset;
    }

    Assets& assets;
    const DataTypes& types;
    std::deque<Json> documents;
    std::vector<Unread> unread;
};

void Assets::Load(const fs::path& folder, const DataTypes& types, const Phrases& phrases) {
    root = folder;
    Loader loader(*this, types);
    loader.CreateAll();
    loader.ReadAll(phrases);
    for (const Entry& entry : entries) entry.asset->Link(*this);
}

// Goes through the assets of that name in the order they were added and takes the first whose
// class fits.
const DataAsset* Assets::Find(std::string_view className, std::string_view name) const {
    for (auto [match, end] = entriesByName.equal_range(name); match != end; ++match) {
        const Entry& entry = entries[match->second];
        if (entry.type->IsA(className)) return entry.asset.get();
    }
    return nullptr;
}

void ForEachDataFile(const fs::path& root, std::string_view folder,
                     const std::function<void(const std::string&, const std::string&)>& visit) {
    for (const fs::path& path : ListFiles(root / folder, ".json")) {
        visit(path.lexically_relative(root).generic_string(), ReadFile(path));
    }
}

void DataAsset::Load(const DataReader& reader, const TypeInfo& type) {
    reader.Read(type, this);
}

void DataAsset::FailData(std::string_view reason) const {
    throw DataError(file, name, reason);
}

namespace {

// The field points to some class derived from DataAsset, which has the same address.
const DataAsset* LoadPointer(const void* field) {
    const DataAsset* asset = nullptr;
    std::memcpy(&asset, field, sizeof(void*));
    return asset;
}

void ReadAssetReference(const DataReader& reader, const TypeInfo& type, void* field) {
    // Without assets in the source, every name counts as missing. A missing name leaves null when
    // reading a save, and is an error in other data.
    const DataAsset* asset = reader.source.assets ? reader.source.assets->Find(type.name, reader.Text()) : nullptr;
    if (!asset && !reader.source.isSave) reader.Fail(fmt::format("there is no {} \"{}\"", type.name, reader.Text()));
    std::memcpy(field, &asset, sizeof(void*));
}

void WriteAssetReference(std::string& json, const void* field) {
    if (const DataAsset* asset = LoadPointer(field)) return AppendJsonString(json, asset->name);
    json += "null";
}

}  // namespace

// One object stands for each asset, so equal references are equal addresses.
Codec reflect::AssetReferenceCodec() {
    return {ReadAssetReference, WriteAssetReference,
            [](const void* left, const void* right) { return LoadPointer(left) == LoadPointer(right); }};
}

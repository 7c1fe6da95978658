#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/errors.h"
#include "engine/data/asset.h"

class DataTypes;
class Phrases;

/// Every data asset of the game. Names are unique among the assets of one class.
class Assets {
public:
    /// Reads everything under `folder` that `types` knows. Throws `DataError` at the first fault.
    void Load(const std::filesystem::path& folder, const DataTypes& types, const Phrases& phrases);

    const std::filesystem::path& Folder() const { return root; }

    /// The asset of that name whose class is, or derives from, `className`; or null.
    const DataAsset* Find(std::string_view className, std::string_view name) const;

    template <class T>
    const T* Find(std::string_view name) const {
        return static_cast<const T*>(Find(TypeName<T>(), name));
    }

    template <class T>
    const T& Get(std::string_view name) const {
        const T* asset = Find<T>(name);
        Require(asset != nullptr, "There is no {} \"{}\"", TypeName<T>(), name);
        return *asset;
    }

    /// By file path, and within a file in the order written.
    template <class T>
    std::vector<const T*> All() const {
        std::vector<const T*> all;
        for (const Entry& entry : entries) {
            if (const T* asset = dynamic_cast<const T*>(entry.asset.get())) all.push_back(asset);
        }
        return all;
    }

private:
    class Loader;

    struct Entry {
        std::unique_ptr<DataAsset> asset;
        const TypeInfo* type;
    };

    std::filesystem::path root;
    std::vector<Entry> entries;
    std::multimap<std::string_view, std::size_t> entriesByName;
};

/// Calls `visit(file, text)` for each JSON file under `root / folder`, by path. `file` is relative to `root`.
void ForEachDataFile(const std::filesystem::path& root, std::string_view folder,
                     const std::function<void(const std::string& file, const std::string& text)>& visit);

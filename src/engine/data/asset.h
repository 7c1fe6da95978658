#pragma once

#include <string>
#include <string_view>

#include "engine/reflect/reflect.h"

class Assets;

/// A named piece of authored data, loaded once and read-only from then on. It must be the first base of its class.
///
/// A field of type `const T*` refers to an asset of class `T`; data writes the asset's name there.
class DataAsset {
public:
    DataAsset() = default;
    DataAsset(const DataAsset&) = delete;
    virtual ~DataAsset() = default;

    /// Reads the fields. Other assets exist by now, but may not have been read yet.
    virtual void Load(const DataReader& reader, const TypeInfo& type);
    /// Runs when every asset has been read: the place to derive values and to reject bad ones with `FailData`.
    virtual void Link(const Assets& /*assets*/) {}

    [[noreturn]] void FailData(std::string_view reason) const;

    std::string name;
    /// Relative to the data folder.
    std::string file;
};

namespace reflect {
Codec AssetReferenceCodec();
}

template <class T>
struct Reflect<const T*> {
    static TypeInfo Make() { return reflect::MakeCustom<const T*>(reflect::AssetReferenceCodec(), TypeName<T>()); }
};

#pragma once

#include <string_view>

#include "engine/reflect/data_reader.h"
#include "engine/reflect/walker.h"
#include "engine/services/key_value_store.h"

/// The key of a record type in the key-value store. The type declares it as
/// `static constexpr KeyValueStoreDataAttribute keyValueStoreData{"key"};`.
struct KeyValueStoreDataAttribute {
    std::string_view Name;
};

inline namespace VelmoraExtensions {

/// Stores the record's JSON and flushes the store.
template <class T>
void SaveKeyValueStoreData(IKeyValueStore& store, const T& data, std::string_view key = T::keyValueStoreData.Name) {
    store.SetString(key, ToJson(data));
    store.Flush();
}

/// Gives the default record when nothing is stored. Throws `DataError`, and leaves `data` alone, for a broken text.
template <class T>
void LoadKeyValueStoreData(const IKeyValueStore& store, T& data, std::string_view key = T::keyValueStoreData.Name) {
    const std::string json = store.GetString(key);
    data = json.empty() ? T{} : FromJson<T>(json);
}

}  // namespace VelmoraExtensions

#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/reflect/json.h"
#include "engine/reflect/reflect.h"

class Assets;
class Phrases;
class SceneObject;

/// Where JSON comes from, and what the names in it may refer to.
struct DataSource {
    std::string_view file;
    /// A save may come from another version of the game: unknown fields and assets are ignored in it, and an
    /// enumeration may hold any number. In authored data these are faults.
    bool isSave = false;
    const Assets* assets = nullptr;
    /// When set, text keys are checked against it.
    const Phrases* phrases = nullptr;
    /// The object whose behaviour is being read. Paths to other objects start from it.
    SceneObject* object = nullptr;
};

/// One place in a JSON document. Whatever it cannot read is a `DataError` with the file, the place and the reason.
/// A reader must not outlive the reader that it came from.
class DataReader {
public:
    DataReader(const Json& json, const DataSource& source, std::string_view place = {})
        : json(json), source(source), key(place) {}

    /// Reads onto `value`. The fields of a record that the JSON does not name keep what they hold.
    ///
    /// In authored data a list of numbers may also be a series, `{ "first": 10, "growth": 1.1, "step": 0, "count": 50,
    /// "milestones": { "9": 2 } }`: element i is (first + step * i) * growth^i, times each milestone up to index i.
    void Read(const TypeInfo& type, void* value) const;

    template <class T>
    void Read(T& value) const {
        Read(TypeOf<T>(), &value);
    }

    template <class T>
    T As() const {
        T value{};
        Read(value);
        return value;
    }

    bool IsNull() const;
    bool IsText() const;
    bool IsNumber() const;
    bool IsArray() const;
    bool IsObject() const;

    const std::string& Text() const;
    /// The number of elements of an array.
    std::size_t Size() const;
    DataReader Element(std::size_t index) const;
    bool Has(const std::string& name) const;
    DataReader Member(const std::string& name) const;
    void ForEachMember(const std::function<void(const std::string& name, const DataReader& member)>& visit) const;

    std::string Place() const;
    [[noreturn]] void Fail(std::string_view reason) const;

    const Json& json;
    const DataSource& source;

private:
    DataReader(const Json& json, const DataReader& parent, std::string_view key, std::size_t index)
        : json(json), source(parent.source), parent(&parent), key(key), index(index) {}

    const DataReader* parent = nullptr;
    /// What `parent` holds this under: a key or, when that is null, an index.
    std::string_view key;
    std::size_t index = 0;
};

/// Parses `text` and reads it onto `value`.
void ReadJson(std::string_view text, const TypeInfo& type, void* value, const DataSource& source);

/// Reads back what `ToJson` wrote. Throws `DataError`.
template <class T>
T FromJson(std::string_view text, const Assets* assets = nullptr) {
    T value{};
    ReadJson(text, TypeOf<T>(), &value, {.isSave = true, .assets = assets});
    return value;
}

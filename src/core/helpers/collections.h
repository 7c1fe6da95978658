#pragma once

#include <algorithm>
#include <ranges>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/reflect/data_reader.h"
#include "engine/reflect/walker.h"

/// A cursor over a fixed array, with the previous, the current and the next item.
template <class T>
class ArrayPrCuNe {
public:
    explicit ArrayPrCuNe(std::vector<T> items) : items(std::move(items)) {}

    const T& CurrentItem() const { return (*this)[currentIndex]; }
    /// These two give the default value beyond the ends.
    T PrevItem() const { return currentIndex == 0 ? T{} : (*this)[currentIndex - 1]; }
    T NextItem() const { return IsAtEnd() ? T{} : (*this)[currentIndex + 1]; }

    int Index() const { return currentIndex; }
    int Length() const { return static_cast<int>(items.size()); }
    const std::vector<T>& Items() const { return items; }
    const T& operator[](int index) const { return items.at(index); }

    /// Stays on the last item.
    void MoveNext() { currentIndex += IsAtEnd() ? 0 : 1; }
    void SetIndex(int index) { currentIndex = index; }

private:
    bool IsAtEnd() const { return currentIndex >= Length() - 1; }

    std::vector<T> items;
    int currentIndex = 0;
};

template <class T>
struct Row {
    std::vector<T> collomn;
};

/// Rows that may differ in length. Data writes `{ "rows": [{ "collomn": [1, 2] }, ...] }`.
template <class T>
struct Array2D {
    /// The number of rows.
    int RowLength() const { return static_cast<int>(rows.size()); }
    /// The length of the first row.
    int ColomnLength() const { return static_cast<int>(rows.at(0).collomn.size()); }

    T& operator()(int row, int column) { return rows.at(row).collomn.at(column); }
    const T& operator()(int row, int column) const { return rows.at(row).collomn.at(column); }

    /// Every element, row by row.
    auto Elements() const { return rows | std::views::transform(&Row<T>::collomn) | std::views::join; }

    std::vector<Row<T>> rows;
};

template <class T>
struct Reflect<Row<T>> {
    using Self = Row<T>;
    static TypeInfo Make() { return reflect::MakeRecord<Self>({REFLECT_FIELD(collomn)}); }
};

template <class T>
struct Reflect<Array2D<T>> {
    using Self = Array2D<T>;
    static TypeInfo Make() { return reflect::MakeRecord<Self>({REFLECT_FIELD(rows)}); }
};

/// A hash map that is stored as two parallel lists: `{ "keyData": [...], "valueData": [...] }`. Reading drops what
/// has no partner in the other list, and a repeated key keeps its last value.
template <class TKey, class TValue>
class SerializedDictionary : public std::unordered_map<TKey, TValue> {
public:
    using std::unordered_map<TKey, TValue>::unordered_map;
};

template <class TKey, class TValue>
struct Reflect<SerializedDictionary<TKey, TValue>> {
    using Map = SerializedDictionary<TKey, TValue>;

    static void Read(const DataReader& reader, const TypeInfo& /*type*/, void* value) {
        const auto keyData = reader.Member("keyData").As<std::vector<TKey>>();
        const auto valueData = reader.Member("valueData").As<std::vector<TValue>>();
        Map& map = *static_cast<Map*>(value);
        map.clear();
        for (std::size_t index = 0; index < std::min(keyData.size(), valueData.size()); ++index) {
            map.insert_or_assign(keyData[index], valueData[index]);
        }
    }

    static void Write(std::string& json, const void* value) {
        std::vector<TKey> keyData;
        std::vector<TValue> valueData;
        for (const auto& [key, entry] : *static_cast<const Map*>(value)) {
            keyData.push_back(key);
            valueData.push_back(entry);
        }
        json += "{\"keyData\":" + ToJson(keyData) + ",\"valueData\":" + ToJson(valueData) + "}";
    }

    static TypeInfo Make() { return reflect::MakeCustom<Map>({.read = Read, .write = Write}); }
};

#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

/// An immutable list whose copies share one storage. Components use it for tables that come from presets.
template <class T>
class SharedList {
public:
    SharedList() = default;
    SharedList(std::vector<T> values) : values(std::make_shared<std::vector<T>>(std::move(values))) {}
    SharedList(std::initializer_list<T> values) : SharedList(std::vector<T>(values)) {}

    std::size_t size() const { return values ? values->size() : 0; }
    bool empty() const { return size() == 0; }
    const T* begin() const { return values ? values->data() : nullptr; }
    const T* end() const { return begin() + size(); }
    const T& front() const { return (*this)[0]; }
    const T& back() const { return (*this)[size() - 1]; }

    /// Throws for an index outside the list.
    const T& operator[](std::size_t index) const {
        static const std::vector<T> none;
        return (values ? *values : none).at(index);
    }

    /// The element at `index`, or at the nearer end for an index outside the list, as a level beyond a table takes its
    /// last entry. The list must not be empty.
    const T& Nearest(long long index) const {
        const long long last = static_cast<long long>(size()) - 1;
        return (*this)[static_cast<std::size_t>(index < 0 ? 0 : index > last ? last : index)];
    }

private:
    std::shared_ptr<const std::vector<T>> values;
};

template <class Key, class Value>
struct DictionaryEntry {
    Key key{};
    Value value{};
};

/// A small map that keeps its entries in the order in which they were added.
template <class Key, class Value>
class Dictionary {
public:
    using Entry = DictionaryEntry<Key, Value>;

    Dictionary() = default;
    Dictionary(std::initializer_list<Entry> entries) : entries(entries) {}

    const Value* Find(const Key& key) const {
        for (const Entry& entry : entries) {
            if (entry.key == key) return &entry.value;
        }
        return nullptr;
    }

    /// The value under `key`, or the default value when there is none.
    Value At(const Key& key) const {
        const Value* value = Find(key);
        return value ? *value : Value{};
    }

    Value& operator[](const Key& key) {
        if (const Value* value = Find(key)) return const_cast<Value&>(*value);
        return entries.emplace_back(Entry{key, {}}).value;
    }

    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

    std::vector<Entry> entries;
};

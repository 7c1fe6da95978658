#pragma once

// Assets for arranging data in three levels: a creator lists containers, and a container lists tagged assets.

#include <algorithm>
#include <concepts>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/data/asset.h"

/// An asset that can be found by a tag.
class TaggedAsset : public DataAsset {
    FIELDS(TaggedAsset, DataAsset, tag);

    const std::string& Tag() const { return tag; }
    void SetTag(std::string newTag) { tag = std::move(newTag); }

protected:
    std::string tag;
};

/// An asset that lists others of the class `Element`, or of one derived from it. Entries may be null.
template <class Base, class ElementType>
class ElementList : public Base {
public:
    using Element = ElementType;

    virtual std::vector<const Element*> DataAsObjects() const = 0;
    /// An element of another class than the list's own counts as null, in both of these.
    virtual void AddElem(const Element* element) = 0;
    /// Removes its first entry, if it has one.
    virtual void RemoveElem(const Element* element) = 0;
};

/// Fills in an `ElementList` for elements of the class `T`.
template <class List, class T>
class TypedElementList : public List {
    FIELDS(TypedElementList, List, data);
    using Element = typename List::Element;

    const std::vector<const T*>& Data() const { return data; }
    std::vector<const Element*> DataAsObjects() const override { return {data.begin(), data.end()}; }
    void AddElem(const Element* element) override { data.push_back(dynamic_cast<const T*>(element)); }
    void RemoveElem(const Element* element) override {
        const auto entry = std::ranges::find(data, dynamic_cast<const T*>(element));
        if (entry != data.end()) data.erase(entry);
    }

    /// The index of its first entry, or -1.
    int GetElementIndex(const T* element) const {
        const auto entry = std::ranges::find(data, element);
        return entry == data.end() ? -1 : static_cast<int>(entry - data.begin());
    }

    /// The first with exactly that tag, or null.
    const T* GetElementByTag(std::string_view tag) const {
        const auto entry = std::ranges::find_if(data, [tag](const T* own) { return own && own->Tag() == tag; });
        return entry == data.end() ? nullptr : *entry;
    }

    /// Free for a tool's own use.
    std::string JsonString;

protected:
    std::vector<const T*> data;
};

class ScriptableDataBase : public TaggedAsset {
    FIELDS(ScriptableDataBase, TaggedAsset);
};

class ComponentDataBase : public ScriptableDataBase {
    FIELDS(ComponentDataBase, ScriptableDataBase);
};

class ContainerDataBase : public ElementList<TaggedAsset, ScriptableDataBase> {
    FIELDS(ContainerDataBase, TaggedAsset);
};

template <std::derived_from<ScriptableDataBase> T>
using ContainerDataBaseOf = TypedElementList<ContainerDataBase, T>;

class EntityDataBase final : public ContainerDataBaseOf<ComponentDataBase> {
    FIELDS(EntityDataBase, ContainerDataBaseOf<ComponentDataBase>);
};

class EntityCreator : public ElementList<DataAsset, ContainerDataBase> {
    FIELDS(EntityCreator, DataAsset);
};

template <std::derived_from<ContainerDataBase> T>
using EntityCreatorOf = TypedElementList<EntityCreator, T>;

namespace Utils {

/// Assets by their exact class; the first of a class wins.
class ScriptableDataBase {
public:
    /// Null when there is none. The first call indexes `objects`, and later changes to them go unseen.
    const DataAsset* GetObject(std::type_index type) {
        if (!std::exchange(isBuilt, true)) {
            for (const DataAsset* object : objects) {
                if (object) dataBase.emplace(typeid(*object), object);
            }
        }
        return Find(type);
    }

    /// Does not build the index, so it finds nothing before the other form has been called.
    template <class T>
    const T* GetObject() const {
        return static_cast<const T*>(Find(typeid(T)));
    }

    std::vector<const DataAsset*> objects;

private:
    const DataAsset* Find(std::type_index type) const {
        const auto entry = dataBase.find(type);
        return entry == dataBase.end() ? nullptr : entry->second;
    }

    std::unordered_map<std::type_index, const DataAsset*> dataBase;
    bool isBuilt = false;
};

}  // namespace Utils

#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/ecs/component.h"

class Filter;

/// The components of one type in one world, addressed by entity id. Records live in pages that never move and stay
/// constructed, so a reference to one is safe for as long as the world lives.
class ComponentPool {
public:
    explicit ComponentPool(const ComponentType& type) : type(&type) {}
    ComponentPool(ComponentPool&&) = default;
    ~ComponentPool();

    bool Has(int id) const {
        const std::size_t page = PageOf(id);
        return page < pages.size() && (pages[page].present & BitOf(id)) != 0;
    }

    /// The entity must have, or once have had, this component.
    template <class T>
    T& At(int id) const {
        if constexpr (std::is_empty_v<T>) return sharedTag<T>;
        return static_cast<T*>(pages[PageOf(id)].records)[PlaceOf(id)];
    }

    /// Null for a tag.
    void* RecordAt(int id) const {
        return static_cast<std::byte*>(pages[PageOf(id)].records) + PlaceOf(id) * type->storage.size;
    }

    void Add(int id);
    void Remove(int id);

    const ComponentType* type;
    /// The filters that include or exclude this type.
    std::vector<Filter*> filters;

private:
    static constexpr std::size_t pageSize = 64;

    struct Page {
        std::uint64_t present = 0;
        void* records = nullptr;
    };

    static std::size_t PageOf(int id) { return static_cast<unsigned>(id) / pageSize; }
    static std::size_t PlaceOf(int id) { return static_cast<unsigned>(id) % pageSize; }
    static std::uint64_t BitOf(int id) { return std::uint64_t{1} << PlaceOf(id); }

    std::vector<Page> pages;
};

inline ComponentPool::~ComponentPool() {
    for (const Page& page : pages) {
        if (page.records) type->storage.destroy(page.records);
    }
}

inline void ComponentPool::Add(int id) {
    if (PageOf(id) >= pages.size()) pages.resize(PageOf(id) + 1);
    Page& page = pages[PageOf(id)];
    if (!type->IsTag()) {
        if (!page.records) page.records = type->storage.create(pageSize);
        // A reference kept from before a removal may have written here.
        type->storage.assign(RecordAt(id), nullptr);
    }
    page.present |= BitOf(id);
}

inline void ComponentPool::Remove(int id) {
    pages[PageOf(id)].present &= ~BitOf(id);
    if (!type->IsTag()) type->storage.assign(RecordAt(id), nullptr);
}

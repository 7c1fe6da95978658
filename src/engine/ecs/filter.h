#pragma once

#include <cstdint>
#include <iterator>
#include <vector>

#include "engine/ecs/world.h"

/// The entities that have all of some component types and none of some others, in the order in which they came to
/// match. While the filter is being walked its membership stands still; the changes are made when the last walk ends.
class Filter {
public:
    class Iterator;

    int EntityCount() const { return static_cast<int>(members.size()); }
    bool Empty() const { return members.empty(); }
    EntityHandle Entity(int index) const;

    void BeginIteration() { ++walks; }
    void EndIteration() {
        if (--walks == 0 && !queued.empty()) ApplyQueued();
    }

    Iterator begin();
    std::default_sentinel_t end() const { return {}; }

private:
    friend class EntityWorld;

    struct Member {
        int id;
        std::uint16_t generation;
    };

    struct Change {
        Member member;
        bool joins;
    };

    Filter(EntityWorld& world, std::vector<const ComponentPool*> included, std::vector<const ComponentPool*> excluded)
        : world(world), included(std::move(included)), excluded(std::move(excluded)) {}

    bool HasIncluded(int id) const;
    /// Takes the entity in or lets it go, if that is due.
    void Refresh(int id, std::uint16_t generation);
    void Apply(Change change);
    void ApplyQueued();
    /// The first member from `member` on that still exists and has the included components.
    const Member* SkipLost(const Member* member) const;

    EntityWorld& world;
    std::vector<Member> members;
    std::vector<Change> queued;
    int walks = 0;
    std::vector<const ComponentPool*> included;
    std::vector<const ComponentPool*> excluded;
    /// By entity id: whether it is a member once the queued changes are made.
    std::vector<bool> matches;
};

/// One walk over a filter. It passes over an entity that has lost an included component since the walk began, because
/// there is no record to hand out for it.
class Filter::Iterator {
public:
    explicit Iterator(Filter& filter)
        : filter(filter), member(filter.members.data()), last(member + filter.members.size()) {
        filter.BeginIteration();
        SkipLost();
    }
    Iterator(const Iterator&) = delete;
    ~Iterator() { filter.EndIteration(); }

    EntityHandle operator*() const { return {&filter.world, member->id, member->generation}; }
    bool operator==(std::default_sentinel_t) const { return member == last; }
    void operator++() {
        ++member;
        SkipLost();
    }

protected:
    template <class T>
    T& Component() const {
        return filter.world.Pool(componentType<T>).template At<T>(member->id);
    }

private:
    void SkipLost() {
        if (!filter.queued.empty()) [[unlikely]]
            member = filter.SkipLost(member);
    }

    Filter& filter;
    const Member* member;
    const Member* last;
};

inline Filter::Iterator Filter::begin() {
    return Iterator(*this);
}

/*
 * Keeps a filter's member list in step with the component pools. `Refresh` turns a difference
 * between an entity's present match and its bit in `matches` into a change, made at once or queued
 * while a walk is on. `SkipLost` steps a walk past members that the frozen list still holds.
 */
#include "engine/ecs/filter.h"

#include <algorithm>

EntityHandle Filter::Entity(int index) const {
    const Member& member = members.at(index);
    return {&world, member.id, member.generation};
}

bool Filter::HasIncluded(int id) const {
    for (const ComponentPool* pool : included) {
        if (!pool->Has(id)) return false;
    }
    return true;
}

// Flattened, like the two entry points in world.cpp: this runs for every event that comes or goes.
[[gnu::flatten]] void Filter::Refresh(int id, std::uint16_t generation) {
    bool matchesNow = HasIncluded(id);
    for (const ComponentPool* pool : excluded) matchesNow = matchesNow && !pool->Has(id);

    const auto index = static_cast<std::size_t>(id);
    if (index >= matches.size()) {
        if (!matchesNow) return;
        // Id 5 in an empty table makes room for 11, so ids that rise one by one seldom resize it.
        matches.resize(2 * index + 1);
    }
    auto matched = matches[index];
    if (matched == matchesNow) return;
    // Flipped even when the change is queued, so a join and a leave during one walk are both
    // queued, in order.
    matched.flip();

    const Change change{{id, generation}, matchesNow};
    if (walks > 0) {
        queued.push_back(change);
    } else {
        Apply(change);
    }
}

void Filter::Apply(Change change) {
    const auto isLeaving = [id = change.member.id](const Member& member) { return member.id == id; };
    if (change.joins) {
        members.push_back(change.member);
    } else if (isLeaving(members.back())) {
        members.pop_back();
    } else {
        members.erase(std::find_if(members.begin(), members.end(), isLeaving));
    }
}

void Filter::ApplyQueued() {
    for (const Change& change : queued) Apply(change);
    queued.clear();
}

const Filter::Member* Filter::SkipLost(const Member* member) const {
    const Member* last = members.data() + members.size();
    while (member != last && !(world.Exists(member->id, member->generation) && HasIncluded(member->id))) ++member;
    return member;
}

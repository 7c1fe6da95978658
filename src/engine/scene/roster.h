#pragma once

#include <vector>

#include "engine/engine.h"

/// A base for behaviours of class `T` that something must visit without walking the scene.
template <class T>
class Rostered : public Behaviour {
    BEHAVIOUR(Rostered, Behaviour);

    /// Those that are running, in no particular order.
    static const std::vector<T*>& Running(Engine& engine) { return engine.PerGame<std::vector<T*>>(); }

    void OnEnable() override {
        std::vector<T*>& roster = GetEngine().template PerGame<std::vector<T*>>();
        place = roster.size();
        roster.push_back(static_cast<T*>(this));
    }

    void OnDisable() override {
        std::vector<T*>& roster = GetEngine().template PerGame<std::vector<T*>>();
        roster[place] = roster.back();
        roster[place]->place = place;
        roster.pop_back();
    }

private:
    std::size_t place = 0;
};

#pragma once

#include <string>

/// The handle of an open saved game.
struct SavedGame {
    std::string name;
};

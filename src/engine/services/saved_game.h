#pragma once

#include <cstddef>
#include <string>

/// No copy of a save, neither its text nor its binary form, is longer than this. Every copy's reader takes one of this
/// length, and the game writes no longer one anywhere, so that it never writes a copy that its next start refuses.
/// A late game's save is some 135 KB as text.
inline constexpr std::size_t largestSave = std::size_t{960} * 1024;

/// The handle of an open saved game.
struct SavedGame {
    std::string name;
};

#pragma once

class Driver;

/// Takes a running game to where a player is after weeks: every city bought, every part upgraded 150 times or to its
/// last level, the vehicles under way, and all the land of the town bought with a building on every cell. For tests
/// and benchmarks that need a full world.
void SkipToLateGame(Driver& driver);

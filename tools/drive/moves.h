#pragma once

#include <functional>
#include <string>
#include <vector>

class Driver;

/// One habit of the player that `play` imitates. It looks at the game and, when it sees something worth doing, adds
/// the event that the interface would add. The game answers in the next frame, and refuses what cannot be paid.
using Move = std::function<void()>;
using Moves = std::vector<Move>;

// The moves, by topic. They are made anew for each `play` line, so they may keep filters of the running game.
// To teach the player a feature, add a function here and call it in play_command.cpp.

void AddPrizeMoves(Moves& moves, Driver& driver);
void AddShopMoves(Moves& moves, Driver& driver);
void AddTownMoves(Moves& moves, Driver& driver);
void AddTradingMoves(Moves& moves, Driver& driver);
void AddVisitorMoves(Moves& moves, Driver& driver);
void AddManagerMoves(Moves& moves, Driver& driver);
void AddResearchMoves(Moves& moves, Driver& driver);
void AddServiceMoves(Moves& moves, Driver& driver);
void AddQuestMoves(Moves& moves, Driver& driver);
void AddProjectMoves(Moves& moves, Driver& driver);
void AddTripMoves(Moves& moves, Driver& driver);

/// Every habit of the player, by topic name, less those named in `without`.
Moves AllMoves(Driver& driver, const std::vector<std::string>& without = {});
/// The topic names that `AllMoves` knows.
std::vector<std::string> MoveTopics();

/// Plays for `seconds` with `moves`, a turn every quarter of a second; `watch` looks on before each frame.
void PlayFor(Driver& driver, const Moves& moves, double seconds, double step, const std::function<void()>& watch = {});
/// The line `pace`, which measures how the game paces a player.
void AddPaceCommand(Driver& driver);

#pragma once

#include <functional>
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
void AddStaffMoves(Moves& moves, Driver& driver);
void AddServiceMoves(Moves& moves, Driver& driver);

// The line `play SECONDS [STEP]`: a sensible player takes over.

#include "drive/driver.h"
#include "drive/moves.h"

namespace {

/// About as fast as a person taps. It also makes a run much the same with any step up to this.
constexpr double secondsPerTurn = 0.25;

Moves AllMoves(Driver& driver) {
    Moves moves;
    AddPrizeMoves(moves, driver);
    AddShopMoves(moves, driver);
    AddTownMoves(moves, driver);
    AddTradingMoves(moves, driver);
    AddVisitorMoves(moves, driver);
    AddStaffMoves(moves, driver);
    AddServiceMoves(moves, driver);
    return moves;
}

std::string Play(Driver& driver, Arguments& arguments) {
    const double seconds = arguments.Number("SECONDS");
    const double step = arguments.NumberOr("STEP", Driver::defaultStep);
    const Moves moves = AllMoves(driver);
    double untilTurn = 0;
    driver.Run(seconds, step, [&] {
        untilTurn -= step;
        if (untilTurn >= 0) return;
        untilTurn += secondsPerTurn;
        for (const Move& move : moves) move();
    });
    return {};
}

}  // namespace

void AddPlayCommand(Driver& driver) {
    driver.commands["play"] = Play;
}

// The line `play SECONDS [STEP]`: a sensible player takes over.

#include <algorithm>
#include <utility>

#include "drive/driver.h"
#include "drive/moves.h"

namespace {

/// About as fast as a person taps. It also makes a run much the same with any step up to this.
constexpr double secondsPerTurn = 0.25;

using AddMoves = void (*)(Moves&, Driver&);

/// In the order in which the player looks: dialogs and prizes first, spending last.
constexpr std::pair<const char*, AddMoves> topics[] = {
    {"prizes", AddPrizeMoves},      {"shop", AddShopMoves},        {"town", AddTownMoves},
    {"trading", AddTradingMoves},   {"visitors", AddVisitorMoves}, {"managers", AddManagerMoves},
    {"research", AddResearchMoves}, {"quests", AddQuestMoves},     {"project", AddProjectMoves},
    {"trips", AddTripMoves},        {"services", AddServiceMoves},
};

std::string Play(Driver& driver, Arguments& arguments) {
    const PlayTime time = arguments.TimeAndStep(Driver::defaultStep);
    PlayFor(driver, AllMoves(driver), time.seconds, time.step);
    return {};
}

}  // namespace

Moves AllMoves(Driver& driver, const std::vector<std::string>& without) {
    Moves moves;
    for (const auto& [name, add] : topics) {
        if (std::ranges::find(without, name) == without.end()) add(moves, driver);
    }
    return moves;
}

std::vector<std::string> MoveTopics() {
    std::vector<std::string> names;
    for (const auto& topic : topics) names.emplace_back(topic.first);
    return names;
}

void PlayFor(Driver& driver, const Moves& moves, double seconds, double step, const std::function<void()>& watch) {
    double untilTurn = 0;
    driver.Run(seconds, step, [&] {
        if (watch) watch();
        untilTurn -= step;
        if (untilTurn >= 0) return;
        untilTurn += secondsPerTurn;
        for (const Move& move : moves) move();
    });
}

void AddPlayCommand(Driver& driver) {
    driver.commands["play"] = Play;
    AddPaceCommand(driver);
}

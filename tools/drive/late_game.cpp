#include "drive/late_game.h"

#include "drive/driver.h"
#include "economy/citybuilder/town.h"
#include "economy/trading/components.h"

namespace {

/// What a late player might hold: within the largest prices, and within what the counters can show, so that no frame
/// of the skip shows a number that no player could see.
constexpr const char* latePurse = R"(set GlobalComponent MoneyComponent {"money":9e56})";

/// Buys all the land and puts a building on every cell: the largest that still finds room, each time.
void FillTown(Driver& driver) {
    // Each turn buys a piece of land or puts a building down, and there are far fewer of either.
    constexpr int turns = 10000;
    EntityWorld& world = driver.Region();
    const EntityFilter<With<EntityRefComponent, ExpansionComponent>, Without<MaxUpgradeState>> land(world);
    for (int turn = 0; land.Any(); ++turn) {
        Require(turn < turns, "the land cannot all be bought");
        driver.Execute(latePurse);
        for (const EntityHandle progress : land.Entities()) progress.Set<UpgradeEvent>();
        driver.Frame(0);
    }
    const EntityFilter<BuildingCellsInfoComponent, With<BuildingComponent, CanBePlacedState, CanBuyState>> buildable(
        world);
    const EntityFilter<With<BuildingMoveState>> moving(world);
    for (int turn = 0; buildable.Any(); ++turn) {
        Require(turn < turns, "the town cannot be filled");
        EntityHandle largest;
        int cells = 0;
        for (auto [preset, info] : buildable) {
            if (info.cellsNumber > cells) largest = preset, cells = info.cellsNumber;
        }
        driver.Execute(latePurse);
        largest.Set<CreateBuildingEvent>();
        driver.Frame(0);
        Require(moving.Any(), "a building has room but is not put down");
        for (const EntityHandle building : moving.Entities()) building.Set<BuildingApplyEvent>();
        driver.Frame(0);
    }
    for (auto [progress, slots] : EntityFilter<SlotsAmountComponent, With<ExpansionComponent>>(world)) {
        Require(slots.freeAmount == 0, "{} cells of the town stay free", slots.freeAmount);
    }
}

}  // namespace

void SkipToLateGame(Driver& driver) {
    constexpr int upgrades = 150;
    driver.Execute(latePurse);
    driver.Execute("set TradingCityComponent BuyFactoryEvent {}");
    driver.Frame();
    const EntityFilter<LevelComponent, CostLevelsComponent, TradingCityTypeIdentifierComponent> parts(driver.Region());
    for (int level = 0; level < upgrades; ++level) {
        driver.Execute(latePurse);
        for (const EntityHandle part : parts.Entities()) part.Set<UpgradeEvent>();
        driver.Frame(0.1);
    }
    FillTown(driver);
    driver.Execute(latePurse);
    driver.Execute("set GlobalComponent MoneyChangedEvent {}");
    driver.Frame(0);
}

#include "drive/late_game.h"

#include "drive/driver.h"
#include "economy/trading/components.h"

void SkipToLateGame(Driver& driver) {
    constexpr int upgrades = 150;
    driver.Execute(R"(set GlobalComponent MoneyComponent {"money":1e70})");
    driver.Execute("set TradingCityComponent BuyFactoryEvent {}");
    driver.Frame();
    const EntityFilter<LevelComponent, CostLevelsComponent, TradingCityTypeIdentifierComponent> parts(driver.Region());
    for (int level = 0; level < upgrades; ++level) {
        for (const EntityHandle part : parts.Entities()) part.Set<UpgradeEvent>();
        driver.Frame(0.1);
    }
}

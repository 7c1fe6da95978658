// Generating, collecting and spending research points.

#include "core/catalog.h"
#include "core/lifecycle/components.h"
#include "core/mechanics/cycles.h"
#include "economy/modifiers/components.h"
#include "economy/research/components.h"
#include "economy/trading/components.h"
#include "engine/base/amounts.h"
#include "engine/base/integers.h"
#include "engine/data/assets.h"
#include "engine/time/frame_time.h"
#include "entities/operations.h"
#include "entities/preset.h"

namespace {

// Fills a bank with research points over time, moves it to the wallet on request and spends the
// wallet on the levels of cargo tracks. The generator works only while its window is open, and
// collecting opens it again. The balance on the global entity is shared: collecting adds to it and
// upgrading takes from it, and both raise its change event. A completed level writes a factor into
// the cargo's price modifier and raises the price's change event, which has the modifier handler
// work out the current price.
void AddPoints(EntityHandle global, double income) {
    double& points = global.Get<ResearchPointComponent>().researchPoint;
    points = AddIncome(points, income);
    global.Set<ResearchPointChangedEvent>();
}

class ResearchPointGeneratorRunSystem final : public IRunSystem {
public:
    void Run() override {
        for (auto [generator, window, bank, cycle, speed] : generators) {
            window.currentGenerateTime += TimeSpan::FromSeconds(time->deltaTime);
            // Once the window has run out the cycle stands still too, so an uncollected bank stops
            // growing. The run that passes the end earns nothing.
            if (window.currentGenerateTime > window.generateTime) {
                // Held at the limit, the time passes it again on the next run that adds any, so
                // the window stays shut until it is collected.
                window.currentGenerateTime = window.generateTime;
            } else if (AdvanceCycle(cycle, time->deltaTime)) {
                // The speed is points per unit of cycle time: 0.5 over a cycle of 10 gives 5
                // points. The speed at the moment of completion counts for the whole cycle.
                bank.researchPoint = AddIncome(bank.researchPoint, speed.CurrentValue * cycle.processingTime);
                generator.Set<ResearchPointBankChangedEvent>();
            }
        }
    }

private:
    EntityFilter<ResearchComponent, ResearchPointBankComponent, ProcessingComponent,
                 ResearchPointGeneratorSpeedComponent>
        generators{this};
    Injected<FrameTime> time{this};
};

/// Moves the bank into the wallet and opens a new window. The cycle keeps its progress.
class CollectReputationHandler final : public IRunSystem {
public:
    void Run() override {
        for (auto [generator, window, bank] : requests) {
            // The bank is emptied in the same step that reads it, so the same points cannot be
            // paid twice.
            AddPoints(FindEntity(globals), std::exchange(bank.researchPoint, 0));
            // Collecting early also starts the full time afresh; what was left of the old window
            // is not added.
            window.currentGenerateTime = {};
            generator.Set<ResearchPointBankChangedEvent>();
        }
    }

private:
    EntityFilter<ResearchComponent, ResearchPointBankComponent, CollectResearchPointEvent> requests{this};
    EntityFilter<GlobalComponent, ResearchPointComponent> globals{this};
};

class UpgradeResearchCargoHandler final : public IRunSystem {
public:
    void Run() override {
        for (auto [cargo, track, costs, boosts] : requests) {
            // On the last level there is no next price to look up, so the request is dropped
            // before `SubLevelPrice`.
            if (!costs.HasLevelAfter(track)) continue;
            const EntityHandle global = FindEntity(globals);
            // A next level of 300 points in 4 steps costs 75 for each step.
            const double price = costs.SubLevelPrice(track);
            double& points = global.Get<ResearchPointComponent>().researchPoint;
            // Written as a negation so that a price that is not a number is refused along with a
            // negative one, which would add points. A balance equal to the price is enough.
            if (!(price >= 0) || points < price) continue;
            points -= price;
            global.Set<ResearchPointChangedEvent>();
            // With 4 steps, the first three requests end here and the fourth goes on to complete
            // the level.
            if (SaturatingIncrement(track.currentSubLevel) < track.subLevelsCount) continue;

            track.currentLevel = std::max(track.currentLevel, 0) + 1;  // Below the last index: HasLevelAfter.
            // Asks about the new level. If that is the last, the steps are left full instead of
            // going back to 0.
            if (costs.HasLevelAfter(track)) track.currentSubLevel = 0;
            cargo.Set<LevelUpResearchCargoEvent>();
            // The factor is replaced, not multiplied on: with boosts 1, 1.5 and 2, level 2 gives
            // 2, not 3.
            cargo.GetOrAdd<CargoCostModifierComponent>().MultiplicativeValue =
                boosts.boostLevels.Nearest(track.currentLevel);
            // Without this event the new factor would not reach `CurrentValue`, since the handler
            // recomputes only on it.
            cargo.Set<CargoCostChangedEvent>();
        }
    }

private:
    EntityFilter<ResearchCargoComponent, ResearchCostLevelsComponent, ResearchBoostLevelsComponent,
                 UpgradeResearchCargoEvent>
        requests{this};
    EntityFilter<GlobalComponent, ResearchPointComponent> globals{this};
};

void CheckResearch(const Assets& assets, const Scene& /*scene*/) {
    for (const EntityPreset* preset : assets.All<EntityPreset>()) {
        if (preset->GetComponent<ResearchComponent>().generateTime.Days() > 0) {
            preset->FailData("generateTime must be under a day: the screen shows only hours and minutes");
        }
        if (!preset->AutoInit() || !preset->HasComponent<ResearchCargoComponent>()) continue;
        const auto& boosts = preset->GetComponent<ResearchBoostLevelsComponent>().boostLevels;
        const auto& costs = preset->GetComponent<ResearchCostLevelsComponent>().costLevels;
        // The modifier is first written at level 1, so level 0 has no boost from here and its
        // entry must be 1. Equal lengths give every level a boost of its own. The test for empty
        // comes first, as `front` needs an element.
        if (boosts.empty() || boosts.size() != costs.size() || boosts.front() != 1) {
            preset->FailData("boostLevels must be as long as costLevels and start at 1");
        }
        if (preset->GetComponent<ResearchCargoComponent>().subLevelsCount < 1) {
            preset->FailData("subLevelsCount must be at least 1");
        }
    }
}

}  // namespace

void RegisterResearch(Catalog& catalog) {
    catalog.systems.Add<ResearchPointGeneratorRunSystem>(SystemsGroupsType::Research);
    catalog.systems.Add<CollectReputationHandler>(SystemsGroupsType::Research);
    catalog.systems.Add<UpgradeResearchCargoHandler>(SystemsGroupsType::Research);
    catalog.dataChecks.push_back(CheckResearch);
}

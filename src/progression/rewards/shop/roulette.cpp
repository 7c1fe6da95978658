// The roulette's spins: one is used when the wheel stops, and one comes back each period, also while away.

#include <algorithm>

#include "core/catalog.h"
#include "core/components.h"
#include "core/lifecycle/components.h"
#include "engine/data/assets.h"
#include "entities/preset.h"
#include "progression/rewards/components.h"
#include "progression/rewards/drop_object.h"
#include "progression/rewards/shop/components.h"
#include "ui/modals/components.h"

namespace {

// Adds one spin and leaves the count between 1 and the total, whatever it was. With a total of 5,
// 4 becomes 5, 5 stays 5, and -2 becomes 1. The total must be at least 1, or the bounds of the
// clamp would cross; `CheckRoulette` sees to that.
void Refill(EntityHandle roulette, SpinCountComponent& spins, const SpinTotalComponent& most) {
    spins.count = std::clamp(spins.count, 0, most.total - 1) + 1;
    roulette.Set<SpinCountChangedEvent>();
}

/// Spends the time away on whole periods, and what is left of it on the running one.
class LoadSpinDelayInitSystem final : public IRunSystem {
public:
    // Waits for the event that reports the time away, which is why this is a run system in spite
    // of its name. A wheel that is full has no running delay, so it gains nothing.
    void Run() override {
        for (auto [session, away] : offlineReports) {
            if (refilling.Any()) CatchUp(away.timeSpan);
        }
    }

private:
    void CatchUp(TimeSpan away) const {
        auto [roulette, most, spins, period, countdown] = *refilling.begin();
        // `currentDelay` is the time left. With a period of 60 minutes, 20 left, 150 away and 1
        // spin of 5, the steps leave 130, 70 and 10 minutes and give 4 spins. The last 10 then
        // shorten the new countdown to 50.
        while (countdown.currentDelay < away) {
            away -= std::exchange(countdown.currentDelay, period.delay);
            Refill(roulette, spins, most);
            // At the total the rest of the time away is dropped and the countdown ends. Those two
            // changes also match the filter of `SpinDelayHandler`, whose extra refill does no harm
            // because `Refill` stops at the total.
            if (spins.count < most.total) continue;
            roulette.Remove<DelayState>();
            roulette.Set<DelayChangedEvent>();
            return;
        }
        countdown.currentDelay -= away;
    }

    EntityFilter<ApplicationOfflineTimeComponent, ApplicationOfflineProcessedEvent> offlineReports{this};
    EntityFilter<SpinTotalComponent, SpinCountComponent, DelayComponent, DelayState> refilling{this};
};

// A changed delay that is no longer running means that a period has ended. The next one starts
// only while there is room for another spin, so a full wheel rests until `SpinEndHandler` starts
// it again.
class SpinDelayHandler final : public IRunSystem {
public:
    void Run() override {
        for (auto [roulette, most, spins] : periodEnded) {
            Refill(roulette, spins, most);
            if (spins.count < most.total) roulette.Set<DelayStartEvent>();
        }
    }

private:
    EntityFilter<RouletteComponent, SpinTotalComponent, SpinCountComponent, DelayChangedEvent, Without<DelayState>>
        periodEnded{this};
};

class SpinEndHandler final : public IRunSystem {
public:
    void Run() override {
        for (auto [roulette, spins] : stopped) {
            // Never goes below zero: 3 becomes 2, and 0 stays 0.
            spins.count = std::max(spins.count, 1) - 1;
            roulette.Set<SpinCountChangedEvent>();
            roulette.Set<DropEvent>();
            roulette.Set<RewardsReceiveEvent>();
            roulette.Set<SingleRewardModalShowEvent>();
            // A period that already runs is left alone, so using a second spin does not put off
            // the next refill.
            if (!roulette.Has<DelayState>()) roulette.Set<DelayStartEvent>();
        }
    }

private:
    EntityFilter<RouletteComponent, SpinCountComponent, SpinEndEvent> stopped{this};
};

/// Where the start of a spin would be answered. Nothing is spent until the wheel stops.
class SpinStartHandler final : public IRunSystem {
public:
    void Run() override {}
};

// Guards the numbers that the systems above use without checking.
void CheckRoulette(const Assets& assets, const Scene& /*scene*/) {
    for (const EntityPreset* preset : assets.All<EntityPreset>()) {
        if (!preset->HasComponent<RouletteComponent>()) continue;
        const DropObject* drop = preset->GetComponent<DropComponent>().dropData;
        if (!drop || drop->rewardCount != 1) preset->FailData("the wheel needs a drop with a rewardCount of 1");
        if (preset->GetComponent<SpinTotalComponent>().total < 1) preset->FailData("it must hold at least one spin");
        const TimeSpan period = preset->GetComponent<DelayComponent>().delay;
        if (period <= TimeSpan() || period.Days() > 0) preset->FailData("the refill period must be within a day");
        // `CatchUp` already takes the time away off the countdown.
        if (preset->HasComponent<DelayOfflineProcessingComponent>()) {
            preset->FailData("DelayOfflineProcessingComponent would count the time away twice");
        }
    }
}

}  // namespace

void RegisterRoulette(Catalog& catalog) {
    catalog.dataChecks.push_back(CheckRoulette);
    SystemRegistry& systems = catalog.systems;
    systems.Add<LoadSpinDelayInitSystem>(SystemsGroupsType::Roulette);
    systems.Add<SpinDelayHandler>(SystemsGroupsType::Roulette);
    systems.Add<SpinEndHandler>(SystemsGroupsType::Roulette);
    systems.Add<SpinStartHandler>(SystemsGroupsType::Roulette);
}

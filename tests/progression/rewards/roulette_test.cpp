#include <cmath>
#include <numbers>

#include "core/bridge/entity_view.h"
#include "drive/hands.h"
#include "persistence/services/components.h"
#include "progression/rewards/shop/components.h"
#include "rewards_fixture.h"
#include "ui/screens/components.h"

namespace {

class Roulette : public RewardsTest {
protected:
    Roulette() { Script("start\nset RouletteComponent RouletteScreenShowEvent {}\nrun 0.5"); }

    EntityHandle Wheel() { return Find("RouletteComponent"); }
    int& Spins() { return Wheel().Get<SpinCountComponent>().count; }

    /// The reward view of the sector that stands at the top. The skin lays them out clockwise.
    EntityPresetView& UnderThePointer() {
        const auto& sectors = Hands(driver).Find("RouletteScreen/wheel/rewards").Children();
        const Quaternion turn = Hands(driver).Find("RouletteScreen/wheel").localRotation;
        const double clockwiseTurns = std::atan2(turn.z, turn.w) / std::numbers::pi;
        const double sector = (2 - clockwiseTurns) * static_cast<double>(sectors.size());
        EXPECT_NEAR(sector, std::round(sector), 0.01);
        return *sectors[std::lround(sector) % sectors.size()]->GetBehaviour<EntityPresetView>();
    }
};

TEST_F(Roulette, TheWheelStopsOnWhatIsPaidThroughMoreThanAPool) {
    Spawn(RewardedVideoUnlockedState{});
    for (int spin = 0; spin < 35; ++spin) {
        Spins() = 2;
        Script("tap RouletteScreen/spinButton");
        if (spin % 5 == 1) Raise<RewardedVideoRequestEvent>(Wheel());  // A second video, in mid-spin.
        driver.Run(5.5, spin % 2 ? 0.3 : 0.05);
        const EntityHandle paid = Find("RewardComponent+PresetNameComponent");
        ASSERT_EQ(paid.Get<PresetNameComponent>().presetName, UnderThePointer().entityPreset->name) << spin;
        ASSERT_EQ(Spins(), 1);
        Script("tap SingleRewardModal/collectButton");
        // Building parts may have completed a collection.
        if (Script("state CollectableModal") == "shown") Script("tap CollectableModal/closeButton");
    }
}

TEST_F(Roulette, TheWheelStandsWhileTheGameIsStopped) {
    Spawn(RewardedVideoUnlockedState{});
    Script("tap RouletteScreen/spinButton\nrun 1");
    const Quaternion turning = Hands(driver).Find("RouletteScreen/wheel").localRotation;
    GetEngine().time.timeScale = 0;
    driver.Run(8);
    EXPECT_EQ(Hands(driver).Find("RouletteScreen/wheel").localRotation, turning);
    EXPECT_EQ(Script("count RewardComponent+PresetNameComponent"), "0");
    GetEngine().time.timeScale = 1;
    driver.Run(8);
    EXPECT_EQ(Find("RewardComponent+PresetNameComponent").Get<PresetNameComponent>().presetName,
              UnderThePointer().entityPreset->name);
}

TEST_F(Roulette, TimeAwayRefillsWholeSpinsAndShortensTheCountdown) {
    struct Case {
        int minutesAway, spins, minutesLeft;
    };
    for (const auto [minutesAway, spins, minutesLeft] : {Case{3, 1, 1}, {6, 2, 8}, {25, 3, 0}}) {
        Spins() = 1;
        Raise<SpinCountChangedEvent>(Wheel());
        Wheel().Set(DelayComponent{TimeSpan::FromMinutes(10)});
        Wheel().Set(DelayState{TimeSpan::FromMinutes(4)});
        driver.Away(60 * minutesAway);
        EXPECT_EQ(Script("text RouletteScreen/spinState/spinCountText"), fmt::format("Spins left: {} of 3", spins));
        const auto* countdown = Wheel().TryGet<DelayState>();
        EXPECT_NEAR(countdown ? countdown->currentDelay.TotalMinutes() : 0, minutesLeft, 0.1);
    }
}

TEST_F(Roulette, WithNoSpinLeftTheButtonWaitsForTheCountdown) {
    Spins() = 1;
    Wheel().Set(DelayComponent{TimeSpan::FromSeconds(10)});
    Raise<SpinEndEvent>(Wheel());
    Script("run 0.3\ntap SingleRewardModal/collectButton");
    EXPECT_EQ(Script("state RouletteScreen/spinButton\ntext RouletteScreen/delayState/delayText"),
              "disabled\n00:00:09");
    EXPECT_EQ(Script("run 10 0.25\nstate RouletteScreen/spinButton"), "enabled");
    driver.Run(40, 0.25);
    EXPECT_EQ(Spins(), 3);
    EXPECT_FALSE(Wheel().Has<DelayState>());
}

TEST_F(Roulette, NeitherASkippedVideoNorASecondShowEventChangesTheScreen) {
    Script("tap RouletteScreen/spinButton\ntap Advert/closeButton");
    Raise<RouletteScreenShowEvent>(Wheel());
    EXPECT_EQ(Script("run 6 0.25\nstate RouletteScreen/spinButton"), "enabled");
    EXPECT_EQ(Spins(), 3);
}

}  // namespace

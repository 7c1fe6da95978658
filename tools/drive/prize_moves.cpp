// What costs nothing: the daily reward and the wheel. The player starts on them once the first city earns.

#include <memory>

#include "core/lifecycle/components.h"
#include "drive/driver.h"
#include "drive/hands.h"
#include "drive/moves.h"
#include "economy/trading/components.h"
#include "engine/controls/controls.h"
#include "progression/rewards/components.h"
#include "progression/rewards/shop/components.h"

namespace {

class PrizeHunter {
public:
    explicit PrizeHunter(Driver& driver)
        : globals(driver.Region()),
          readyPacks(driver.Region()),
          roulettes(driver.Region()),
          dailyButton(Hands(driver).Find("MainMenuScreen/sideButtons/dailyPackButton")),
          rouletteButton(Hands(driver).Find("MainMenuScreen/sideButtons/rouletteButton")),
          dialogButton(*Hands(driver).Find("SingleRewardModal/collectButton").GetBehaviour<Button>()) {}

    void Act() const {
        if (IsVisible(dialogButton.object)) {
            dialogButton.OnPointerDown();
            return dialogButton.OnPointerUp(true);
        }
        if (globals.Entity(0).Get<ProductionComponent>().production <= 0) return;
        for (const EntityHandle manager : readyPacks) {
            if (IsVisible(dailyButton)) manager.Set<RewardsSequenceReceiveEvent>();
        }
        // The video and the turning of the wheel are left out, so that `play` never ends in the middle of either.
        for (auto [roulette, spins] : roulettes) {
            if (spins.count > 0 && IsVisible(rouletteButton)) roulette.Set<SpinEndEvent>();
        }
    }

private:
    EntityFilter<GlobalComponent> globals;
    EntityFilter<DailyPackReadyToCollectState, Without<DailyPackCompleteState>> readyPacks;
    EntityFilter<SpinCountComponent> roulettes;
    SceneObject& dailyButton;
    SceneObject& rouletteButton;
    Button& dialogButton;
};

}  // namespace

void AddPrizeMoves(Moves& moves, Driver& driver) {
    moves.push_back([hunter = std::make_shared<PrizeHunter>(driver)] { hunter->Act(); });
}

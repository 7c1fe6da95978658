// The visitors that pay for a mere tap: parked collectors, one at a time, and the gyrocopter while it hovers. The
// barge pays only for a video, which this player never watches: it is greeted, which its quest counts, and sent on.

#include "drive/driver.h"
#include "drive/hands.h"
#include "drive/moves.h"
#include "engine/controls/controls.h"
#include "engine/ecs/system.h"
#include "progression/visitors/components.h"

void AddVisitorMoves(Moves& moves, Driver& driver) {
    const auto cars = std::make_shared<EntityFilter<CollectorParkingState>>(driver.Region());
    const auto gyros = std::make_shared<EntityFilter<GyroComponent, Without<ActivatedState>>>(driver.Region());
    moves.push_back([cars, gyros] {
        if (cars->Any()) cars->Entity(0).Set<ActivateEvent>();
        for (auto [gyro, visit] : *gyros) {
            if (visit.gyroState == GyroState::Wait) gyro.Set<ActivateEvent>();
        }
    });

    // At its stop the barge stands still and is neither locked nor on its way out.
    const auto waiting = std::make_shared<
        EntityFilter<With<BargaComponent>, Without<MovementState, LockComponent, BargaLeaveState, ActivatedState>>>(
        driver.Region());
    Button& skip = *Hands(driver).Find("VipShipModal/skipButton").GetBehaviour<Button>();
    Button& icon = *Hands(driver).Find("MainMenuScreen/sideButtons/bargaIcon").GetBehaviour<Button>();
    const auto press = [](Button& button) {
        if (!IsVisible(button.object) || !button.IsInteractable()) return false;
        button.OnPointerDown();
        button.OnPointerUp(true);
        return true;
    };
    moves.push_back([waiting, &skip, &icon, press] {
        if (press(skip) || press(icon)) return;
        if (waiting->Any()) {
            waiting->Entity(0).Set<ActivateEvent>();
        }
    });
}

// The visitors that pay for a mere tap: parked collectors, one at a time, and the gyrocopter while it hovers.

#include "drive/driver.h"
#include "drive/moves.h"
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
}

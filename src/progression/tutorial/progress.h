#pragma once

// What ends a tutorial step, and how far the player is towards it, told by the step's trigger as it last looked. The
// task box shows it under the task, so that a step that takes a while never looks done, or stuck, while it runs.

#include "engine/ecs/entity.h"
#include "progression/tutorial/components.h"

enum class StepProgressKind {
    /// A tap or two ends the step: there is nothing to count.
    None,
    /// Money saved against a price.
    Savings,
    /// The income per minute against the income at which saving up is the quicker way on.
    Income,
    /// Seconds of play still to wait.
    TimeLeft,
    /// The level of a part, counted from 1, against the level that ends the step.
    Level,
    /// Buildings standing against the number that ends the step.
    Buildings,
};

struct StepProgress {
    StepProgressKind kind = StepProgressKind::None;
    double value = 0;
    double goal = 0;
};

/// Nothing until the trigger has looked once, since its figures come from that look.
inline StepProgress ProgressOf(EntityHandle step) {
    using enum StepProgressKind;
    if (!step.IsValid()) return {};
    const auto savings = [](const auto& record) {
        return record.cost > 0 ? StepProgress{Savings, record.saved, record.cost} : StepProgress{};
    };
    if (const auto* record = step.TryGet<MoneyForBuildingTriggerComponent>()) return savings(*record);
    if (const auto* record = step.TryGet<MoneyForFactoryTriggerComponent>()) return savings(*record);
    if (const auto* record = step.TryGet<MoneyForManagerTriggerComponent>()) return savings(*record);
    if (const auto* record = step.TryGet<SavingQuickerTriggerComponent>()) {
        return record->incomeNeeded > 0 ? StepProgress{Income, record->income, record->incomeNeeded} : StepProgress{};
    }
    if (const auto* record = step.TryGet<LevelTriggerComponent>()) {
        return record->reached >= 0 ? StepProgress{Level, record->reached + 1.0, record->levelIndex + 1.0}
                                    : StepProgress{};
    }
    if (const auto* record = step.TryGet<BuildingCountTriggerComponent>()) {
        return record->built > 0 ? StepProgress{Buildings, double(record->built), double(record->count)}
                                 : StepProgress{};
    }
    if (const auto* record = step.TryGet<DelayTriggerComponent>()) {
        return {TimeLeft, record->delay.TotalSeconds(), 0};
    }
    return {};
}

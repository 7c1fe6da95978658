#pragma once

// Research points gather in a bank during play, and pay for levels that raise the price of one city's cargo.

#include <algorithm>
#include <limits>

#include "engine/base/containers.h"
#include "engine/ecs/component.h"
#include "engine/time/date_time.h"

// The generator

/// The bank fills only for `generateTime` after it was last collected.
struct ResearchComponent {
    TimeSpan generateTime;
    TimeSpan currentGenerateTime;
};
COMPONENT(ResearchComponent, Marks::IdentifierMainComponent, NOT_NEGATIVE(generateTime),
          NOT_NEGATIVE(currentGenerateTime));

/// Points that wait to be collected.
struct ResearchPointBankComponent {
    double researchPoint = 0;
};
COMPONENT(ResearchPointBankComponent, Marks::Currency, researchPoint);
TAG(ResearchPointBankChangedEvent, Marks::EventComponent);
TAG(CollectResearchPointEvent, Marks::EventComponent);

// The track of one cargo

/// A level is bought in `subLevelsCount` equal steps. On the last level the steps stay full.
struct ResearchCargoComponent {
    int subLevelsCount = 0;
    int currentSubLevel = 0;
    int currentLevel = 0;
};
COMPONENT(ResearchCargoComponent, Marks::IdentifierMainComponent,
          WITHIN(subLevelsCount, 1, std::numeric_limits<int>::max()), LEVEL_UP_TO(currentSubLevel, 0, subLevelsCount),
          INDEX_INTO(currentLevel, 0, ResearchCostLevelsComponent.costLevels));

/// By level: the points that reaching it takes. The first entry is never paid.
struct ResearchCostLevelsComponent {
    SharedList<double> costLevels;

    bool HasLevelAfter(const ResearchCargoComponent& track) const {
        return std::max(track.currentLevel, 0) < static_cast<long long>(costLevels.size()) - 1;
    }
    /// There must be a level after the present one.
    double SubLevelPrice(const ResearchCargoComponent& track) const {
        return costLevels.Nearest(std::max(track.currentLevel, 0) + 1LL) / std::max(track.subLevelsCount, 1);
    }
};
COMPONENT(ResearchCostLevelsComponent, Marks::SharedDataComponent, costLevels);

/// By level: the factor on the price of the cargo.
struct ResearchBoostLevelsComponent {
    SharedList<float> boostLevels;
};
COMPONENT(ResearchBoostLevelsComponent, Marks::SharedDataComponent, boostLevels);

/// Asks for one step. Ignored when the points are short.
TAG(UpgradeResearchCargoEvent, Marks::EventComponent);
/// A whole level has been completed.
TAG(LevelUpResearchCargoEvent, Marks::EventComponent | Marks::AutoInitFilter);

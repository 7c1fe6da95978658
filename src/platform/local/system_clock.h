#pragma once

#include "engine/time/clock.h"

/// The machine's own clock and time zone.
class SystemClock final : public IClock {
public:
    DateTime Now() const override;
    TimeSpan UtcOffset() const override;
};

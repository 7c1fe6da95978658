#pragma once

#include "engine/time/date_time.h"

/// The device's wall clock. The player can set it, so it may jump in either direction. Main thread only.
class IClock {
public:
    virtual ~IClock() = default;
    virtual DateTime Now() const = 0;
    /// Local time minus universal time.
    virtual TimeSpan UtcOffset() const = 0;
};

/// A clock that moves only when told to.
class SimulatedClock final : public IClock {
public:
    explicit SimulatedClock(DateTime start) : now(start) {}

    DateTime Now() const override { return now; }
    TimeSpan UtcOffset() const override { return {}; }
    void Advance(TimeSpan span) { now = now + span; }

private:
    DateTime now;
};

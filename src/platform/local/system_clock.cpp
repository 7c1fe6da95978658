/*
 * Gives local time by counting ticks since the Unix epoch in UTC and adding the zone's present
 * offset, which localtime_r reports in seconds east of UTC.
 */
#include "platform/local/system_clock.h"

#include <chrono>
#include <ctime>

DateTime SystemClock::Now() const {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::ticksPerSecond>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::UnixEpoch() + TimeSpan{sinceEpoch.count()} + UtcOffset();
}

TimeSpan SystemClock::UtcOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_gmtoff * TimeSpan::ticksPerSecond};
}

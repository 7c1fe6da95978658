/*
 * Packs a date and its kind into one 64-bit number and unpacks it again; both directions need the
 * same offset for a local date.
 */
#include "core/helpers/json_date_time.h"

#include <algorithm>

namespace {

constexpr int tickBits = 62;
constexpr std::int64_t tickRange = std::int64_t{1} << tickBits;

}  // namespace

JsonDateTime JsonDateTime::FromDate(DateTime date, DateTimeKind kind, TimeSpan utcOffset) {
    const std::int64_t ticks = date.ticks - (kind == DateTimeKind::Local ? utcOffset.ticks : 0);
    // Without the mask a negative count would overwrite the kind: 01:00 in year 1 at +3 hours is
    // stored as tickRange less 2 hours.
    return {static_cast<std::int64_t>(kind) << tickBits | (ticks & (tickRange - 1))};
}

DateTime JsonDateTime::ToDate(TimeSpan utcOffset) const {
    TimeSpan sinceYearOne{value & (tickRange - 1)};
    if (Kind() == DateTimeKind::Local) {
        // East of Greenwich, the first hours of year 1 have negative universal ticks, which have wrapped around.
        if (sinceYearOne.ticks > tickRange - TimeSpan::ticksPerDay) sinceYearOne.ticks -= tickRange;
        sinceYearOne += utcOffset;
    }
    return DateTime() + sinceYearOne;
}

DateTimeKind JsonDateTime::Kind() const {
    // Shifted as unsigned, because Local sets the sign bit; the spare value 3 also reads as Local.
    return std::min(static_cast<DateTimeKind>(static_cast<std::uint64_t>(value) >> tickBits), DateTimeKind::Local);
}

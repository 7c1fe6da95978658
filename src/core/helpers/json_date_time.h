#pragma once

#include <cstdint>

#include "engine/reflect/reflect.h"
#include "engine/time/date_time.h"

enum class DateTimeKind { Unspecified, Universal, Local };

/// A date packed into one number: its kind in the top two bits, its ticks below them. A local date is packed as
/// universal time, which is what `utcOffset` is for.
struct JsonDateTime {
    std::int64_t value = 0;

    static JsonDateTime FromDate(DateTime date, DateTimeKind kind = DateTimeKind::Unspecified, TimeSpan utcOffset = {});
    DateTime ToDate(TimeSpan utcOffset = {}) const;
    DateTimeKind Kind() const;
};
RECORD(JsonDateTime, value);

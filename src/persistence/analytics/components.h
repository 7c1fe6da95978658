#pragma once

// An analytics event is an event entity with a type and a name, and perhaps a value or a body.

#include <string>

#include "engine/ecs/component.h"
#include "engine/services/event_body.h"

TAG(AnalyticsComponent, Marks::IdentifierMainComponent);

/// Rewarded videos completed since time away was last reported.
struct AnalyticsAdsSessionCount {
    int count = 0;
};
COMPONENT(AnalyticsAdsSessionCount, Marks::None, NOT_NEGATIVE(count));

enum class LogType { Error, Assert, Warning, Log, Exception };
ENUM(LogType, Error, Assert, Warning, Log, Exception);

/// `Log` makes a design event and `Error` an error event. Only the backend hears of the other kinds.
struct EventTypeComponent {
    LogType type = LogType::Error;
};
COMPONENT(EventTypeComponent, Marks::None, type);

struct EventNameComponent {
    std::string name;
};
COMPONENT(EventNameComponent, Marks::None, name);

/// The services take 0 for no value.
struct EventIntValueComponent {
    int value = 0;
};
COMPONENT(EventIntValueComponent, Marks::None, value);

/// An event with a body goes to the backend alone.
struct EventDictionaryValueComponent {
    EventBody content;
};
COMPONENT(EventDictionaryValueComponent, Marks::None, TRANSIENT(content));

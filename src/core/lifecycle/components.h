#pragma once

#include <optional>

#include "engine/ecs/component.h"
#include "engine/time/date_time.h"

// The platform's notices, as events on the listener entity

TAG(ApplicationStateListenerComponent, Marks::None);
TAG(ApplicationPauseStartEvent, Marks::EventComponent);
TAG(ApplicationPauseEndEvent, Marks::EventComponent);
TAG(ApplicationQuitEvent, Marks::EventComponent);

// The session entity. A session starts at launch and on every return from the background.

struct ApplicationSessionStartTimeComponent {
    DateTime time;
};
COMPONENT(ApplicationSessionStartTimeComponent, Marks::IdentifierMainComponent, time);

/// Worked out when the next session starts, since a killed game cannot record its end.
struct ApplicationSessionEndTimeComponent {
    DateTime time;
};
COMPONENT(ApplicationSessionEndTimeComponent, Marks::None, time);

struct ApplicationSessionTimeComponent {
    /// Seconds played since offline time was last reported.
    float time = 0;
    /// Seconds played since the session started.
    float clearTime = 0;
};
COMPONENT(ApplicationSessionTimeComponent, Marks::None, time, clearTime);

struct ApplicationOfflineTimeComponent {
    /// The time away last reported. On a first launch that is about two thousand years.
    TimeSpan timeSpan;
    TimeSpan minOfflineTime;
};
COMPONENT(ApplicationOfflineTimeComponent, Marks::UnSavableComponent, timeSpan, minOfflineTime);

/// Sessions that began with a report of offline time.
struct ApplicationSessionCountComponent {
    int count = 0;
};
COMPONENT(ApplicationSessionCountComponent, Marks::None, NOT_NEGATIVE(count));

/// When the last new day was noticed.
struct ApplicationDayTimeComponent {
    DateTime dayTime;
};
COMPONENT(ApplicationDayTimeComponent, Marks::None, dayTime);

/// Days with a session, not counting the first.
struct ApplicationPlayingDayCountComponent {
    int count = 0;
};
COMPONENT(ApplicationPlayingDayCountComponent, Marks::None, NOT_NEGATIVE(count));

/// On an event entity. There are two for each start, so test for its presence and do not count.
TAG(ApplicationSessionStartEvent, Marks::EventComponent);
/// `ApplicationOfflineTimeComponent` on the same entity holds a new time away.
TAG(ApplicationOfflineProcessedEvent, Marks::EventComponent);
TAG(ApplicationResetSessionTimeEvent, Marks::EventComponent);
/// On an entity of its own: the next return is from an advert, and its time away is not measured.
TAG(ApplicationSkipPauseState, Marks::UnSavableComponent);
TAG(NewDayEvent, Marks::EventComponent);

// The global entity

/// Marks the one entity of the region world that holds the wallet and the game clock.
TAG(GlobalComponent, Marks::IdentifierMainComponent | Marks::AutoInitFilter);

/// No game has been played for longer, in seconds: a hundred years. What a save claims beyond it is damage.
inline constexpr double longestPlayingTime = 100 * 365.25 * 24 * 3600;

/// The total time played.
struct TimeComponent {
    TimeSpan gameTime;
};
COMPONENT(TimeComponent, Marks::None, WITHIN(gameTime, 0.0, longestPlayingTime));

struct DayComponent {
    std::optional<DateTime> lastSystemTime;
    /// Days of play; 1 on the first.
    int day = 0;
};
COMPONENT(DayComponent, Marks::None, lastSystemTime, NOT_NEGATIVE(day));

// Requests for the time scale

struct EngineChangeTimeScaleEvent {
    /// Added to the scale.
    float value = 0;
};
COMPONENT(EngineChangeTimeScaleEvent, Marks::EventComponent, value);

TAG(EngineResetTimeScaleEvent, Marks::EventComponent);
TAG(EngineTimePauseEvent, Marks::EventComponent);

// Known to saves and data, but acted on by no system: every rule takes its time from the device.

struct ApplicationCountComponent {
    int count = 0;
};
COMPONENT(ApplicationCountComponent, Marks::None, count);

struct ServerAddressComponent {
    std::string address;
};
COMPONENT(ServerAddressComponent, Marks::None, address);

TAG(ApplicationTimeProcessedEvent, Marks::EventComponent);
TAG(ApplicationTimeProcessedState, Marks::None);
TAG(ConnectionAttemptsComponent, Marks::None);
TAG(DateTimeComponent, Marks::None);
TAG(ConnectToServerEvent, Marks::EventComponent);
TAG(RequestServerTimeEvent, Marks::EventComponent);
TAG(ConnectedState, Marks::None);
TAG(ConnectingState, Marks::None);
TAG(RegionComponent, Marks::None);
TAG(LoadRegionEvent, Marks::None);

// The cruise ship keeps a daily timetable. Its state and place follow from the clock alone, so neither a restart nor
// time in the background can strand it.

#include "core/catalog.h"
#include "core/lifecycle/components.h"
#include "economy/modifiers/components.h"
#include "engine/paths/spline.h"
#include "engine/time/clock.h"
#include "progression/rewards/components.h"
#include "progression/visitors/components.h"
#include "progression/visitors/views.h"

namespace {

using enum CruiseShipState;

// The defaults describe a ship that is away. `call` is an index into `cruiseShipTimes` and means
// nothing while `state` is `None`.
struct Whereabouts {
    CruiseShipState state = None;
    /// Of the path. While it is away, the ship stands at the end.
    double fraction = 1;
    int call = 0;
};

/// Nothing at the very instant at which one stage of a call gives way to the next.
std::optional<Whereabouts> Locate(const CruiseShipComponent& timetable, double berth, TimeSpan now) {
    // How much of a stage has passed, from 0 to 1. A stage of no length would divide by zero, but
    // `now` cannot lie strictly inside one, and the exact instants are turned away before this is
    // used.
    const auto share = [now](TimeSpan from, TimeSpan to) {
        return (now - from).TotalSeconds() / (to - from).TotalSeconds();
    };
    for (int call = 0; call < std::ssize(timetable.cruiseShipTimes); ++call) {
        const auto [start, arrival, departure, end] = timetable.cruiseShipTimes[call];
        // Both ends count as part of the call, so that they reach the next test and are not taken
        // for time away.
        if (now < start || now > end) continue;
        if (now == start || now == arrival || now == departure || now == end) return std::nullopt;
        // With the berth at 0.4, a start at 11:59:20 and an arrival at 12:00:00, the ship is
        // halfway through this stage at 11:59:40 and so at 0.4 * 0.5 = 0.2 of the path.
        if (now < arrival) return Whereabouts{MoveToCity, berth * share(start, arrival), call};
        if (now < departure) return Whereabouts{InCity, berth, call};
        // Covers the rest of the path: with the berth at 0.4, halfway through the departure gives
        // 0.4 + 0.6 * 0.5 = 0.7.
        return Whereabouts{Leave, berth + (1 - berth) * share(departure, end), call};
    }
    return Whereabouts{};
}

class CruiseShipInitSystem final : public IInitSystem {
public:
    void Init() override {
        for (auto [ship, timetable, path, speed, stops] : ships) {
            const double berth = stops.points.At(MoveToCity);
            // Seconds for the whole path at the ship's speed. The berth splits them: of 100
            // seconds with the berth at 0.4, 40 come before the arrival and 60 after the
            // departure.
            const double voyage = path.spline->CalculateLength() / speed.Value;
            std::vector<CruiseShipTimes> calls;
            for (const TimeSpan arrival : timetable.times) {
                const TimeSpan departure = arrival + timetable.delay;
                calls.push_back({arrival - TimeSpan::FromSeconds(berth * voyage), arrival, departure,
                                 departure + TimeSpan::FromSeconds((1 - berth) * voyage)});
            }
            timetable.cruiseShipTimes = std::move(calls);
            // A ship that starts out away keeps the state `None`, which would not count as a
            // change. The event makes the first pass settle it all the same.
            ship.Set<CruiseShipStateChangedEvent>();
        }
    }

private:
    EntityFilter<CruiseShipComponent, SplineComponent, SpeedComponent, CruiseShipStopPointsComponent> ships{this};
};

class CruiseShipRunSystem final : public IRunSystem {
public:
    void Run() override {
        for (auto [ship, timetable, place, status, stops] : ships) {
            const auto due = Locate(timetable, stops.points.At(MoveToCity), clock->Now().TimeOfDay());
            if (!due) continue;
            // Overwritten from the clock on each pass, so errors in movement cannot add up.
            place.currentDistance = static_cast<float>(due->fraction * place.totalDistance);
            // `exchange` stores the new state and hands back the old one for the comparison.
            if (std::exchange(status.cruiseShipState, due->state) != due->state)
                ship.Set<CruiseShipStateChangedEvent>();
            // Asks for the event and not for a change just made, so that the one set at start
            // counts too.
            if (ship.Has<CruiseShipStateChangedEvent>()) Settle(ship, place, due->state);
            if (due->state != None) BeginCall(ship, due->call);
        }
    }

private:
    static void Settle(EntityHandle ship, const SplineInfoComponent& place, CruiseShipState state) {
        PlaceVisitor(ship, *place.spline, place.currentDistance);
        if (state == MoveToCity || state == Leave) {
            ship.Set<MovementState>();
        } else {
            ship.Remove<MovementState>();
        }
    }

    /// Starts the rewards afresh, once for each call of each day.
    void BeginCall(EntityHandle ship, int call) const {
        // Nothing is recorded yet, so the call is tried again on the next pass.
        if (calendars.Empty()) return;
        const int today = calendars.Entity(0).Get<DayComponent>().day;
        const auto* last = ship.TryGet<CruiseShipActivateComponent>();
        // This runs on each pass of a call, and the record lets it through once. After day 5, call
        // 0, both day 5, call 1 and day 6, call 0 differ from it and start new rewards.
        if (last && last->day == today && last->index == call) return;
        ship.Set(CruiseShipActivateComponent{today, call});
        ship.Set<RewardsSequenceCreateEvent>();
    }

    // A paused ship is passed over. Once resumed, it takes the place that the clock then gives.
    EntityFilter<CruiseShipComponent, SplineInfoComponent, CruiseShipStateComponent, CruiseShipStopPointsComponent,
                 Without<PausedState>>
        ships{this};
    EntityFilter<GlobalComponent, DayComponent> calendars{this};
    Injected<IClock> clock{this};
};

}  // namespace

void RegisterCruiseShip(Catalog& catalog) {
    catalog.AddBehaviour<CruiseShipView>();
    catalog.systems.Add<CruiseShipInitSystem>(SystemsGroupsType::InteractiveObjects);
    catalog.systems.Add<CruiseShipRunSystem>(SystemsGroupsType::InteractiveObjects).HandlerRun();
}

// Calendar days and the game clock.

#include "core/catalog.h"
#include "core/lifecycle/components.h"
#include "engine/base/integers.h"
#include "engine/time/clock.h"
#include "engine/time/frame_time.h"
#include "persistence/services/components.h"

namespace {

/// Looks at the date only when a session starts, so a session that runs past midnight stays on its day.
class NewDayCheckSystem final : public IRunSystem {
public:
    void Run() override {
        if (startEvents.Empty()) return;
        const DateTime now = clock->Now();
        for (auto [entity, last, days] : calendars) {
            if (!last.dayTime.IsNever()) {
                if (now.Date() <= last.dayTime.Date()) continue;
                SaturatingIncrement(days.count);
            }
            last.dayTime = now;
            entity.Set<NewDayEvent>();
        }
    }

private:
    EntityFilter<ApplicationSessionStartEvent> startEvents{this};
    EntityFilter<ApplicationDayTimeComponent, ApplicationPlayingDayCountComponent> calendars{this};
    Injected<IClock> clock{this};
};

/// Advances the game clock. The developers' N key forces a new day.
class TimeRunSystem final : public IRunSystem {
public:
    void Run() override {
        for (auto [entity, clock] : clocks) {
            for (auto [press, key] : keyPresses) {
                if (key.keyCode == KeyCode::N) entity.Set<NewDayEvent>();
            }
            clock.gameTime += TimeSpan::FromSeconds(time->deltaTime);
        }
    }

private:
    EntityFilter<KeyDownEvent> keyPresses{this};
    EntityFilter<GlobalComponent, TimeComponent> clocks{this};
    Injected<FrameTime> time{this};
};

class DayRunSystem final : public IRunSystem {
public:
    void Run() override {
        if (newDays.Empty()) return;
        for (auto [entity, counter] : counters) SaturatingIncrement(counter.day);
    }

private:
    EntityFilter<NewDayEvent> newDays{this};
    EntityFilter<GlobalComponent, DayComponent> counters{this};
};

/// Where a request for the server's time would be answered. The game trusts the device's clock, so it lapses.
class RequestServerTimeHandler final : public IRunSystem {
public:
    void Run() override {}

private:
    EntityFilter<ServerAddressComponent, ConnectedState, RequestServerTimeEvent> requests{this};
};

}  // namespace

void RegisterCalendar(Catalog& catalog) {
    SystemRegistry& systems = catalog.systems;
    systems.Add<NewDayCheckSystem>(EngineSystemGroupType::Lifecycle);
    systems.Add<TimeRunSystem>(SystemsGroupsType::Global);
    systems.Add<DayRunSystem>(SystemsGroupsType::Global).Handler();
    systems.Add<RequestServerTimeHandler>(GlobalSystemGroupType::Server).Handler();
}

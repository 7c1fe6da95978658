// The gyrocopter flies to an open city, hovers and flies off. The first tap of a visit pays a drop.

#include "core/catalog.h"
#include "engine/paths/spline.h"
#include "engine/time/frame_time.h"
#include "progression/visitors/views.h"
#include "progression/visitors/visits.h"

namespace {

class GyroPositionsComponentWrapper final : public ComponentWrapper<GyroPositionsComponent> {
    BEHAVIOUR(GyroPositionsComponentWrapper, ComponentWrapper<GyroPositionsComponent>);
};

// Both flights of a visit reuse one spline, rebuilt in place, so the length must be measured after
// Rebuild. The fresh SplineInfoComponent puts the distance back to 0, or the visitor could seem to
// have finished the new flight already.
void Fly(EntityHandle gyro, Spline& path, Vector3 from, Vector3 to) {
    path.Rebuild({from, to});
    gyro.Set(SplineInfoComponent{.currentDistance = 0, .spline = &path, .totalDistance = path.CalculateLength()});
    gyro.Set<MovementState>();
    PlaceVisitor(gyro, path, 0);
}

class GyroInitSystem final : public IInitSystem {
public:
    void Init() override {
        for (auto [gyro, schedule] : gyros) ScheduleFirstVisit(gyro, schedule);
    }

private:
    EntityFilter<GyroComponent> gyros{this};
};

class GyroActivateHandler final : public IRunSystem {
public:
    void Run() override {
        for (auto [gyro, visit] : tapped) {
            // A tap at an earlier stage cuts the visit short. One that is already leaving keeps
            // its flight, since `StartLeave` would build the path again from the present position.
            if (visit.gyroState != GyroState::Leave) visit.gyroState = GyroState::StartLeave;
            gyro.Set<DropEvent>();
            gyro.Set<RewardsReceiveEvent>();
        }
    }

private:
    EntityFilter<GyroComponent, ActivateEvent> tapped{this};
};

class GyroRunSystem final : public IRunSystem {
public:
    void Run() override {
        using enum GyroState;
        for (auto [gyro, visit, place, positions, path] : visible) {
            switch (visit.gyroState) {
                case None:
                    // Loaded in mid-visit: a save holds that it was visible, but not where. It comes again.
                    SetLocked(gyro, true);
                    break;
                case StartFlyToCity:
                    // The flight is then tested in the same pass, so one of no length goes
                    // straight on to hovering.
                    place.currentDistance = 0;
                    visit.gyroState = FlyToCity;
                    [[fallthrough]];
                case FlyToCity:
                    if (place.currentDistance < positions.toCityDistance) break;
                    gyro.Remove<MovementState>();
                    visit.gyroState = GyroState::Wait;
                    break;
                case GyroState::Wait:
                    // Starts from 0, because both ways into a visit clear the timer: IsVisitDue
                    // for a scheduled one and GyroSpawnRunSystem for a called one.
                    visit.timer += time->deltaTime;
                    // The time goes on counting while NotLeaveState holds the visitor. If the tag
                    // goes after `waitTime` has passed, the visitor leaves on the next pass.
                    if (gyro.Has<NotLeaveState>() || visit.timer < visit.waitTime) break;
                    visit.timer = 0;
                    visit.gyroState = StartLeave;
                    break;
                case StartLeave:
                    // Starts from where the visitor is now, which need not be the hover point: a
                    // tap can send it away in mid-flight.
                    Fly(gyro, *path.spline, gyro.Get<EntityObjectComponent>().gameObject->Position(),
                        positions.endPosition->Position());
                    visit.gyroState = Leave;
                    break;
                case Leave:
                    if (!IsAtEnd(place)) break;
                    SetLocked(gyro, true);
                    // Needed after a tap, which skips the reset at the end of the wait. Tapped
                    // after 3 seconds of hovering, the visitor would otherwise start its hidden
                    // time at 3 and come back early.
                    visit.timer = 0;
                    break;
            }
        }
    }

private:
    EntityFilter<GyroComponent, SplineInfoComponent, GyroPositionsComponent, SplineComponent, Without<LockComponent>>
        visible{this};
    Injected<FrameTime> time{this};
};

class GyroSpawnRunSystem final : public IRunSystem {
public:
    void Run() override {
        // Without an open city the hidden time stands still, and a call stays pending in its tag
        // until a city opens.
        if (cities.Empty()) return;
        for (auto [gyro, visit, positions, path] : called) {
            gyro.Remove<GyroCalledState>();
            // A called visit ends the cooldown early, and the event announces the change.
            if (gyro.Has<DelayState>()) {
                gyro.Remove<DelayState>();
                gyro.Set<DelayChangedEvent>();
            }
            // This path does not go through IsVisitDue, so the hidden time counted so far must be
            // cleared here, or it would shorten the hover.
            visit.timer = 0;
            Spawn(gyro, visit, positions, path);
        }
        for (auto [gyro, visit, positions, path] : hidden) {
            if (IsVisitDue(visit, time->deltaTime)) Spawn(gyro, visit, positions, path);
        }
    }

private:
    void Spawn(EntityHandle gyro, GyroComponent& visit, GyroPositionsComponent& positions, SplineComponent& path) {
        visit.gyroState = GyroState::StartFlyToCity;
        BeginVisit(gyro);
        Fly(gyro, *path.spline, positions.startPosition->Position(),
            HoverPoint(positions, RandomCity(cities, *random)));
        // Must follow Fly, which rebuilds the path: before that, the spline still holds the last
        // flight of the previous visit.
        positions.toCityDistance = path.spline->CalculateLength();
    }

    // Takes the first entry for the city. A city that is not listed gives the origin of the world.
    static Vector3 HoverPoint(const GyroPositionsComponent& positions, TradingCityType city) {
        for (const TransformTradingCityType& entry : positions.cityPositions) {
            if (entry.type == city) return entry.transform->Position();
        }
        return Vector3(0);
    }

    EntityFilter<GyroComponent, GyroPositionsComponent, SplineComponent, LockComponent, Without<DelayState>> hidden{
        this};
    // Unlike `hidden`, this takes visitors in their cooldown as well. It does ask for
    // LockComponent, so a call made during a visit waits until the visitor is hidden again.
    EntityFilter<GyroComponent, GyroPositionsComponent, SplineComponent, With<LockComponent, GyroCalledState>> called{
        this};
    OpenCities cities{this};
    Injected<FrameTime> time{this};
    Injected<Random> random{this};
};

/// Runs after the reward pipeline, while the paid reward still exists.
class GyroViewSystem final : public IRunSystem {
public:
    void Run() override {
        for (auto [gyro, view, source] : tapped) {
            for (auto [reward, type] : rewards) {
                // The reward is matched by its source, as other rewards may exist at the same
                // time. The first match is shown and the rest are passed over.
                if (type != source) continue;
                view.value->ActivateReward(reward);
                break;
            }
        }
    }

private:
    EntityFilter<GyroViewRef, RewardsSourceTypeComponent, ActivateEvent> tapped{this};
    EntityFilter<RewardComponent, RewardsSourceTypeComponent> rewards{this};
};

}  // namespace

void RegisterGyro(Catalog& catalog) {
    catalog.AddBehaviour<GyroView>();
    catalog.AddBehaviour<GyroPositionsComponentWrapper>();
    SystemRegistry& systems = catalog.systems;
    constexpr auto group = SystemsGroupsType::InteractiveObjects;
    systems.Add<GyroInitSystem>(group);
    systems.Add<GyroActivateHandler>(group);
    systems.Add<GyroRunSystem>(group);
    systems.Add<GyroSpawnRunSystem>(group).HandlerRun();
    systems.Add<GyroViewSystem>(SystemsGroupsType::View).Handler();
}

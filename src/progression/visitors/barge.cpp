// The barge sails to its stop and waits there until the player takes its reward for a video, or sends it away.

#include "core/catalog.h"
#include "engine/paths/spline.h"
#include "engine/time/frame_time.h"
#include "progression/visitors/views.h"
#include "progression/visitors/visits.h"

namespace {

class BargaInitSystem final : public IInitSystem {
public:
    void Init() override {
        for (auto [barge, schedule] : barges) ScheduleFirstVisit(barge, schedule);
    }

private:
    EntityFilter<BargaComponent> barges{this};
};

// A tap only raises the DropEvent. The barge stays at its stop until a BargaLeaveEvent comes.
class BargaActivateHandler final : public IRunSystem {
public:
    void Run() override {
        for (const EntityHandle barge : tapped) barge.Set<DropEvent>();
    }

private:
    EntityFilter<With<BargaComponent>, ActivateEvent> tapped{this};
};

class BargaRunSystem final : public IRunSystem {
public:
    void Run() override {
        for (auto [barge, place, stop] : sailing) {
            // The stop is a share of the whole path: a stopPoint of 0.4 on a path of 200 puts it
            // at 80.
            const float stopDistance = stop.stopPoint * place.totalDistance;
            // The end is tested first, and locking there closes the visit: it takes the barge out
            // of this filter and into the one of BargaSpawnRunSystem.
            if (IsAtEnd(place)) {
                SetLocked(barge, true);
            } else if (place.currentDistance >= stopDistance && !barge.Has<BargaLeaveState>()) {
                // Every launch sets it moving again, so without this it would creep on.
                place.currentDistance = stopDistance;
                // Without MovementState the barge also drops out of this system until
                // BargaLeaveHandler gives it back.
                barge.Remove<MovementState>();
            }
        }
    }

private:
    EntityFilter<With<BargaComponent>, SplineInfoComponent, BargaStopPointComponent, MovementState,
                 Without<LockComponent>>
        sailing{this};
};

class BargaSpawnRunSystem final : public IRunSystem {
public:
    void Run() override {
        for (auto [barge, schedule, place] : hidden) {
            if (!IsVisitDue(schedule, time->deltaTime)) continue;
            // The last visit left the barge at the end of its path. Unless it goes back to the
            // start, BargaRunSystem would lock it again at once.
            place.currentDistance = 0;
            BeginVisit(barge);
            // A leave state kept from the last visit would carry the barge straight past its stop.
            barge.Remove<BargaLeaveState>();
        }
    }

private:
    EntityFilter<BargaComponent, SplineInfoComponent, LockComponent, Without<DelayState>> hidden{this};
    Injected<FrameTime> time{this};
};

class BargaRewardReceivedHandler final : public IRunSystem {
public:
    void Run() override {
        for (const EntityHandle barge : paid) barge.Set<BargaLeaveEvent>();
    }

private:
    EntityFilter<With<BargaComponent>, RewardsReceiveEvent> paid{this};
};

class BargaLeaveHandler final : public IRunSystem {
public:
    void Run() override {
        for (const EntityHandle barge : leaving) {
            // Both are needed: MovementState sets the barge going again, and the leave state keeps
            // BargaRunSystem from pulling it back to the stop that it has already reached.
            barge.Set<BargaLeaveState>();
            barge.Set<MovementState>();
        }
    }

private:
    EntityFilter<With<BargaComponent>, BargaLeaveEvent> leaving{this};
};

/// The barge has no tap effect: its dialog shows the reward.
class BargaViewSystem final : public IRunSystem {
public:
    void Run() override {}
};

}  // namespace

void RegisterBarge(Catalog& catalog) {
    catalog.AddBehaviour<BargaView>();
    SystemRegistry& systems = catalog.systems;
    constexpr auto group = SystemsGroupsType::InteractiveObjects;
    systems.Add<BargaInitSystem>(group);
    systems.Add<BargaActivateHandler>(group);
    systems.Add<BargaRunSystem>(group);
    systems.Add<BargaSpawnRunSystem>(group).HandlerRun();
    // Placed before BargaLeaveHandler so that the leave event raised for a received reward is
    // there when that handler runs.
    systems.Add<BargaRewardReceivedHandler>(group).Handler().UpdateBefore("BargaLeaveHandler");
    systems.Add<BargaLeaveHandler>(group).Handler();
    systems.Add<BargaViewSystem>(SystemsGroupsType::View).Handler();
}

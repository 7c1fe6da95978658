// The circle of boost offers, their countdowns, and what a watched video turns an offer into.

#include <algorithm>
#include <cmath>

#include "core/catalog.h"
#include "core/components.h"
#include "economy/boosts/components.h"
#include "economy/modifiers/components.h"
#include "economy/trading/components.h"
#include "engine/data/assets.h"
#include "engine/time/frame_time.h"
#include "entities/operations.h"
#include "entities/preset.h"
#include "persistence/services/components.h"

namespace {

using Managers = EntityFilter<BoostsComponent, BoostsDataComponent>;
using Boosts = EntityFilter<BoostComponent, BoostDataComponent>;

// The data is null when LoadBoostsInitSystem found no match; None lets callers go on without a
// test.
BoostType TypeOf(const BoostDataComponent& data) {
    return data.boostData ? data.boostData->boostType : BoostType::None;
}

// True for a kind activated in this lap, whether it still runs or has ended.
bool IsUsed(const BoostsComponent& circle, BoostType type) {
    return std::ranges::find(circle.activatedCircleBoosts, type) != circle.activatedCircleBoosts.end();
}

/// Adds the change event of the stat that a boost of this kind modifies.
void SetChanged(EntityHandle entity, BoostType type) {
    switch (type) {
        case BoostType::Consumption: entity.Set<CargoConsumerChangedEvent>(); break;
        case BoostType::FactoryLines: entity.Set<CargoGeneratorChangedEvent>(); break;
        case BoostType::TransportSpeed: entity.Set<SpeedChangedEvent>(); break;
        default: break;
    }
}

/// Counts down every offer and running boost whose dialog is closed, and ends those whose time is up. An ended
/// boost is destroyed at once, so that the stat handlers later in the pass no longer find its modifier.
class BoostRunSystem final : public IRunSystem {
public:
    void Run() override {
        std::vector<EntityHandle> ended;
        for (auto [boost, state, data] : boosts) {
            const float left = state.timer - time->deltaTime;
            // Raised only when the whole seconds change: 10.1 to 9.9 raises it, 10.9 to 10.7 does
            // not. From 0.1 to -0.1 both truncate to zero, so the last step raises none.
            if (std::trunc(state.timer) - std::trunc(left) > 0) boost.Set<TimerChangedEvent>();
            state.timer = left;
            if (left <= 0) ended.push_back(boost);
        }
        for (const EntityHandle boost : ended) {
            // The type is read before Destroy, and both events go on new entities because the
            // boost itself is about to vanish. An offer that ran out unanswered takes this path
            // too.
            const BoostType type = TypeOf(boost.Get<BoostDataComponent>());
            SetChanged(NewEventEntity(World()), type);
            NewEventEntity(World()).Set(BoostDestroyEvent{type});
            boost.Destroy();
        }
    }

private:
    EntityFilter<BoostComponent, BoostDataComponent, Without<StoppedState>> boosts{this};
    Injected<FrameTime> time{this};
};

/// Makes the offers. A lap is over when every kind of the circle has run and none of them still runs; that is
/// tested every pass, so a lap also ends when its last boosts end together or were lost with a restart.
class BoostsRunSystem final : public IRunSystem {
public:
    void Run() override {
        const EntityHandle manager = FindEntity(managers);
        // The filter leaves out a paused manager, so the circle's timer stands still during a
        // pause.
        if (manager.IsNull()) return;
        auto& circle = manager.Get<BoostsComponent>();
        const auto& data = manager.Get<BoostsDataComponent>();
        // Sets the start delay once. BoostActivateHandler sets isTimer as well, so that this does
        // not overwrite the delay it has chosen.
        if (!circle.isTimer) {
            circle.timer = data.startDelay;
            circle.isTimer = true;
        }
        // While any boost is stopped, neither the lap test nor the circle's countdown goes on.
        if (stopped.Any()) return;
        if (IsLapOver(circle, data)) {
            // Clearing the list also makes IsLapOver false in the next pass; otherwise the delay
            // would be set anew each time and never run down.
            circle.activatedCircleBoosts.clear();
            circle.timer = data.allActivateDelay;
        }
        circle.timer -= time->deltaTime;
        if (circle.timer > 0) return;
        // With every kind used or on offer there is nothing to add, but the timer still restarts,
        // so the next try comes after frequencyTime.
        if (const BoostObject* next = NextOffer(circle, data)) Offer(*next, data.waitTime);
        circle.timer = data.frequencyTime;
    }

private:
    bool IsLapOver(const BoostsComponent& circle, const BoostsDataComponent& data) const {
        // Comparing sizes is enough because a used kind is not offered again within the lap. An
        // offer that was refused or ran out does not count.
        if (data.circleBoosts.empty() || circle.activatedCircleBoosts.size() < data.circleBoosts.size()) return false;
        // Inside the loop, data is the boost's own component and hides the parameter of that name.
        for (auto [boost, state, data] : boosts) {
            if (IsUsed(circle, TypeOf(data))) return false;
        }
        return true;
    }

    // Counts waiting offers and running boosts alike, so a kind has no second offer while one
    // exists.
    bool IsOffered(BoostType type) const {
        for (auto [boost, state, data] : boosts) {
            if (TypeOf(data) == type) return true;
        }
        return false;
    }

    // Takes the first free kind in the order of the asset. With Consumption used and FactoryLines
    // on offer, the circle Consumption, FactoryLines, TransportSpeed yields TransportSpeed.
    const BoostObject* NextOffer(const BoostsComponent& circle, const BoostsDataComponent& data) const {
        for (const BoostObject* candidate : data.circleBoosts) {
            if (candidate && !IsUsed(circle, candidate->boostType) && !IsOffered(candidate->boostType))
                return candidate;
        }
        return nullptr;
    }

    void Offer(const BoostObject& boost, float waitTime) const {
        const EntityHandle offer = World().CreateEntity();
        // The timer first holds the time left to accept the offer; activation replaces it with the
        // duration. The name is what LoadBoostsInitSystem searches by.
        offer.Set(BoostComponent{waitTime, false, boost.name});
        offer.Set(BoostDataComponent{&boost});
        offer.Set<UnSavableEntityComponent>();
    }

    EntityFilter<BoostsComponent, BoostsDataComponent, Without<PausedState>> managers{this};
    Boosts boosts{this};
    EntityFilter<With<BoostComponent, StoppedState>> stopped{this};
    Injected<FrameTime> time{this};
};

class BoostVideoRewardHandler final : public IRunSystem {
public:
    void Run() override {
        for (const EntityHandle boost : completed) {
            boost.Set<BoostActivateEvent>();
            boost.Remove<RewardedVideoCompletedState>();
        }
        for (auto [boost, state, data] : skipped) {
            boost.Set<BoostNotActivatedEvent>();
            // Only announces the end; BoostNotActivatedHandler destroys the boost later in the
            // pass, in the handler list.
            NewEventEntity(World()).Set(BoostDestroyEvent{TypeOf(data)});
        }
    }

private:
    EntityFilter<With<BoostComponent, BoostDataComponent, RewardedVideoCompleteEvent>> completed{this};
    EntityFilter<BoostComponent, BoostDataComponent, With<RewardedVideoSkippedEvent>> skipped{this};
};

/// The stat handlers, later in the pass, take the new modifier up.
class BoostActivateHandler final : public IRunSystem {
public:
    void Run() override {
        const EntityHandle manager = FindEntity(managers);
        for (auto [boost, state, data] : activated) {
            // BoostRunSystem skips stopped boosts, so the countdown resumes only with this
            // removal.
            boost.Remove<StoppedState>();
            state.isActivated = true;
            if (!data.boostData) continue;
            // Waiting time that is left does not carry over: 20 seconds left and a duration of 300
            // give 300.
            state.timer = data.boostData->duration;
            // Without a manager there is no circle to update, but the boost still gets its
            // modifier.
            if (!manager.IsNull()) {
                auto& circle = manager.Get<BoostsComponent>();
                // Marks the kind as used for this lap. Doing it here, not in Offer, lets an offer
                // that was not accepted return in the same lap.
                circle.activatedCircleBoosts.push_back(data.boostData->boostType);
                circle.isTimer = true;
                circle.timer = manager.Get<BoostsDataComponent>().activateDelay;
            }
            AddModifier(boost, *data.boostData);
        }
    }

private:
    static void AddModifier(EntityHandle boost, const BoostObject& data) {
        const double factor = data.multiplier;
        switch (data.boostType) {
            case BoostType::Consumption:
                boost.GetOrAdd<CargoConsumerModifierComponent>().MultiplicativeValue = factor;
                break;
            case BoostType::FactoryLines:
                boost.GetOrAdd<CargoGeneratorModifierComponent>().MultiplicativeValue = factor;
                break;
            case BoostType::TransportSpeed:
                boost.GetOrAdd<SpeedModifierComponent>().MultiplicativeValue = factor;
                // A vehicle type of none matches every vehicle.
                boost.Set(VehicleTypeComponent{VehicleType::None});
                break;
            // Returns before SetChanged, so no change event is raised where no modifier was added.
            default: return;
        }
        SetChanged(boost, data.boostType);
    }

    EntityFilter<BoostComponent, BoostDataComponent, With<BoostActivateEvent>> activated{this};
    Managers managers{this};
};

class BoostNotActivatedHandler final : public IRunSystem {
public:
    void Run() override {
        // Without this test, the circle's timer would be set back to notActivateDelay in every
        // pass.
        if (refused.Empty()) return;
        const EntityHandle manager = FindEntity(managers);
        if (!manager.IsNull())
            manager.Get<BoostsComponent>().timer = manager.Get<BoostsDataComponent>().notActivateDelay;
        for (const EntityHandle boost : refused) boost.Destroy();
    }

private:
    EntityFilter<With<BoostNotActivatedEvent>> refused{this};
    Managers managers{this};
};

/// Boosts are not saved, so there is normally none to find its data again.
class LoadBoostsInitSystem final : public IInitSystem {
public:
    void Init() override {
        const EntityHandle manager = FindEntity(managers);
        for (auto [boost, state] : boosts) {
            const BoostObject* found = nullptr;
            if (!manager.IsNull()) {
                const auto& circle = manager.Get<BoostsDataComponent>().circleBoosts;
                const auto match = std::ranges::find_if(
                    circle, [&state](const BoostObject* entry) { return entry && entry->name == state.boostDataName; });
                if (match != circle.end()) found = *match;
            }
            // Set even when nothing was found, so that the filters asking for BoostDataComponent
            // still see the boost and can count it down.
            boost.Set(BoostDataComponent{found});
        }
    }

private:
    EntityFilter<BoostComponent> boosts{this};
    Managers managers{this};
};

void CheckBoosts(const Assets& assets, const Scene& /*scene*/) {
    constexpr float hour = 3600;
    for (const BoostObject* boost : assets.All<BoostObject>()) {
        if (boost->boostType == BoostType::None) boost->FailData("boostType must be set");
        // Both limits are excluded: 3599 seconds pass, 0 and 3600 do not.
        if (boost->duration <= 0 || boost->duration >= hour)
            boost->FailData("duration must be above 0 and under an hour");
        if (boost->multiplier <= 0) boost->FailData("multiplier must be above 0");
        if (!boost->icon) boost->FailData("icon must be set");
    }
    for (const EntityPreset* preset : assets.All<EntityPreset>()) {
        if (!preset->HasComponent<BoostsDataComponent>()) continue;
        const auto& data = preset->GetComponent<BoostsDataComponent>();
        if (data.circleBoosts.empty()) preset->FailData("circleBoosts must not be empty");
        for (std::size_t index = 0; index < data.circleBoosts.size(); ++index) {
            const BoostObject* boost = data.circleBoosts[index];
            // The circle tells its kinds apart by type alone.
            const auto same = [boost](const BoostObject* other) { return other->boostType == boost->boostType; };
            // Looks only at earlier entries. With Consumption listed twice, just one could be
            // activated, and 1 would stay below the circle's size of 2, so the lap would never
            // end.
            if (std::any_of(data.circleBoosts.begin(), data.circleBoosts.begin() + index, same)) {
                preset->FailData("circleBoosts must not repeat a boostType");
            }
        }
        // At 0, frequencyTime would try for a new offer in every pass, and waitTime would end an
        // offer at its first countdown.
        if (data.frequencyTime <= 0 || data.waitTime <= 0)
            preset->FailData("frequencyTime and waitTime must be above 0");
    }
}

}  // namespace

void RegisterBoosts(Catalog& catalog) {
    using enum SystemsGroupsType;
    SystemRegistry& systems = catalog.systems;
    catalog.AddAsset<BoostObject>();
    // Boosts is the enumerator here: using enum in this function hides the filter alias of the
    // same name.
    systems.Add<BoostRunSystem>(Boosts);
    systems.Add<BoostsRunSystem>(Boosts);
    // Both systems are in the run list of one group, so the mark takes effect and a completed
    // video activates its boost in the same pass.
    systems.Add<BoostVideoRewardHandler>(Boosts).UpdateBefore("BoostActivateHandler");
    systems.Add<BoostActivateHandler>(Boosts);
    // As a handler it runs after every run list, so it meets the refusals that
    // BoostVideoRewardHandler raised in this pass.
    systems.Add<BoostNotActivatedHandler>(Boosts).Handler();
    systems.Add<LoadBoostsInitSystem>(LoadingSystemGroupsType::GameLoading);
    catalog.dataChecks.push_back(CheckBoosts);
}

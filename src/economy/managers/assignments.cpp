// Managers at work. A manager is its own modifier entity, so its city identifier aims its bonus at that city.

#include "core/catalog.h"
#include "core/mechanics/cycles.h"
#include "economy/managers/components.h"
#include "economy/modifiers/components.h"
#include "economy/trading/family.h"
#include "engine/time/frame_time.h"
#include "entities/operations.h"

namespace {

// Switches one multiplier on the manager's own entity. The change is announced on a new entity in
// both cases, because a stat has to be worked out again after a bonus ends as well. `factor`
// counts only when `applies` is true.
template <class Modifier, class ChangedEvent>
void SetModifier(EntityHandle manager, bool applies, double factor) {
    if (applies) {
        manager.Set<Modifier>().MultiplicativeValue = factor;
    } else {
        manager.Remove<Modifier>();
    }
    NewEventEntity(manager.World()).Set<ChangedEvent>();
}

// Applying and removing choose their branch by the manager's present bonus type. That type must
// therefore stay the same while the manager is assigned, or the old modifier would be left behind.
void SetCityBonus(EntityHandle entity, bool applies) {
    const auto& manager = entity.Get<ManagerComponent>();
    const double share = manager.bonusInCityValue;
    switch (manager.bonusInCityType) {
        case ManagerBonusInCityType::None: break;
        case ManagerBonusInCityType::CostUpgrade:
            // A cost bonus lowers the factor, while the others raise it: a share of 0.2 gives 0.8
            // here and 1.2 for income or speed.
            SetModifier<UpgradeCostModifierComponent, UpgradeCostChangedEvent>(entity, applies, 1 - share);
            break;
        case ManagerBonusInCityType::Income:
            SetModifier<CargoCostModifierComponent, CargoCostChangedEvent>(entity, applies, 1 + share);
            break;
        case ManagerBonusInCityType::SpeedTransport:
            SetModifier<SpeedModifierComponent, SpeedChangedEvent>(entity, applies, 1 + share);
            // The speed modifier goes together with a vehicle type, so both have to come and go as
            // a pair.
            if (applies) {
                entity.Set(VehicleTypeComponent{VehicleType::None});
            } else {
                entity.Remove<VehicleTypeComponent>();
            }
            break;
    }
}

/// Collects the income of managed cities.
class ManagerAssignInCityRunSystem final : public IRunSystem {
public:
    void Run() override {
        for (auto [manager, city, timer] : managers) {
            // The timer advances before the town is looked up. A cycle that ends while the city
            // has no town with a `CollectComponent` therefore passes without an event, and the
            // next one starts as usual.
            if (!AdvanceCycle(timer, time->deltaTime)) continue;
            if (const EntityHandle town = FindInCity(townsWithIncome, city); !town.IsNull()) town.Set<CollectEvent>();
        }
    }

private:
    EntityFilter<CityId, ProcessingComponent, With<ManagerComponent, ManagerAssignedInCityState>> managers{this};
    EntityFilter<CityId, With<CityComponent, CollectComponent>> townsWithIncome{this};
    Injected<FrameTime> time{this};
};

/// The two unassign handlers follow, so the predecessor leaves in the same pass.
class ManagerAssignInCityHandler final : public IRunSystem {
public:
    void Run() override {
        for (auto [manager, city] : requests) {
            // The lookup must come before the newcomer gets the assigned state, or it could find
            // the newcomer itself and send it away.
            if (const EntityHandle predecessor = FindInCity(assigned, city); !predecessor.IsNull()) {
                // These are only requests. Until the unassign handlers run, the predecessor keeps
                // its state and bonus, so for a moment the city has two assigned managers.
                predecessor.Set<ManagerUnassignInCityEvent>();
                // Does nothing to a predecessor without research work, since the handler's filter
                // asks for that state too.
                predecessor.Set<ManagerUnassignResearchEvent>();
            }
            manager.Set<ManagerAssignedInCityState>();
            SetCityBonus(manager, true);
            manager.Remove<ManagerNewState>();
        }
    }

private:
    // A manager already in charge is left out, so a repeated request neither replaces it with
    // itself nor announces its bonus again.
    EntityFilter<CityId, With<ManagerComponent, ManagerAssignInCityEvent>, Without<ManagerAssignedInCityState>>
        requests{this};
    EntityFilter<CityId, With<ManagerComponent, ManagerAssignedInCityState>> assigned{this};
};

class ManagerUnassignInCityHandler final : public IRunSystem {
public:
    void Run() override {
        for (const EntityHandle manager : requests) {
            // Losing this state also takes the manager out of the collecting system's filter, so
            // its cycle stops there.
            manager.Remove<ManagerAssignedInCityState>();
            SetCityBonus(manager, false);
        }
    }

private:
    EntityFilter<With<ManagerComponent, ManagerAssignedInCityState, ManagerUnassignInCityEvent>> requests{this};
};

// What the two research handlers share: the switch of the bonus and the reset of the generators it
// affects.
class ResearchBonusHandler : public IRunSystem {
protected:
    void SetResearchBonus(EntityHandle manager, bool applies) const {
        SetModifier<ResearchPointGeneratorSpeedModifierComponent, ResearchPointGeneratorSpeedChangedEvent>(
            manager, applies, 1 + manager.Get<ManagerComponent>().bonusResearchValue);
        // The speed's handler has had its turn in this pass and will miss that event. It works out anew, in the next
        // pass, any stat that is not marked as initialised.
        for (const EntityHandle generator : generators) {
            generator.Remove<InitializedComponent<ResearchPointGeneratorSpeedComponent>>();
        }
    }

private:
    // Has no city in its terms, so a change to one manager resets the speed of every generator,
    // whatever its city.
    EntityFilter<With<ResearchPointGeneratorSpeedComponent>> generators{this};
};

// Unlike the city handler, this one looks for no predecessor, so several managers can do research
// at once. It doesn't ask for a city assignment either.
class ManagerAssignResearchHandler final : public ResearchBonusHandler {
public:
    void Run() override {
        for (const EntityHandle manager : requests) {
            manager.Set<ManagerAssignedResearchState>();
            SetResearchBonus(manager, true);
        }
    }

private:
    EntityFilter<With<ManagerComponent, ManagerAssignResearchEvent>, Without<ManagerAssignedResearchState>> requests{
        this};
};

class ManagerUnassignResearchHandler final : public ResearchBonusHandler {
public:
    void Run() override {
        for (const EntityHandle manager : requests) {
            // Only research ends here. The city state and its bonus have their own event and
            // handler, so a manager can give up one and keep the other.
            manager.Remove<ManagerAssignedResearchState>();
            SetResearchBonus(manager, false);
        }
    }

private:
    EntityFilter<With<ManagerComponent, ManagerAssignedResearchState, ManagerUnassignResearchEvent>> requests{this};
};

}  // namespace

void RegisterManagerAssignments(Catalog& catalog) {
    constexpr auto group = SystemsGroupsType::Managers;
    SystemRegistry& systems = catalog.systems;
    systems.Add<ManagerAssignInCityRunSystem>(group);
    // Raises the events that the unassign handlers below take up, so a change to this order
    // affects how a city is handed over.
    systems.Add<ManagerAssignInCityHandler>(group).UpdateAfter("ManagerGenerateHandler");
    systems.Add<ManagerUnassignInCityHandler>(group);
    systems.Add<ManagerAssignResearchHandler>(group).HandlerRun();
    systems.Add<ManagerUnassignResearchHandler>(group).HandlerRun();
}

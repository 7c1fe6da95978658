// What completes a tutorial step. Most triggers watch the entities that carry a component type that the step names,
// so one system per kind of record serves many conditions. All of them run before the step is advanced, so a step
// that one of them completes is replaced in the same pass.
//
// A watched component is seen only while it exists when the trigger runs: taps, run systems and the handler-run
// systems of earlier groups leave their events in time; later groups and handlers do not.

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>

#include "core/catalog.h"
#include "economy/citybuilder/components.h"
#include "economy/managers/components.h"
#include "economy/modifiers/components.h"
#include "economy/trading/components.h"
#include "economy/trading/family.h"
#include "engine/data/assets.h"
#include "engine/time/frame_time.h"
#include "entities/components.h"
#include "entities/identifiers.h"
#include "entities/preset.h"
#include "progression/tutorial/components.h"

namespace {

/// A trigger record that watches the entities with the type of `eventComponent` that match `identifiers`.
template <class T>
concept IEventTriggerComponent = requires(T record) {
    { record.eventComponent } -> std::convertible_to<const ComponentValue&>;
    { record.identifiers } -> std::convertible_to<const ComponentList&>;
};

/// Arms the step of type `T` that came last, and completes it when an entity of the type it names matches. Only the
/// armed step can complete; another step with a `T` that is no longer armed waits for ever.
template <IEventTriggerComponent T>
class BaseEventTriggerSystem : public IRunSystem {
public:
    void Run() override {
        for (const EntityHandle step : activateFilter) {
            const T& record = step.Get<T>();
            if (!record.eventComponent) continue;
            currentComponent = &record.eventComponent;
            armedStep = step;
            currentEventFilter = &World().FindOrCreateFilter(record.eventComponent.Type());
            Initialize(step);
        }
        if (!currentEventFilter) return;
        for (const EntityHandle step : stepFilter) {
            T& record = step.Get<T>();
            for (int index = 0; index < currentEventFilter->EntityCount(); ++index) {
                const EntityHandle candidate = currentEventFilter->Entity(index);
                if (!IsEqualIdentifiers(candidate, record.identifiers) || !CheckEntity(record, step, candidate)) {
                    continue;
                }
                if (currentComponent != &record.eventComponent || step != armedStep) break;
                step.Set<TutorialStepCompleteEvent>();
                currentComponent = nullptr;
                armedStep = EntityHandle::Null;
                currentEventFilter = nullptr;
                return;  // Nothing is watched any more, so no other step can be checked in this pass.
            }
        }
    }

protected:
    virtual void Initialize(EntityHandle step) { step.Set<InitializedComponent<T>>(); }
    /// Gets the step's own record, so that what it changes there stays with the step.
    virtual bool CheckEntity(T& /*record*/, EntityHandle /*step*/, EntityHandle /*candidate*/) { return true; }

private:
    EntityFilter<With<TutorialStepComponent, T>, Without<InitializedComponent<T>>> activateFilter{this};
    EntityFilter<With<TutorialStepComponent, T>> stepFilter{this};
    /// Where the armed step keeps its watched value; the step's handle tells a later step in the same place apart.
    const ComponentValue* currentComponent = nullptr;
    EntityHandle armedStep;
    Filter* currentEventFilter = nullptr;
};

class EventTriggerSystem final : public BaseEventTriggerSystem<EventTriggerComponent> {};

class LevelTriggerSystem final : public BaseEventTriggerSystem<LevelTriggerComponent> {
protected:
    bool CheckEntity(LevelTriggerComponent& record, EntityHandle /*step*/, EntityHandle candidate) override {
        const int level = candidate.GetOrAdd<LevelComponent>().levelIndex;
        record.reached = std::max(record.reached, level);
        return level >= record.levelIndex;
    }
};

class BuildingCountTriggerSystem final : public BaseEventTriggerSystem<BuildingCountTriggerComponent> {
protected:
    bool CheckEntity(BuildingCountTriggerComponent& record, EntityHandle /*step*/,
                     EntityHandle /*candidate*/) override {
        record.built = buildings.EntityCount();
        return record.built >= record.count;
    }

private:
    EntityFilter<With<BuildingComponent>> buildings{this};
};

/// The money triggers decide only; the step completes in the next pass, if the money was still enough at the last
/// check. Each keeps the price that it waits for on the step, where the task box finds it.
template <class T>
bool CheckMoney(T& record, EntityHandle candidate, double cost) {
    const auto* money = candidate.TryGet<MoneyComponent>();
    record.cost = cost;
    record.saved = money ? money->money : 0;
    record.isExecute = money && cost > 0 && money->money >= cost;
    return false;
}

class MoneyForBuildingTriggerSystem final : public BaseEventTriggerSystem<MoneyForBuildingTriggerComponent> {
protected:
    bool CheckEntity(MoneyForBuildingTriggerComponent& record, EntityHandle /*step*/, EntityHandle candidate) override {
        const auto& costs = record.cityBuilderPreset->GetComponent<CityBuilderDataComponent>().buildingCosts;
        return CheckMoney(record, candidate, costs.empty() ? 0 : costs[0]);
    }
};

class MoneyForFactoryTriggerSystem final : public BaseEventTriggerSystem<MoneyForFactoryTriggerComponent> {
protected:
    bool CheckEntity(MoneyForFactoryTriggerComponent& record, EntityHandle /*step*/, EntityHandle candidate) override {
        return CheckMoney(record, candidate,
                          record.tradingCityPreset->GetComponent<TradingCityComponent>().factoryCost);
    }
};

class MoneyForManagerTriggerSystem final : public BaseEventTriggerSystem<MoneyForManagerTriggerComponent> {
protected:
    bool CheckEntity(MoneyForManagerTriggerComponent& record, EntityHandle /*step*/, EntityHandle candidate) override {
        return CheckMoney(record, candidate, offices.Any() ? offices.Entity(0).Get<ManagersInfoComponent>().cost : 0);
    }

private:
    EntityFilter<With<ManagersInfoComponent>> offices{this};
};

/// The goal is the city's price over the minutes of saving, and stays where it is while the player upgrades towards
/// it; the savings count only once they reach the price itself.
class SavingQuickerTriggerSystem final : public BaseEventTriggerSystem<SavingQuickerTriggerComponent> {
protected:
    bool CheckEntity(SavingQuickerTriggerComponent& record, EntityHandle /*step*/, EntityHandle candidate) override {
        const auto* money = candidate.TryGet<MoneyComponent>();
        const auto* production = candidate.TryGet<ProductionComponent>();
        if (!money || !production) return false;
        const double goal = record.tradingCityPreset->GetComponent<TradingCityComponent>().factoryCost;
        record.income = production->production;
        record.incomeNeeded = goal / record.minutes;
        return money->money >= goal || record.income >= record.incomeNeeded;
    }
};

template <class T>
class MoneyTriggerExecuteSystem : public IRunSystem {
public:
    void Run() override {
        for (auto [step, record] : steps) {
            if (record.isExecute) step.template Set<TutorialStepCompleteEvent>();
        }
    }

private:
    EntityFilter<T, With<TutorialStepComponent>> steps{this};
};

class MoneyForBuildingTriggerExecuteSystem final : public MoneyTriggerExecuteSystem<MoneyForBuildingTriggerComponent> {
};
class MoneyForFactoryTriggerExecuteSystem final : public MoneyTriggerExecuteSystem<MoneyForFactoryTriggerComponent> {};
class MoneyForManagerTriggerExecuteSystem final : public MoneyTriggerExecuteSystem<MoneyForManagerTriggerComponent> {};

/// Counts game time in whole milliseconds, so it stands still while the game is paused.
class DelayTriggerSystem final : public IRunSystem {
public:
    void Run() override {
        const TimeSpan step = TimeSpan::FromSeconds(time->deltaTime);
        for (auto [entity, trigger] : steps) {
            if (trigger.delay < step) {
                entity.Set<TutorialStepCompleteEvent>();
            } else {
                trigger.delay -= step;
            }
        }
    }

private:
    EntityFilter<DelayTriggerComponent, With<TutorialStepComponent>> steps{this};
    Injected<FrameTime> time{this};
};

class NextFrameTriggerSystem final : public IRunSystem {
public:
    void Run() override {
        for (auto [entity, trigger] : steps) {
            if (trigger.isNextFrame) {
                entity.Set<TutorialStepCompleteEvent>();
            } else {
                trigger.isNextFrame = true;
            }
        }
    }

private:
    EntityFilter<NextFrameTriggerComponent, With<TutorialStepComponent>> steps{this};
};

/// The type must be the same value: a factory of another city never counts, whatever bits the two share.
class FactoryBoughtTriggerSystem final : public IRunSystem {
public:
    void Run() override {
        for (auto [step, trigger] : steps) {
            for (auto [factory, type] : factories) {
                if (type.type != trigger.type) continue;
                step.Set<TutorialStepCompleteEvent>();
                break;
            }
        }
    }

private:
    EntityFilter<TradingCityTypeIdentifierComponent, With<FactoryBoughtState>> factories{this};
    EntityFilter<FactoryBoughtTriggerComponent, With<TutorialStepComponent>, Without<TutorialStepCompleteEvent>> steps{
        this};
};

void CheckTriggers(const Assets& assets, const Scene& /*scene*/) {
    for (const EntityPreset* preset : assets.All<EntityPreset>()) {
        if (const auto* value = preset->GetComponent(componentType<MoneyForBuildingTriggerComponent>)) {
            const auto* town = value->As<MoneyForBuildingTriggerComponent>()->cityBuilderPreset;
            if (!town || town->GetComponent<CityBuilderDataComponent>().buildingCosts.empty()) {
                preset->FailData("its MoneyForBuildingTriggerComponent names a town without building costs");
            }
        }
        if (const auto* value = preset->GetComponent(componentType<MoneyForFactoryTriggerComponent>)) {
            const auto* city = value->As<MoneyForFactoryTriggerComponent>()->tradingCityPreset;
            if (!city || !city->HasComponent<TradingCityComponent>()) {
                preset->FailData("its MoneyForFactoryTriggerComponent names no trading city");
            }
        }
        if (const auto* value = preset->GetComponent(componentType<SavingQuickerTriggerComponent>)) {
            const auto* city = value->As<SavingQuickerTriggerComponent>()->tradingCityPreset;
            if (!city || !city->HasComponent<TradingCityComponent>()) {
                preset->FailData("its SavingQuickerTriggerComponent names no trading city");
            }
            if (!(value->As<SavingQuickerTriggerComponent>()->minutes > 0)) {
                preset->FailData("its SavingQuickerTriggerComponent saves for no time: minutes must be above 0");
            }
        }
    }
}

}  // namespace

void RegisterTutorialTriggers(Catalog& catalog) {
    SystemRegistry& systems = catalog.systems;
    constexpr auto group = SystemsGroupsType::Tutorial;
    systems.Add<BuildingCountTriggerSystem>(group).HandlerRun().UpdateBefore("CompleteHandlerSystem");
    systems.Add<DelayTriggerSystem>(group).HandlerRun().UpdateBefore("CompleteHandlerSystem");
    systems.Add<EventTriggerSystem>(group).HandlerRun().UpdateBefore("CompleteHandlerSystem");
    systems.Add<FactoryBoughtTriggerSystem>(group).HandlerRun();
    systems.Add<LevelTriggerSystem>(group).HandlerRun().UpdateBefore("CompleteHandlerSystem");
    systems.Add<MoneyForBuildingTriggerExecuteSystem>(group).HandlerRun().UpdateBefore("CompleteHandlerSystem");
    systems.Add<MoneyForFactoryTriggerExecuteSystem>(group).HandlerRun().UpdateBefore("CompleteHandlerSystem");
    systems.Add<MoneyForManagerTriggerExecuteSystem>(group).HandlerRun().UpdateBefore("CompleteHandlerSystem");
    systems.Add<NextFrameTriggerSystem>(group).HandlerRun().UpdateBefore("CompleteHandlerSystem");
    systems.Add<SavingQuickerTriggerSystem>(group).HandlerRun().UpdateBefore("CompleteHandlerSystem");
    systems.Add<MoneyForBuildingTriggerSystem>(group).Handler();
    systems.Add<MoneyForFactoryTriggerSystem>(group).Handler();
    systems.Add<MoneyForManagerTriggerSystem>(group).Handler();
    catalog.dataChecks.push_back(CheckTriggers);
}

// One handler per stat works out its current values from the modifiers that apply to them.

#include <algorithm>

#include "core/catalog.h"
#include "economy/modifiers/components.h"
#include "engine/base/amounts.h"
#include "entities/components.h"
#include "entities/identifiers.h"

namespace {

/// One `TEvent`, on whichever entity, recomputes every stat of the type and is then put on each of them.
template <std::derived_from<IStatComponent> TComponent, class TEvent,
          std::derived_from<IModifierComponent> TModifierComponent>
class ModifierHandler : public IRunSystem {
public:
    void Run() override {
        for (const EntityHandle entity : notInitializedFilter.Entities()) {
            entity.Set<InitializedComponent<TComponent>>();
            entity.Set<TEvent>();
        }
        if (eventFilter.Empty()) return;
        for (auto [entity, stat] : componentFilter) {
            stat.CurrentValue = WithModifiers(entity, stat.Value);
            entity.template Set<TEvent>();
        }
    }

private:
    virtual bool Applies(EntityHandle entity, EntityHandle bonus) const { return IsEqualStatTypes(entity, bonus); }

    double WithModifiers(EntityHandle entity, double value) const {
        double additive = 0;
        double additional = 0;
        for (auto [bonus, modifier] : modifierFilter) {
            if (!Applies(entity, bonus)) continue;
            additive += modifier.AdditiveValue.value_or(0);
            additional += modifier.AdditionalValue.value_or(0);
        }
        // Discounts that sum to exactly the whole count as none: they must not make a thing free.
        double factor = 1 + additive == 0 ? 1 : 1 + additive;
        for (auto [bonus, modifier] : modifierFilter) {
            if (modifier.MultiplicativeValue && Applies(entity, bonus)) factor *= *modifier.MultiplicativeValue;
        }
        // A sum below zero could make a price that pays, or a speed that runs backwards.
        return std::max(0.0, Saturated(additional + factor * value));
    }

    EntityFilter<TEvent> eventFilter{this};
    EntityFilter<TComponent> componentFilter{this};
    EntityFilter<TModifierComponent> modifierFilter{this};
    EntityFilter<TComponent, Without<InitializedComponent<TComponent>>> notInitializedFilter{this};
};

/// A stat's three component types are named alike.
#define MODIFIER_HANDLER(Handler, Stat) \
    class Handler final : public ModifierHandler<Stat##Component, Stat##ChangedEvent, Stat##ModifierComponent> {}

MODIFIER_HANDLER(SpeedModifierHandler, Speed);
MODIFIER_HANDLER(UpgradeCostBoostHandler, UpgradeCost);
MODIFIER_HANDLER(CargoGeneratorModifierHandler, CargoGenerator);
MODIFIER_HANDLER(CargoConsumerModifierHandler, CargoConsumer);
MODIFIER_HANDLER(CargoCostModifierHandler, CargoCost);
MODIFIER_HANDLER(CargoCostTempModifierHandler, CargoCostTemp);
MODIFIER_HANDLER(OfflineIncomeModifierHandler, OfflineIncome);
MODIFIER_HANDLER(SimpleBuildingCostModifierHandler, SimpleBuildingBasicCost);

#undef MODIFIER_HANDLER

class ResearchPointGeneratorSpeedBoostHandler final
    : public ModifierHandler<ResearchPointGeneratorSpeedComponent, ResearchPointGeneratorSpeedChangedEvent,
                             ResearchPointGeneratorSpeedModifierComponent> {
    /// There is one generator, and it belongs to no city. The identifiers on a manager are there for its city bonus.
    bool Applies(EntityHandle /*entity*/, EntityHandle /*bonus*/) const override { return true; }
};

}  // namespace

void RegisterModifiers(Catalog& catalog) {
    using enum SystemsGroupsType;
    SystemRegistry& systems = catalog.systems;
    systems.Add<SpeedModifierHandler>(Default).HandlerRun();
    systems.Add<UpgradeCostBoostHandler>(TradingSystem).HandlerRun().UpdateAfter("LevelUpHandler");
    systems.Add<CargoGeneratorModifierHandler>(TradingSystem).HandlerRun().UpdateAfter("FactoryProductivityHandler");
    systems.Add<CargoConsumerModifierHandler>(TradingSystem).HandlerRun().UpdateAfter("CityProductivityHandler");
    systems.Add<CargoCostTempModifierHandler>(TradingSystem).HandlerRun().UpdateBefore("CityProductionHandler");
    systems.Add<CargoCostModifierHandler>(TradingSystem).Handler().UpdateBefore("CityProductionHandler");
    systems.Add<SimpleBuildingCostModifierHandler>(CityBuilder)
        .Handler()
        .UpdateAfter("SimpleBuildingCostChangeHandler");
    systems.Add<ResearchPointGeneratorSpeedBoostHandler>(Research).HandlerRun();
    systems.Add<OfflineIncomeModifierHandler>(Global).HandlerRun();
}

// The price of simple buildings, which rises with every cell that they cover.

#include "core/catalog.h"
#include "core/helpers/data_faults.h"
#include "core/lifecycle/components.h"
#include "economy/citybuilder/town.h"
#include "economy/trading/wallet.h"
#include "entities/operations.h"

namespace {

using Wallets = EntityFilter<GlobalComponent, With<MoneyComponent>>;
using CellPrices = EntityFilter<SimpleBuildingBasicCostComponent, With<CityBuilderComponent>>;

/// Sets the base price of a cell. The stat's modifier handler follows, and applies the buffs.
class PriceStep {
public:
    explicit PriceStep(System* owner) : prices(owner), placed(owner), engine(owner) {}

    // Recomputes the price from the placed buildings on each call, so it can be called at loading
    // and after a change alike. The assignment replaces the buffed value with the bare grade, and
    // the event that follows announces the new base.
    void Take() const {
        for (auto [builder, price] : prices) {
            price.Value = Grade(builder.Get<CityBuilderComponent>().costGrades, FilledCells());
            builder.Set<SimpleBuildingBasicCostChangedEvent>();
        }
    }

private:
    // A building counts from its first apply and still counts while it is being moved, since a
    // move leaves `BuildedState` on it. A new building that is still in its first move does not
    // count yet.
    int FilledCells() const {
        int filled = 0;
        for (auto [building, preset] : placed) {
            if (IsSimple(preset.entity)) filled += preset.entity.Get<BuildingCellsInfoComponent>().cellsNumber;
        }
        return filled;
    }

    // The number of covered cells is the index into the list. With grades 100, 150 and 200, an
    // empty town pays 100 per cell, two covered cells give 200, and three are past the end, so the
    // fault is reported and the price stays at 200. The list must hold at least one price, because
    // both fallbacks read from it.
    double Grade(const SharedList<double>& grades, int filled) const {
        if (filled < 0) {
            ReportDataFault(*engine, "[CITY_BUILDER] filled slots less than zero");
            return grades.front();
        }
        if (filled < std::ssize(grades)) return grades[filled];
        ReportDataFault(*engine, fmt::format("[CITY_BUILDER] filled slots more than costs count. "
                                             "Filled sells: {}. Costs Amount: {}",
                                             filled, grades.size()));
        return grades.back();
    }

    CellPrices prices;
    // A building with `BuildingRemoveEvent` is left out at once, although its entity lives to the
    // end of the pass. Presets are kept out by `BuildingComponent`.
    EntityFilter<EntityRefComponent, BuildedState, Without<BuildingRemoveEvent, BuildingComponent>> placed;
    Injected<Engine> engine;
};

class CityBuilderInitSystem final : public IInitSystem {
public:
    void Init() override {
        for (auto [entity, builder, data] : builders) builder.costGrades = data.buildingCosts;
    }

private:
    EntityFilter<CityBuilderComponent, CityBuilderDataComponent> builders{this};
};

// Runs after the saved buildings are restored and their cells covered, so the first price already
// counts them.
class LoadCostsInitSystem final : public IInitSystem {
public:
    void Init() override { step.Take(); }

private:
    PriceStep step{this};
};

/// Charges a new building at the price before its own cells count. One that cannot be paid for stays in move mode.
class SimpleBuildingApplyHandler final : public IRunSystem {
public:
    void Run() override {
        for (auto [building, preset] : bought) {
            for (auto [builder, cell] : prices) {
                const double price = PriceOf(preset.entity, cell);
                // Without the apply event `BuildingApplyPositionHandler` passes the building over.
                // A price of zero never touches the wallet.
                if (price > 0 && !TrySpendMoney(FindEntity(wallets), price)) building.Remove<BuildingApplyEvent>();
            }
        }
    }

private:
    // `BuildedState` marks a building that was applied before, so moving it again costs nothing.
    EntityFilter<EntityRefComponent, With<BuildingApplyEvent>, Without<BuildedState, BuildingRemoveEvent>> bought{this};
    CellPrices prices{this};
    Wallets wallets{this};
};

class SimpleBuildingCostChangeHandler final : public IRunSystem {
public:
    void Run() override {
        if (buildingChanges.Any()) step.Take();
    }

private:
    BuildingChanges buildingChanges{this};
    PriceStep step{this};
};

/// Every apply, removal and buff announces the price anew, so those need no filters of their own.
class SimpleBuildingMoneyChangedHandlerRun final : public IRunSystem {
public:
    void Run() override {
        if (moneyChanges.Empty() && priceChanges.Empty()) return;
        const double money = FindEntity(wallets).Get<MoneyComponent>().money;
        for (auto [builder, cell] : prices) {
            for (const EntityHandle preset : presets) {
                if (!IsSimple(preset)) continue;
                const bool affordable = money >= PriceOf(preset, cell);
                // Must read the old state before `SetState` replaces it. A preset that stays out
                // of reach gets no event, while one that has just become too expensive still gets
                // one.
                if (affordable || preset.Has<CanBuyState>()) preset.Set<BuildingStateChangedEvent>();
                SetState<CanBuyState>(preset, affordable);
            }
        }
    }

private:
    EntityFilter<MoneyChangedEvent> moneyChanges{this};
    EntityFilter<SimpleBuildingBasicCostChangedEvent> priceChanges{this};
    EntityFilter<With<BuildingComponent, BuildingCellsInfoComponent>> presets{this};
    CellPrices prices{this};
    Wallets wallets{this};
};

}  // namespace

void RegisterBuildingCosts(Catalog& catalog) {
    constexpr auto group = SystemsGroupsType::CityBuilder;
    SystemRegistry& systems = catalog.systems;
    systems.Add<CityBuilderInitSystem>(group);
    systems.Add<SimpleBuildingApplyHandler>(group).UpdateBefore("BuildingApplyPositionHandler");
    systems.Add<SimpleBuildingCostChangeHandler>(group).Handler().UpdateAfter("CityBuilderHandlerSystem");
    // Comes after the modifier handler so that money is compared with the buffed price, not the
    // bare grade.
    systems.Add<SimpleBuildingMoneyChangedHandlerRun>(group).Handler().UpdateAfter("SimpleBuildingCostModifierHandler");
    systems.Add<LoadCostsInitSystem>(LoadingSystemGroupsType::CityBuilder).UpdateAfter("LoadExpansionSlotsInitSystem");
}

// Buying ground, and keeping count of its cells and of what still fits on them.

#include <algorithm>

#include "core/catalog.h"
#include "core/helpers/data_faults.h"
#include "core/lifecycle/components.h"
#include "economy/citybuilder/town.h"
#include "economy/citybuilder/views.h"
#include "economy/trading/wallet.h"
#include "engine/base/integers.h"
#include "entities/operations.h"

namespace {

using Wallets = EntityFilter<GlobalComponent, With<MoneyComponent>>;
using Purchases = EntityFilter<With<ExpansionComponent, LevelUpEvent>>;

/// Keeps `CanBuyState` on the locked expansions that the money covers.
class Affordability {
public:
    explicit Affordability(System* owner) : locked(owner), wallets(owner), moneyChanges(owner) {}

    void FollowMoney() const {
        if (moneyChanges.Any()) Refresh();
    }

    // Looks only at expansions without `UnlockedState`, so a bought one cannot get `CanBuyState`
    // back here. Money equal to the price is enough.
    void Refresh() const {
        for (auto [expansion, price] : locked) {
            SetState<CanBuyState>(expansion, FindEntity(wallets).Get<MoneyComponent>().money >= price.value);
        }
    }

private:
    EntityFilter<ExpansionComponent, CostComponent, Without<UnlockedState>> locked;
    Wallets wallets;
    EntityFilter<MoneyChangedEvent> moneyChanges;
};

/// Counts the cells of the bought expansions onto the progress entity.
class CellCounter {
public:
    explicit CellCounter(System* owner) : totals(owner), bought(owner) {}

    // Starts again from zero, so repeated calls do not add up. Two bought expansions of 16 and 9
    // cells, with 4 cells covered on the first, give 12 + 9 = 21 free out of 25.
    void Recount() const {
        for (auto [progress, slots] : totals) {
            slots = {};
            for (auto [expansion, cells, size] : bought) {
                slots.freeAmount += CountSlots(cells.matrix, SlotMatrix::free);
                slots.totalAmount += size.amount;
            }
        }
    }

private:
    EntityFilter<ExpansionComponent, SlotsAmountComponent> totals;
    EntityFilter<ExpansionComponent, ExpansionSlotMatrixComponent, ExpansionSlotsAmountComponent, UnlockedState> bought;
};

/// Keeps `CanBePlacedState` on the presets that have room.
class RoomFinder {
public:
    explicit RoomFinder(System* owner) : presets(owner), bought(owner) {}

    void Refresh() const {
        for (auto [preset, cells] : presets) SetState<CanBePlacedState>(preset, HasRoom(cells.cellsFillType));
    }

private:
    // The whole footprint has to fit on one expansion. Free cells on two expansions are not added
    // together, so a preset can lack room although the total of free cells is larger than its
    // size.
    bool HasRoom(CellsFillType footprint) const {
        for (auto [expansion, cells] : bought) {
            if (HasEmptySlots(cells.matrix, footprint)) return true;
        }
        return false;
    }

    EntityFilter<BuildingCellsInfoComponent, With<BuildingComponent>> presets;
    EntityFilter<ExpansionSlotMatrixComponent, UnlockedState> bought;
};

void ShowOwnership(EntityHandle expansion, const ExpansionView& view) {
    expansion.Has<UnlockedState>() ? view.Unlock() : view.Lock();
}

/// The dialog asks only for an expansion with `CanBuyState`, but the money may have gone meanwhile.
class ExpansionUpgradeHandlerRun final : public IRunSystem {
public:
    void Run() override {
        for (auto [progress, level] : requests) {
            const EntityHandle next = FindByIndex(expansions, level.Number());
            // No expansion has the index asked for, so the request ends before any money is spent.
            if (next.IsNull()) continue;
            // `UnlockNext` takes no money itself, so the payment has to succeed first. If it
            // fails, the level, the counts and the offer stay as they were.
            if (!TrySpendMoney(FindEntity(wallets), next.Get<CostComponent>().value)) continue;
            UnlockNext(progress, expansions);
        }
    }

private:
    EntityFilter<ExpansionComponent, LevelComponent, With<SlotsAmountComponent>, UpgradeEvent> requests{this};
    Expansions expansions{this};
    Wallets wallets{this};
};

class MoneyChangedExpansionHandlerRun final : public IRunSystem {
public:
    void Run() override { affordability.FollowMoney(); }

private:
    Affordability affordability{this};
};

class CityBuilderHandlerSystem final : public IRunSystem {
public:
    void Run() override {
        // The cells of a removed building are already free here, because
        // `ExpansionBuildingRemoveHandler` is registered to run before this system.
        if (buildingChanges.Any()) counter.Recount();
        // Once more, because rewards are paid after `MoneyChangedExpansionHandlerRun`.
        affordability.FollowMoney();
    }

private:
    BuildingChanges buildingChanges{this};
    CellCounter counter{this};
    Affordability affordability{this};
};

class CityBuilderSlotsChangedHandler final : public IRunSystem {
public:
    void Run() override {
        // A purchase can make room without any building changing, so `LevelUpEvent` on the
        // progress entity counts as a reason too.
        if (buildingChanges.Any() || purchases.Any()) room.Refresh();
    }

private:
    BuildingChanges buildingChanges{this};
    Purchases purchases{this};
    RoomFinder room{this};
};

class ExpansionViewInitSystem final : public IInitSystem {
public:
    void Init() override {
        for (auto [expansion, link] : expansions) {
            // Every cell gets the entity of its expansion, not one of its own, so a cell leads
            // back to the ground that it belongs to.
            for (CellView* cell : link.view->CellViews().Cells()) cell->SetEntity(expansion);
            link.view->Hide();
        }
    }

private:
    EntityFilter<ExpansionViewComponent> expansions{this};
};

class ExpansionViewUnlockedHandler final : public IRunSystem {
public:
    void Run() override {
        if (purchases.Empty()) return;
        // The purchase event sits on the progress entity and does not name the expansion, so the
        // look of all of them is set again.
        for (auto [expansion, link] : expansions) ShowOwnership(expansion, *link.view);
    }

private:
    Purchases purchases{this};
    EntityFilter<ExpansionViewComponent> expansions{this};
};

// Every start, in this order. A save holds only the level and which expansions are bought.

class LoadExpansionInitSystem final : public IInitSystem {
public:
    // Trusts the `UnlockedState` marks over the saved level. If the highest bought index is 2 and
    // the save says 4, the mismatch is reported, the level becomes 2 and index 3 is offered next.
    void Init() override {
        // Stays at -1 when nothing is bought, which makes `OfferNext` look for index 0.
        int lastBought = -1;
        for (auto [expansion, number] : expansions) {
            if (expansion.Has<UnlockedState>()) lastBought = std::max(lastBought, number.index);
        }
        for (auto [progress, level] : levels) {
            // A level that disagrees would sell one expansion twice, or skip one for good.
            if (level.levelIndex != lastBought) {
                ReportLeftOut(*engine, fmt::format("the town's saved level {} is left out for {}, that of the last "
                                                   "expansion bought",
                                                   level.levelIndex, lastBought));
            }
            level.levelIndex = lastBought;
            // Reads the level from the progress entity, so it has to follow the assignment above.
            OfferNext(progress, expansions);
        }
        // Called directly and not through `FollowMoney`, so the first marks do not depend on a
        // money event in this pass.
        affordability.Refresh();
    }

private:
    EntityFilter<ExpansionComponent, LevelComponent, With<SlotsAmountComponent>> levels{this};
    Expansions expansions{this};
    Affordability affordability{this};
    Injected<Engine> engine{this};
};

class LoadExpansionViewInitSystem final : public IInitSystem {
public:
    void Init() override {
        for (auto [expansion, link] : expansions) {
            ShowOwnership(expansion, *link.view);
            const SlotMatrix& matrix = expansion.Set(ExpansionSlotMatrixComponent{link.view->GetMatrix()}).matrix;
            // Counted while the matrix is fresh from the view and before
            // `LoadExpansionSlotsInitSystem` covers any cell, so the number of free cells is the
            // size of the expansion. Counting later would leave out the cells under buildings.
            expansion.Set(ExpansionSlotsAmountComponent{CountSlots(matrix, SlotMatrix::free)});
        }
    }

private:
    EntityFilter<ExpansionViewComponent> expansions{this};
};

class LoadExpansionSlotsInitSystem final : public IInitSystem {
public:
    // Needs the matrices that `LoadExpansionViewInitSystem` has just set. Covering cells any
    // earlier would be lost when that system replaces them.
    void Init() override {
        for (const EntityHandle building : buildings) grounds.SetCells(building, SlotMatrix::covered);
        counter.Recount();
    }

private:
    EntityFilter<With<BuildedState, BuildingViewComponent>> buildings{this};
    Grounds grounds{this};
    CellCounter counter{this};
};

class CityBuilderCellsInitSystem final : public IInitSystem {
public:
    // Gives the presets their first `CanBePlacedState`, without waiting for a building change or a
    // purchase. The covered cells must be in the matrices by now, or room would be found under
    // buildings.
    void Init() override { room.Refresh(); }

private:
    RoomFinder room{this};
};

}  // namespace

// Expects the level to be that of the last expansion bought. With indexes 0 to 4, level 3 offers
// 4. Level 4 finds no index 5, so the link stays on expansion 4 and `MaxUpgradeState` is set.
void OfferNext(EntityHandle progress, const Expansions& expansions) {
    const int level = progress.Get<LevelComponent>().levelIndex;
    const EntityHandle next = FindByIndex(expansions, level + 1);
    progress.Set(EntityRefComponent{next.IsNull() ? FindByIndex(expansions, level) : next});
    SetState<MaxUpgradeState>(progress, next.IsNull());
}

// The next expansion must exist, as nothing here checks the handle; `ExpansionUpgradeHandlerRun`
// does so before it calls. It charges nothing, so a caller that sells the ground has to take the
// money itself.
void UnlockNext(EntityHandle progress, const Expansions& expansions) {
    const EntityHandle next = FindByIndex(expansions, SaturatingIncrement(progress.Get<LevelComponent>().levelIndex));
    const int cells = next.Get<ExpansionSlotsAmountComponent>().amount;
    auto& slots = progress.Get<SlotsAmountComponent>();
    // The new cells are added here because `CityBuilderHandlerSystem` recounts for building
    // changes and does not look at purchases.
    slots.freeAmount += cells;
    slots.totalAmount += cells;
    next.Set<UnlockedState>();
    // `Refresh` skips unlocked expansions, so the mark would otherwise stay on for good.
    next.Remove<CanBuyState>();
    OfferNext(progress, expansions);
    progress.Set<LevelUpEvent>();
}

void RegisterExpansions(Catalog& catalog) {
    using enum SystemsGroupsType;
    constexpr auto loading = LoadingSystemGroupsType::CityBuilder;
    SystemRegistry& systems = catalog.systems;
    systems.Add<ExpansionUpgradeHandlerRun>(CityBuilder).HandlerRun();
    systems.Add<MoneyChangedExpansionHandlerRun>(CityBuilder).HandlerRun();
    systems.Add<CityBuilderHandlerSystem>(CityBuilder).Handler();
    systems.Add<CityBuilderSlotsChangedHandler>(CityBuilder).Handler().UpdateAfter("CityBuilderHandlerSystem");
    systems.Add<ExpansionViewInitSystem>(View);
    systems.Add<ExpansionViewUnlockedHandler>(View).Handler();
    // The loading systems form a chain: buildings are restored, the level is settled, the matrices
    // are built, the cells are covered, and only then is room looked for. Each step reads what the
    // one before it has left.
    systems.Add<LoadExpansionInitSystem>(loading).UpdateAfter("LoadBuildingsInitSystem");
    systems.Add<LoadExpansionViewInitSystem>(loading).UpdateAfter("LoadExpansionInitSystem");
    systems.Add<LoadExpansionSlotsInitSystem>(loading).UpdateAfter("LoadExpansionViewInitSystem");
    systems.Add<CityBuilderCellsInitSystem>(loading).UpdateAfter("LoadExpansionSlotsInitSystem");
}

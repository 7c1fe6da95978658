// The home town as a player builds it: whatever parts have unlocked, the best house on offer, and more land when full.

#include <memory>

#include "core/lifecycle/components.h"
#include "drive/driver.h"
#include "drive/hands.h"
#include "drive/moves.h"
#include "economy/citybuilder/town.h"
#include "economy/trading/components.h"
#include "engine/controls/controls.h"
#include "entities/operations.h"
#include "entities/preset.h"

namespace {

/// Ground is bought, and built on, for no more than the cities earn in this time.
constexpr double minutesOfIncome = 2;

class TownPlanner {
public:
    explicit TownPlanner(Driver& driver) : driver(driver) {}

    void CloseDialog() const {
        if (Hands::Obstacle(dialogButton).empty()) dialogButton.GetBehaviour<Button>()->onClick();
    }

    void Build() const {
        if (moving.Any() || !menuButton.GetBehaviour<Button>()->Interactable()) return;
        const EntityHandle preset = Wanted();
        if (preset.IsNull()) return;
        if (!preset.Has<CanBePlacedState>()) return Expand();
        if (!IsWorthPaying(PriceOf(preset, FindEntity(prices).Get<SimpleBuildingBasicCostComponent>()))) return;
        // In passes that take no time, so that a `play` line never ends with a building in the air.
        preset.Set<CreateBuildingEvent>();
        driver.Frame(0);
        for (const EntityHandle building : moving) building.Set<BuildingApplyEvent>();
        driver.Frame(0);
    }

private:
    /// A collected building that has room and does not stand yet; otherwise the best simple one.
    EntityHandle Wanted() const {
        for (auto [item, preset] : unlockedItems) {
            const auto* placed = item.TryGet<BuildingRefEntityComponent>();
            if (!(placed && placed->entity.IsValid()) && preset.entity.Has<CanBePlacedState>()) return preset.entity;
        }
        EntityHandle best;
        for (const EntityHandle preset : onOffer) {
            if (best.IsNull() || Rank(preset) > Rank(best)) best = preset;
        }
        return best;
    }

    /// Having room comes first, then the share of all income that each of its cells adds.
    static std::pair<bool, float> Rank(EntityHandle preset) {
        const EntityPreset& buff = *preset.Get<BuildingBuffComponent>().buffPreset;
        const bool raisesAllIncome = buff.GetComponent<BuffTypeComponent>().type == BuffType::IncreaseRegionIncome &&
                                     !buff.HasComponent<TradingCityTypeIdentifierComponent>();
        const float gain = raisesAllIncome ? buff.GetComponent<MultiplicativeValueComponent>().multiplicator : 0;
        const auto cells = static_cast<float>(preset.Get<BuildingCellsInfoComponent>().cellsNumber);
        return {preset.Has<CanBePlacedState>(), gain / cells};
    }

    void Expand() const {
        for (auto [progress, next] : land) {
            if (IsWorthPaying(next.entity.Get<CostComponent>().value)) progress.Set<UpgradeEvent>();
        }
    }

    bool IsWorthPaying(double price) const {
        const EntityHandle global = FindEntity(globals);
        return price <= global.Get<MoneyComponent>().money &&
               price <= global.Get<ProductionComponent>().production * minutesOfIncome;
    }

    Driver& driver;
    EntityWorld& world = driver.Region();
    SceneObject& menuButton = Hands(driver).Find("MainMenuScreen/bottomButtons/cityBuilderButton");
    SceneObject& dialogButton = Hands(driver).Find("CollectableModal/closeButton");
    EntityFilter<GlobalComponent> globals{world};
    EntityFilter<SimpleBuildingBasicCostComponent, With<CityBuilderComponent>> prices{world};
    EntityFilter<With<BuildingComponent, ProgressionUnlockedState>> onOffer{world};
    EntityFilter<EntityRefComponent, CollectableUnlockedState> unlockedItems{world};
    EntityFilter<EntityRefComponent, With<ExpansionComponent>, Without<MaxUpgradeState>> land{world};
    EntityFilter<BuildingMoveState> moving{world};
};

}  // namespace

void AddTownMoves(Moves& moves, Driver& driver) {
    const auto planner = std::make_shared<TownPlanner>(driver);
    moves.push_back([planner] { planner->CloseDialog(); });
    moves.push_back([planner] { planner->Build(); });
}

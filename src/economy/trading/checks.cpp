// The rules that the data of the trading cities must keep.

#include <algorithm>
#include <numeric>

#include "core/catalog.h"
#include "economy/modifiers/components.h"
#include "economy/trading/family.h"
#include "economy/trading/views.h"
#include "engine/data/assets.h"
#include "engine/paths/spline.h"
#include "engine/scene/scene.h"
#include "engine/time/frame_time.h"
#include "entities/preset.h"

namespace {

// Tests the presets and the scene of the trading cities against rules that the running game
// depends on. Four checks join the catalog's list: one for upgradable parts, one for stocks, one
// for looks and one for vehicles. Parts are also compared with the trading city of their family,
// and vehicles with the path they have in the scene. A broken rule is reported on the preset or
// scene object that has to be changed, together with the rule's text.
void Check(const EntityPreset& preset, bool holds, std::string_view rule) {
    if (!holds) preset.FailData(rule);
}

/// The presets that have a `Kind` and belong to a city. Archetypes name no city, and so are left out.
template <class Kind>
PresetList Members(const Assets& assets) {
    return EntitiesPresetsContainer::GetEntityPresetByComponent<Kind, CityId>(assets.All<EntityPreset>());
}

template <class Entry>
bool RisesFromZero(const SharedList<Entry>& progression) {
    // Searches for a neighbour that does not rise, so equal levels fail as well: 0, 10, 25 passes,
    // but 0, 10, 10 does not. A single entry at 0 is enough; an empty list is refused.
    return !progression.empty() && progression.front().level == 0 &&
           std::ranges::adjacent_find(progression, std::greater_equal(), &Entry::level) == progression.end();
}

void CheckTable(const EntityPreset& part, std::string_view name, const SharedList<double>& table) {
    // Beyond this, numbers have no short form to be shown in.
    constexpr double largest = 1e57;
    // Both comparisons are false for a value that is not a number, so it is refused too.
    const auto isUsable = [](double value) { return value > 0 && value < largest; };
    // Level indexes run from 0 to `maxLevel` - 1, so a `maxLevel` of 50 needs exactly 50 entries.
    // `cmp_equal` compares by true value, so a negative `maxLevel` matches no size.
    Check(part, std::cmp_equal(table.size(), part.GetComponent<LevelComponent>().maxLevel),
          fmt::format("{} must have maxLevel entries", name));
    Check(part, std::ranges::all_of(table, isUsable), fmt::format("{} must lie between 0 and {}", name, largest));
}

void CheckParts(const Assets& assets, const Scene& /*scene*/) {
    // Gathered once, as every part below looks up its own city in this list.
    const PresetList tradingCities = Members<TradingCityComponent>(assets);
    for (const EntityPreset* part : Members<ProductivityLevelsComponent>(assets)) {
        CheckTable(*part, "costLevels", part->GetComponent<CostLevelsComponent>().costLevels);
        CheckTable(*part, "productivityLevels", part->GetComponent<ProductivityLevelsComponent>().productivityLevels);

        const auto& level = part->GetComponent<LevelComponent>();
        // An index of -1 means not bought yet.
        Check(*part, level.levelIndex >= 0 || part->HasComponent<NeedBuyComponent>(),
              "a part that starts without a level needs NeedBuyComponent");
        for (const QualityLevelReward& entry : part->GetComponent<QualityRewardsComponent>().rewards) {
            Check(*part, entry.reward != nullptr, "a quality reward names no preset");
        }

        const EntityPreset* tradingCity =
            EntitiesPresetsContainer::GetPresetByComponent({part->GetComponent<CityId>()}, tradingCities);
        // The lines below dereference the result, so they rely on this check not returning when it
        // fails.
        Check(*part, tradingCity != nullptr, "its city has no trading city");
        const auto& steps = tradingCity->GetComponent<TradingCityComponent>().qualityLevelFrequencies;
        // The level as the player sees it goes up to `maxLevel` itself, so an equal sum is too
        // short: steps of 10, 15 and 25 suit a `maxLevel` of 49, not 50. Starting from 0.0 adds in
        // double, where the int lengths cannot overflow.
        Check(*tradingCity, std::accumulate(steps.begin(), steps.end(), 0.0) > level.maxLevel,
              fmt::format("qualityLevelFrequencies must sum to more than the maxLevel of \"{}\"", part->name));
    }
}

void CheckStocks(const Assets& assets, const Scene& /*scene*/) {
    for (const EntityPreset* part : Members<CapacityLimitFromVehicleComponent>(assets)) {
        // With a largest load of 40, a coefficient of 0.5 asks for a stock of only 20, less than
        // one load.
        Check(*part, part->GetComponent<CapacityLimitFromVehicleComponent>().coefficientVehicleCapacity >= 1,
              "coefficientVehicleCapacity is below 1: vehicles would wait for ever");
    }
}

void CheckLooks(const Assets& assets, const Scene& scene) {
    for (const EntityPreset* preset : assets.All<EntityPreset>()) {
        if (!preset->HasComponent<VehicleViewProgressionListComponent>()) continue;
        const auto& looks = preset->GetComponent<VehicleViewProgressionListComponent>().progression;
        Check(*preset, RisesFromZero(looks), "the looks must start at level 0 and rise");
        for (const VehicleProgressionLevel& look : looks) {
            Check(*preset, look.viewTemplate && look.icon, "a look needs a viewTemplate and an icon");
        }
    }
    // The stages of a town sit on scene objects, not in presets, so they are searched for in the
    // scene and reported there.
    for (const auto* town : scene.Root().GetBehavioursInChildren<CityViewProgressionListComponentWrapper>()) {
        if (!RisesFromZero(town->value.progression)) town->object.FailData("the stages must start at level 0 and rise");
    }
}

void CheckVehicle(const EntityPreset& preset, const SceneObject& object) {
    const auto* path = object.GetBehaviour<SplineComponentWrapper>();
    const auto* looks = object.GetBehaviour<ViewComponentWrapper>();
    // Tested from the outside in, so each pointer is known before it is followed. The length below
    // is read through the same pointers.
    if (!path || !path->value.spline || !path->value.spline->IsClosed())
        object.FailData("a vehicle needs a closed path");
    if (!looks || !looks->value.view) object.FailData("a vehicle needs a view");

    const double speed = preset.GetComponent<SpeedComponent>().Value;
    Check(preset, speed > 0, "a vehicle needs a speed above 0");

    // A vehicle notices a stop only between it and the next stop or the end of the path.
    constexpr double roomForBoosts = 6;
    // The largest share of the path that one frame can cover at six times the base speed. At speed
    // 5, a longest frame of 0.1 and a path of 100, it is 5 * 6 * 0.1 / 100 = 0.03.
    const double leap = speed * roomForBoosts * FrameTime::maximumDeltaTime / path->value.spline->CalculateLength();
    const auto& stops = preset.GetComponent<VehicleStopPointsComponents>().points;
    const float warehouse = stops.At(VehicleDirectionType::ToWarehouse);
    const float city = stops.At(VehicleDirectionType::ToCity);
    Check(preset, warehouse >= 0 && warehouse < city, "the warehouse stop must lie before the city stop");
    // Each gap must be wider than the leap, or a frame could begin before a stop and end beyond
    // the stretch where it is noticed. With a leap of 0.03 and the warehouse at 0.4, the city must
    // lie above 0.43 and below 0.97.
    Check(preset, warehouse + leap < city && city + leap < 1,
          "a boosted vehicle could leap over a stop in one frame: lengthen its path or lower its speed");
}

void CheckVehicles(const Assets& /*assets*/, const Scene& scene) {
    // Speed and stops come from the preset but the path from the object, so a preset used on
    // several paths is checked on each of them.
    for (const HybridEntity* bridge : scene.Root().GetBehavioursInChildren<HybridEntity>()) {
        const EntityPreset* preset = bridge->entityPreset;
        // A bridge may have no preset; it is passed over, as are those whose preset is not a
        // vehicle.
        if (preset && preset->HasComponent<VehicleComponent>()) CheckVehicle(*preset, bridge->object);
    }
}

}  // namespace

void RegisterTradingChecks(Catalog& catalog) {
    catalog.dataChecks.insert(catalog.dataChecks.end(), {CheckParts, CheckStocks, CheckLooks, CheckVehicles});
}

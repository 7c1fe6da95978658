// Drawing a set of trip offers, and the rules that the tables of trips must keep.

#include <algorithm>
#include <set>
#include <vector>

#include "core/catalog.h"
#include "core/lifecycle/components.h"
#include "economy/trading/wallet.h"
#include "engine/data/assets.h"
#include "entities/operations.h"
#include "entities/preset.h"
#include "progression/rewards/rewards.h"
#include "progression/trips/components.h"
#include "progression/trips/trips.h"

namespace {

/// Replaces the offers. While a trip is under way the set stays, since its trip, manager and rewards belong to it.
class BusinessTripsGenerateHandler final : public IRunSystem {
public:
    void Run() override {
        for (auto [office, rules, info] : requests) {
            // Pay comes last because it has side effects: a request refused for a trip under way
            // uses up neither the free redraw nor any diamonds.
            if (office.Has<BusinessTripsActiveTripState>() || !Pay(office, rules, info)) continue;
            // Clears the templates of the old offers as well as the rewards left from the last
            // trip. Both must be gone before Draw, or LoadBusinessTripInitSystem could later match
            // an offer to an old template of the same type.
            DestroyAll(tripRewards);
            DestroyAll(trips);
            Draw(rules);
            office.Set<BusinessTripsGeneratedState>();
        }
    }

private:
    /// The first set and the first redraw of each set are free. An unaffordable one leaves the offers as they are.
    bool Pay(EntityHandle office, const BusinessTripsComponent& rules, BusinessTripsInfoComponent& info) const {
        // The first set leaves isPaidGenerate alone, so with the flag unset the requests go: first
        // set free, second free and setting the flag, third for costDiamondsGenerate.
        if (!office.Has<BusinessTripsGeneratedState>()) return true;
        if (!info.isPaidGenerate) {
            info.isPaidGenerate = true;
            return true;
        }
        const EntityHandle global = FindEntity(globals);
        // Without a global entity that holds diamonds the redraw counts as unaffordable.
        return !global.IsNull() && TrySpendDiamonds(global, rules.costDiamondsGenerate);
    }

    // Collects the handles first and destroys them after the filter's loop has ended. The same
    // code serves both filters: the reward filter matches rewards of every source, so IsTripReward
    // spares those that are not from trips, while the second test lets the trips themselves
    // through.
    template <class Filter>
    static void DestroyAll(const Filter& filter) {
        std::vector<EntityHandle> doomed;
        for (const EntityHandle entity : filter.Entities()) doomed.push_back(entity);
        for (const EntityHandle entity : doomed) {
            if (IsTripReward(entity) || entity.Has<BusinessTripComponent>()) entity.Destroy();
        }
    }

    void Draw(const BusinessTripsComponent& rules) const {
        // Both lists last for the whole set, so no reward type and no landmark appears twice in
        // it. Simple and rare offers share the list of types.
        std::vector<RewardType> usedRewards;
        std::vector<BuildingUniqueType> usedPlaces;
        for (int index = 0; index < rules.tripCount; ++index) {
            // With a rareChance of 0.2, a random value of 0.15 makes the offer rare and 0.6 makes
            // it simple. This choice then decides the length, the basic pool and, at the end of
            // the trip, the additional pool.
            BusinessTripComponent offer{.index = index, .isRare = random->Value() <= rules.rareChance};
            const TimeSpan length = offer.isRare ? rules.rareTime : rules.simpleTime;

            const auto& pool = offer.isRare ? rules.basicRareRewards : rules.basicSimpleRewards;
            // With nothing left to draw, the offer keeps the type None and an empty handle.
            if (const RewardPreset* basic = DrawReward(pool, usedRewards, *random)) {
                offer.basicRewardType = basic->rewardType;
                offer.basicRewardEntity = MakeTripReward(World(), *basic->preset);
            }
            if (const EntityHandle place = DrawPlace(usedPlaces); !place.IsNull()) {
                offer.buildingUniqueEntity = place;
                offer.buildingUniqueType = place.Get<BuildingUniqueTypeComponent>().buildingUniqueType;
                usedPlaces.push_back(offer.buildingUniqueType);
            }

            const EntityHandle trip = World().CreateEntity();
            trip.Set(offer);
            // The timer is set now but stands still: BusinessTripProgressRunSystem counts only
            // trips with BusinessTripProgressState, which starting the trip adds.
            trip.Set(ProcessingComponent{.processingTime = static_cast<float>(length.TotalSeconds())});
        }
    }

    // Picks among the landmarks present in the world whose type is not yet used in this set; the
    // caller checks for a null handle when none is left.
    EntityHandle DrawPlace(const std::vector<BuildingUniqueType>& used) const {
        std::vector<EntityHandle> candidates;
        for (auto [building, unique] : landmarks) {
            if (!HasElement(used, unique.buildingUniqueType)) candidates.push_back(building);
        }
        return RandomElement(candidates, *random);
    }

    EntityFilter<BusinessTripsComponent, BusinessTripsInfoComponent, With<BusinessTripsGenerateEvent>> requests{this};
    EntityFilter<With<GlobalComponent, DiamondsComponent>> globals{this};
    EntityFilter<With<RewardComponent, RewardsSourceTypeComponent>> tripRewards{this};
    EntityFilter<With<BusinessTripComponent>> trips{this};
    Landmarks landmarks{this};
    Injected<Random> random{this};
};

// Counts distinct types, not entries: four entries of two types count as two. At least one type
// per trip is enough even though both basic pools share one list of used types, since before the
// last of 3 draws only 2 types can be taken, from whichever pool.
void CheckPool(const EntityPreset& preset, std::string_view name, const SharedList<RewardPreset>& pool, int needed) {
    std::set<RewardType> types;
    for (const auto& [type, reward] : pool) {
        RequireRewardPreset(reward, preset);
        // DrawReward marks the entry's type as used and the offer saves it, while a load searches
        // by the type on the reward itself. If the two differed, types could repeat in a set and a
        // saved trip would not find its reward.
        if (reward && reward->GetComponent<RewardTypeComponent>().rewardType != type) {
            preset.FailData(fmt::format("{}: \"{}\" is not of the type that its entry names", name, reward->name));
        }
        types.insert(type);
    }
    if (std::cmp_less(types.size(), needed)) {
        preset.FailData(fmt::format("{} needs at least {} types of reward, one for each trip", name, needed));
    }
}

void CheckTrips(const Assets& assets, const Scene& /*scene*/) {
    std::set<BuildingUniqueType> places;
    for (const EntityPreset* preset : assets.All<EntityPreset>()) {
        // Collects the landmark types that presets marked AutoInit provide. Being a set, it counts
        // two buildings of one type as one place.
        if (preset->AutoInit() && preset->HasComponent<BuildingComponent>() &&
            preset->HasComponent<BuildingUniqueTypeComponent>()) {
            places.insert(preset->GetComponent<BuildingUniqueTypeComponent>().buildingUniqueType);
        }
    }
    for (const EntityPreset* preset : assets.All<EntityPreset>()) {
        if (!preset->HasComponent<BusinessTripsComponent>()) continue;
        const auto& rules = preset->GetComponent<BusinessTripsComponent>();
        if (rules.tripCount < 1 || rules.tripCount > maxTripCount) {
            preset->FailData(fmt::format("tripCount must be 1 to {}, as many as the screen has places", maxTripCount));
        }
        if (std::cmp_less(places.size(), rules.tripCount)) {
            preset->FailData("each trip of a set needs a landmark of its own, and there are fewer");
        }
        for (const TimeSpan length : {rules.simpleTime, rules.rareTime}) {
            // Exactly 24 hours has Days() of 1 and fails, 23 hours 59 minutes passes, and zero or
            // negative lengths fail the second test.
            if (length.Days() > 0 || length <= TimeSpan{}) {
                preset->FailData("trips must last under a day: their timers show only hours and minutes");
            }
        }
        CheckPool(*preset, "basicSimpleRewards", rules.basicSimpleRewards, rules.tripCount);
        CheckPool(*preset, "basicRareRewards", rules.basicRareRewards, rules.tripCount);
        // A minimum of 0 lets the additional pools be short or empty;
        // BusinessTripRewardGenerateHandler then simply makes fewer rewards.
        CheckPool(*preset, "additionalSimpleRewards", rules.additionalSimpleRewards, 0);
        CheckPool(*preset, "additionalRareRewards", rules.additionalRareRewards, 0);
    }
}

}  // namespace

// Adds the drawn type to used, so successive calls with the same list never repeat a type. The
// result points into the pool's own storage and must not outlive it; null means that no entry has
// both a preset and an unused type.
const RewardPreset* DrawReward(const SharedList<RewardPreset>& pool, std::vector<RewardType>& used, Random& random) {
    std::vector<const RewardPreset*> candidates;
    for (const RewardPreset& entry : pool) {
        if (entry.preset && !HasElement(used, entry.rewardType)) candidates.push_back(&entry);
    }
    const RewardPreset* drawn = RandomElement(candidates, random);
    if (drawn) used.push_back(drawn->rewardType);
    return drawn;
}

// Raises no RewardCreateEvent, unlike CreateReward, so a basic reward stays a template until the
// trip ends. The preset's name is kept for the load, which uses it to fetch the shared components
// again.
EntityHandle MakeTripReward(EntityWorld& world, const EntityPreset& preset) {
    const EntityHandle reward = CreateEntity(world, preset);
    reward.Set(RewardsSourceTypeComponent{RewardsSourceType::BusinessTrip});
    reward.Set(PresetNameComponent{preset.name});
    return reward;
}

// The source type alone is not enough, because the sources of rewards carry the same component;
// RewardComponent tells the reward from its source.
bool IsTripReward(EntityHandle reward) {
    const auto* source = reward.TryGet<RewardsSourceTypeComponent>();
    return reward.Has<RewardComponent>() && source && source->rewardsSourceType == RewardsSourceType::BusinessTrip;
}

void RegisterTripOffers(Catalog& catalog) {
    catalog.systems.Add<BusinessTripsGenerateHandler>(SystemsGroupsType::BusinessTrips);
    catalog.dataChecks.push_back(CheckTrips);
}

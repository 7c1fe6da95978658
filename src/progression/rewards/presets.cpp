// Reward presets and templates: the rules that they must keep, and giving loaded rewards back what a save leaves out.

#include <algorithm>

#include "core/catalog.h"
#include "core/components.h"
#include "economy/citybuilder/components.h"
#include "economy/trading/components.h"
#include "engine/data/assets.h"
#include "entities/operations.h"
#include "entities/preset.h"
#include "progression/rewards/rewards.h"

namespace {

// Checks reward data against a table of kinds and uses the same table to complete loaded rewards.
// RequireRewardPreset is the shared test for a preset that something hands out: it must carry a
// kind's tag and, for each kind it carries, something to pay with. On loading, a saved reward
// takes over the components of the first template that has its type and no foreign kind. The table
// has to follow the filters of the create and receive systems, or a preset that pays nothing would
// pass.
struct RewardKind {
    const ComponentType* tag;
    /// Without one of these the kind's receive system would pass the reward by. Empty when it needs none.
    std::vector<const ComponentType*> needs;
};

template <class Tag, class... Needs>
RewardKind Kind() {
    return {&componentType<Tag>, {&componentType<Needs>...}};
}

const std::vector<RewardKind>& Kinds() {
    // A need counts if the create stage can turn it into what the receive system reads. Hard
    // currency therefore accepts a range, which is drawn into AmountComponent and then rounded,
    // while research points accept only a whole amount because no create step rounds theirs.
    static const std::vector<RewardKind> kinds = {
        Kind<SoftCurrencyComponent, AmountComponent, AmountRangeComponent>(),
        Kind<HardCurrencyComponent, AmountIntComponent, AmountComponent, AmountRangeComponent>(),
        Kind<RewardSPCurrencyComponent, AmountComponent, AmountRangeComponent>(),
        Kind<RewardResearchPointComponent, AmountIntComponent>(),
        Kind<RewardLootBoxComponent, AmountIntComponent>(),
        Kind<RewardLootBoxPremiumComponent, AmountIntComponent>(),
        Kind<RewardBuildingPartsComponent, SpecialBuildingsListComponent, CollectableBuildingComponent>(),
        Kind<RewardExtraIncomeComponent, AmountDataContractComponent>(),
        Kind<RewardExtraOfflineComponent, AmountIntDataContractComponent>(),
        Kind<RewardNoAdsComponent>(),
    };
    return kinds;
}

/// Runs before the restore, so it reaches only the template, which passes the link on to the loaded rewards.
class RewardBuildingCollectableInitSystem final : public IInitSystem {
public:
    void Init() override {
        for (const EntityHandle reward : rewards) {
            for (const EntityHandle builder : builders.Entities()) reward.Set(EntityRefComponent{builder});
        }
    }

private:
    EntityFilter<RewardComponent, RewardBuildingPartsComponent> rewards{this};
    EntityFilter<CityBuilderDataComponent> builders{this};
};

class LoadRewardInitSystem final : public IInitSystem {
public:
    void Init() override {
        for (auto [reward, type] : rewards) {
            const EntityHandle model = FindTemplate(reward, type);
            if (model.IsNull()) continue;
            ComponentList components = GetComponents(model);
            // The template is left out of saves; a pending reward must not be.
            std::erase_if(components, [](const ComponentValue& value) { return value.Is<UnSavableEntityComponent>(); });
            // A template's value replaces the reward's own where both have the component, which is
            // why CheckTemplate refuses amounts.
            AddComponents(reward, components);
        }
    }

private:
    /// Several kinds share a type, and the template of another kind would make the reward pay as that kind too.
    EntityHandle FindTemplate(EntityHandle reward, RewardTypeComponent type) const {
        for (auto [model, modelType] : templates) {
            // The test goes one way. A reward of soft currency alone turns down a template tagged
            // as hard currency, but a template may lack a tag that the reward has.
            const auto isForeign = [&](const RewardKind& kind) {
                return model.Has(*kind.tag) && !reward.Has(*kind.tag);
            };
            if (modelType == type && std::ranges::none_of(Kinds(), isForeign)) return model;
        }
        return EntityHandle::Null;
    }

    // The source type separates the two filters: a reward that was handed out has one and a
    // template has none, so a reward is never taken as a model.
    EntityFilter<RewardComponent, RewardTypeComponent, With<RewardsSourceTypeComponent>> rewards{this};
    EntityFilter<RewardComponent, RewardTypeComponent, RewardInfoComponent, Without<RewardsSourceTypeComponent>>
        templates{this};
};

void CheckSource(const EntityPreset& source) {
    const auto check = [&source](const EntityPreset* reward) { RequireRewardPreset(reward, source); };
    // The single reward may be left unset, but an empty entry in one of the lists below is refused
    // by RequireRewardPreset.
    if (const EntityPreset* single = source.GetComponent<RewardPresetComponent>().rewardPreset) check(single);
    std::ranges::for_each(source.GetComponent<RewardsPoolComponent>().rewards, check);
    std::ranges::for_each(source.GetComponent<RewardsSequenceComponent>().rewards, check);
    std::ranges::for_each(source.GetComponent<QualityRewardsComponent>().rewards, check, &QualityLevelReward::reward);
}

// With 5 on the template, a saved reward of 40 would come out of loading as 5.
void CheckTemplate(const EntityPreset& model) {
    if (model.HasComponent<AmountComponent>() || model.HasComponent<AmountIntComponent>() ||
        model.HasComponent<AmountRangeComponent>()) {
        model.FailData("a template's amount would replace that of every loaded reward");
    }
}

void CheckRewards(const Assets& assets, const Scene& /*scene*/) {
    for (const EntityPreset* preset : assets.All<EntityPreset>()) {
        CheckSource(*preset);
        if (preset->HasComponent<RewardInfoComponent>()) CheckTemplate(*preset);
    }
}

}  // namespace

void RequireRewardPreset(const EntityPreset* preset, const DataAsset& owner) {
    // FailData must not return, as the next lines use the preset.
    if (!preset) owner.FailData("a reward is not set");
    const auto has = [preset](const ComponentType* type) { return preset->HasComponent(*type); };
    if (!preset->HasComponent<RewardComponent>() || std::ranges::none_of(Kinds(), has, &RewardKind::tag)) {
        owner.FailData(
            fmt::format("\"{}\" is no reward: it needs RewardComponent and the tag of a kind", preset->name));
    }
    // Each tag on the preset is tested by itself. With both currencies and just an
    // AmountIntComponent, hard currency passes but soft currency fails, and the message names
    // AmountComponent, the first of its needs.
    for (const auto& [tag, needs] : Kinds()) {
        if (!has(tag) || needs.empty() || std::ranges::any_of(needs, has)) continue;
        owner.FailData(fmt::format("the reward \"{}\" would credit nothing without {}", preset->name, needs[0]->name));
    }
}

void RegisterRewardPresets(Catalog& catalog) {
    catalog.dataChecks.push_back(CheckRewards);
    catalog.systems.Add<RewardBuildingCollectableInitSystem>(SystemsGroupsType::Rewards);
    catalog.systems.Add<LoadRewardInitSystem>(LoadingSystemGroupsType::GameLoading);
}

// Extra income: each watched video starts or extends a countdown, and while it runs an income buff raises the price
// that every city gets for its cargo.

#include "core/catalog.h"
#include "core/components.h"
#include "economy/boosts/components.h"
#include "economy/citybuilder/components.h"
#include "economy/modifiers/components.h"
#include "economy/trading/components.h"
#include "engine/data/assets.h"
#include "entities/operations.h"
#include "entities/preset.h"
#include "persistence/services/components.h"

namespace {

/// The new buff's value and modifier are worked out by the buff steps later in this group.
class ExtraIncomeReceiveHandler final : public IRunSystem {
public:
    void Run() override {
        for (auto [ads, settings, buffPreset, delay] : watched) {
            if (buffs.Empty() && buffPreset.preset) CreateEntity(World(), *buffPreset.preset).Set<LevelUpEvent>();
            if (ads.Has<DelayState>()) {
                ads.Set(DelayAddEvent{delay.delay});
            } else {
                ads.Set<DelayStartEvent>();
            }
        }
    }

private:
    EntityFilter<ExtraIncomeAdsComponent, BuffPresetComponent, DelayComponent, With<RewardedVideoCompleteEvent>>
        watched{this};
    EntityFilter<With<ExtraIncomeBuffComponent>> buffs{this};
};

/// Runs before `ExtraIncomeReceiveHandler`. A video that completes in the pass in which the countdown runs out
/// starts it again, so the buff stays.
class ExtraIncomeDelayStateChanded final : public IRunSystem {
public:
    void Run() override {
        for (const EntityHandle ads : expired) {
            if (ads.Has<RewardedVideoCompleteEvent>()) continue;
            for (const EntityHandle buff : buffs) buff.Set<BuffRemoveEvent>();
        }
    }

private:
    EntityFilter<With<ExtraIncomeAdsComponent, DelayChangedEvent>, Without<DelayState>> expired{this};
    EntityFilter<With<ExtraIncomeBuffComponent>> buffs{this};
};

void CheckExtraIncome(const Assets& assets, const Scene& /*scene*/) {
    for (const EntityPreset* preset : assets.All<EntityPreset>()) {
        if (!preset->HasComponent<ExtraIncomeAdsComponent>()) continue;
        const TimeSpan cap = preset->GetComponent<ExtraIncomeAdsComponent>().maxTime;
        if (cap <= TimeSpan{} || cap >= TimeSpan::FromHours(1)) preset->FailData("maxTime must be under an hour");
        if (!preset->HasComponent<DelayComponent>() || preset->GetComponent<DelayComponent>().delay <= TimeSpan{} ||
            preset->GetComponent<DelayComponent>().delay > cap) {
            preset->FailData("DelayComponent must add a time above 0 and within maxTime");
        }
        const EntityPreset* buff =
            preset->HasComponent<BuffPresetComponent>() ? preset->GetComponent<BuffPresetComponent>().preset : nullptr;
        if (!buff || !buff->HasComponent<ExtraIncomeBuffComponent>()) {
            preset->FailData("BuffPresetComponent must name a preset with ExtraIncomeBuffComponent");
        }
        // The total-income badge reads the temporary factor, so the buff writes that one, and only that one.
        if (!buff->HasComponent<CargoCostTempModifierComponent>() || !buff->HasComponent<CargoCostTempChangedEvent>()) {
            buff->FailData("the extra-income buff needs CargoCostTempModifierComponent and CargoCostTempChangedEvent");
        }
        if (buff->HasComponent<MultiplicativeTypeComponent>() || buff->HasComponent<AdditiveTypeComponent>()) {
            buff->FailData("the extra-income buff must not also take a type tag: it would raise the price twice");
        }
    }
}

}  // namespace

void RegisterExtraIncome(Catalog& catalog) {
    SystemRegistry& systems = catalog.systems;
    systems.Add<ExtraIncomeDelayStateChanded>(SystemsGroupsType::Buff);
    systems.Add<ExtraIncomeReceiveHandler>(SystemsGroupsType::Buff);
    catalog.dataChecks.push_back(CheckExtraIncome);
}

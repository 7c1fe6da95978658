/*
 * Words a reward's amount, name and bonus, and fills the small and big reward views with them.
 * Entities and presets share the same text templates, because the overloads of `Find` and
 * `IsValued` hide how each is asked for a component. Each `Show` runs its base first and then
 * reads the bound entity or preset, so binding has to come before showing.
 */
#include "ui/framework/reward_views.h"

#include "core/config/config.h"
#include "core/helpers/idle_number.h"
#include "economy/citybuilder/components.h"
#include "economy/trading/components.h"
#include "engine/text/format.h"
#include "entities/preset.h"
#include "progression/rewards/components.h"

namespace {

template <class T>
const T* Find(EntityHandle reward) {
    return reward.TryGet<T>();
}

// Gives null for a missing component, as the entity overload does, so the text templates need one
// test for both.
template <class T>
const T* Find(const EntityPreset& reward) {
    return reward.HasComponent<T>() ? &reward.GetComponent<T>() : nullptr;
}

bool IsValued(EntityHandle reward) {
    return reward.Has<RewardCreateState>();
}

bool IsValued(const EntityPreset& reward) {
    return reward.HasComponent<RewardCreateState>();
}

// With a global entity, 30 minutes at a production of 200 become 6000, worded by `ToIdleNumber`.
// Without one, the minutes themselves are shown with their short caption.
std::string MinutesText(double minutes, EntityHandle global) {
    if (global.IsValid()) return ToIdleNumber(minutes * global.Get<ProductionComponent>().production);
    return Format("{0}{1}", static_cast<float>(minutes), GlobalDataContainer::Captions().MinutesShort());
}

// The first component found decides: the plain amount, then the whole number, then the range. Only
// soft currency without `RewardCreateState` is read as minutes.
std::string AmountText(const auto& reward, EntityHandle global) {
    if (const auto* amount = Find<AmountComponent>(reward)) {
        const auto* type = Find<RewardTypeComponent>(reward);
        const bool inMinutes = type && type->rewardType == RewardType::SoftCurrency && !IsValued(reward);
        return inMinutes ? MinutesText(amount->value, global) : ToIdleNumber(amount->value);
    }
    if (const auto* amount = Find<AmountIntComponent>(reward)) return std::to_string(amount->value);
    if (const auto* range = Find<AmountRangeComponent>(reward)) {
        const auto* type = Find<RewardTypeComponent>(reward);
        if (type && type->rewardType == RewardType::SoftCurrency && !IsValued(reward)) {
            return AmountRangeText(MinutesText(range->valueMin, global), MinutesText(range->valueMax, global));
        }
        return AmountRangeText(ToIdleNumber(range->valueMin), ToIdleNumber(range->valueMax));
    }
    return {};
}

std::string NameText(const auto& reward) {
    const auto* name = Find<NameComponent>(reward);
    return name ? name->Name() : "";
}

}  // namespace

std::string RewardAmountText(EntityHandle reward) {
    return AmountText(reward, EntityHandle::Null);
}

std::string RewardName(EntityHandle reward) {
    return NameText(reward);
}

std::string BuildingBonusText(const EntityPreset& reward) {
    const auto& buildings = reward.GetComponent<SpecialBuildingsListComponent>().presets;
    if (buildings.size() == 0) return {};
    // A collected building's buff grows with its level, which more of its parts raise: the text names the building.
    const EntityPreset& building = *buildings[0];
    const std::string buff = BuffText(building.GetComponent<BuildingBuffComponent>().buffPreset);
    // A buff without words gives no text at all, rather than a building's name with a gap where
    // the effect belongs.
    if (buff.empty()) return {};
    return Format(LocalizeString("reward.buildingBonus"), buff, building.GetComponent<NameComponent>().Name());
}

std::string BuffText(const EntityPreset* buff) {
    // Both components are needed, since the description is the format into which the value goes.
    if (!buff || !buff->HasComponents<DescriptionTextComponent, ValueTextComponent>()) return {};
    return Format(buff->GetComponent<DescriptionTextComponent>().Description(),
                  buff->GetComponent<ValueTextComponent>().value);
}

void RewardView::Show() {
    EntityView::Show();
    const auto* picture = entity.TryGet<IconComponent>();
    // Cleared when there is no icon, since a view shown for one entity after another would
    // otherwise keep the last picture.
    icon.sprite = picture ? picture->icon : nullptr;
    amount.text = AmountText(entity, GlobalEntity);
}

void RewardBigView::Show() {
    RewardView::Show();
    nameText.text = RewardName(entity);
}

void RewardPresetView::Show() {
    EntityPresetView::Show();
    icon.sprite = entityPreset->GetComponent<IconComponent>().icon;
    amount.text = AmountText(*entityPreset, GlobalEntity);
}

void RewardBigPresetView::Show() {
    RewardPresetView::Show();
    nameText.text = NameText(*entityPreset);
}

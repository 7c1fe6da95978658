/*
 * Fills the upgrade panel of a part with its level, pending quality reward and price.
 * `UpgradePanel::Show` hands its entity to the nested `ValueProgressBar` and shows that, then sets
 * up the button and ends with `OnMoney`, which enables the button by comparing price and money.
 */
#include "ui/framework/upgrade_panel.h"

#include "core/catalog.h"
#include "core/helpers/idle_number.h"
#include "economy/modifiers/components.h"
#include "economy/trading/components.h"
#include "entities/preset.h"

namespace {

/// The reward for finishing the part's present quality step, or null.
const EntityPreset* PendingReward(EntityHandle part) {
    const auto* table = part.TryGet<QualityRewardsComponent>();
    if (!table) return nullptr;
    const int step = part.Get<QualityLevelComponent>().qualityLevelIndex;
    // The first entry for the step wins, and a step without one yields null, just as a part
    // without a table does.
    const auto entry = std::ranges::find(table->rewards, step, &QualityLevelReward::qualityLevelIndex);
    return entry != table->rewards.end() ? entry->reward : nullptr;
}

// With steps of 25 levels, level 60 gives 10 / 25 = 0.4, and level 50 starts again at 0. A length
// of zero reads as a full bar, which also avoids a division by zero.
double ShareOfStep(int level, int stepLength) {
    return stepLength == 0 ? 1 : static_cast<double>(level % stepLength) / stepLength;
}

}  // namespace

void ValueProgressBar::Show() {
    EntityView::Show();
    const bool locked = entity.Has<LockComponent>();
    const int level = entity.Get<LevelComponent>().Number();
    lockState.SetActive(locked);
    progressValueText.text = locked ? LocalizeString(lockString) : std::to_string(level);
    progressBar.SetFillAmount(locked ? 0 : ShareOfStep(level, entity.Get<QualityLevelComponent>().frequency));

    const EntityPreset* reward = locked ? nullptr : PendingReward(entity);
    qualityRewardState.SetActive(reward != nullptr);
    if (reward) qualityRewardIcon.sprite = reward->GetComponent<IconComponent>().icon;
}

void UpgradePanel::Show() {
    EntityView::Show();
    valueProgressBar.SetEntity(entity);
    valueProgressBar.Show();
    const bool isMax = entity.Get<LevelComponent>().IsLast();
    upgradeButton.SetIsMax(isMax);
    if (!isMax) upgradeButton.text.text = "<sprite=0>" + ToIdleNumber(entity.Get<UpgradeCostComponent>().CurrentValue);
    OnMoney();
}

void UpgradePanel::OnMoney() const {
    const double price = entity.Get<UpgradeCostComponent>().CurrentValue;
    // Having exactly the price is enough.
    upgradeButton.SetInteractable(price <= globalEntity.Get<MoneyComponent>().money);
}

void RegisterUpgradePanel(Catalog& catalog) {
    catalog.AddBehaviour<UpgradePanel>();
    catalog.AddBehaviour<ValueProgressBar>();
}

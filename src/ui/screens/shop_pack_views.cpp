/*
 * Fills the shop's cards from the components of the packs they are bound to, and turns taps into
 * event components on those same packs. `Show` draws a card in full and leaves the part that
 * changes later to `OnStatus`. A concrete card also puts a `RefComponent` with itself on its pack.
 * Through these references the systems at the end find the cards to refresh in a pass, and repeat
 * just the status, the timer or the affordability check.
 */
#include "ui/screens/shop_pack_views.h"

#include "core/catalog.h"
#include "core/lifecycle/components.h"
#include "economy/trading/components.h"
#include "engine/text/format.h"
#include "entities/preset.h"
#include "persistence/services/components.h"
#include "progression/rewards/components.h"
#include "progression/rewards/shop/components.h"
#include "ui/framework/store_price.h"
#include "ui/modals/components.h"

namespace {

bool CanAfford(EntityHandle global, EntityHandle pack) {
    return global.Get<DiamondsComponent>().diamonds >= pack.Get<CostIntComponent>().value;
}

/// The entity's `T`, if it has one. The control is there only if so.
template <class T>
const T* SourceFor(const Behaviour& control, EntityHandle entity, bool wanted = true) {
    // With `wanted` false the lookup is skipped and the control goes off even if the pack has the
    // component; `showsRewards` works this way.
    const T* source = wanted ? entity.TryGet<T>() : nullptr;
    control.object.SetActive(source != nullptr);
    return source;
}

}  // namespace

void BaseShopPackView::Show() {
    EntityView::Show();
    if (const auto* name = SourceFor<NameComponent>(nameText, entity)) nameText.text = name->Name();
    if (const auto* text = SourceFor<DescriptionTextComponent>(descriptionText, entity)) {
        descriptionText.text = text->Description();
    }
    if (const auto* picture = SourceFor<IconComponent>(icon, entity)) icon.sprite = picture->icon;
    ShowRewards();
    // Runs the derived card's version in the middle of that card's own `Show`, so whatever it
    // reads must be set before the base is called.
    OnStatus();
}

void BaseShopPackView::ShowRewards() {
    if (const auto* single = SourceFor<RewardPresetComponent>(reward, entity, showsRewards)) {
        reward.SetPreset(single->rewardPreset);
        reward.GlobalEntity = GlobalEntity;
        reward.Show();
    }
    // Cleared even when there is no pool, because a card can be shown again: three rewards would
    // otherwise become six on the second showing.
    rewards.Clear();
    if (const auto* pool = SourceFor<RewardsPoolComponent>(rewards, entity, showsRewards)) {
        for (const EntityPreset* preset : pool->rewards) AddRewardView(rewards, preset, GlobalEntity);
    }
}

// `GlobalEntity` has to be set before this, since the last step compares its diamonds with the
// cost.
void ShopCostPackView::Show() {
    BaseShopPackView::Show();
    entity.Set(RefComponent<ShopCostPackView>{this});
    OnDiamonds();
}

void ShopCostPackView::OnStatus() {
    costText.text = Format(costString, entity.Get<CostIntComponent>().value);
}

void ShopCostPackView::OnDiamonds() {
    buyButton.SetInteractable(CanAfford(GlobalEntity, entity));
}

void ShopCostPackView::OnBuy() {
    entity.Set<ShopPackBuyEvent>();
    // Plays at once and does not wait for the purchase to be carried out.
    coins.Play();
}

void ShopProductPackView::Show() {
    BaseShopPackView::Show();
    entity.Set(RefComponent<ShopProductPackView>{this});
}

void ShopProductPackView::OnStatus() {
    costText.text = StorePriceText(entity);
    // Ownership counts just for non-consumables: a consumable with `PurchasedState` keeps its buy
    // button and can be bought again.
    const bool owned =
        entity.Get<ProductTypeComponent>().type == ProductType::NonConsumable && entity.Has<PurchasedState>();
    SetShow(buyButtonState, !owned);
    SetShow(buyedState, owned);
}

void ShopProductPackView::OnReceive() const {
    entity.Set<PurchaseRequestEvent>();
}

void ShopSpecialOfferPackView::Show() {
    ShopProductPackView::Show();
    // The base has already set the product reference, so an offer carries two, and both the
    // product system and the offer system find it.
    entity.Set(RefComponent<ShopSpecialOfferPackView>{this});
    // The old price is that of the first connected pack, read from its preset by product id; an
    // offer therefore needs at least one connected pack.
    const EntityPreset& undercut = *entity.Get<ConnectedPacksComponent>().entityPresets[0];
    lastCostText.text = StorePriceText(undercut.GetComponent<ProductIdComponent>().productId);
    badgeOffText.text = Format(LocalizeString(badgeOffString), entity.Get<SaleComponent>().sale);
    if (capImage) capImage->sprite = entity.Get<SpecialOfferCapComponent>().image;
    OnDelayTimer();
}

void ShopSpecialOfferPackView::OnDelayTimer() {
    const auto* countdown = entity.TryGet<DelayState>();
    if (!countdown) return;
    // The time is formatted first and then put into the localised text: 3 hours, 5 minutes and 9
    // seconds become "03:05:09".
    timeLeftText.text = Format(LocalizeString(timeLeftString), Format(R"({0:hh\:mm\:ss})", countdown->currentDelay));
}

void ShopSpecialOfferPackView::OnInfo() const {
    entity.Set<SpecialItemsModalShowEvent>();
}

void VideoCooldownView::OnStatus() {
    SetShow(disableButtonState, entity.Has<DelayState>());
    SetShow(watchButtonState, !entity.Has<DelayState>());
    // Fills the countdown at once, so that it does not show an old time until the next tick.
    OnDelayTimer();
}

void VideoCooldownView::OnDelayTimer() {
    if (const auto* countdown = entity.TryGet<DelayState>()) {
        delayText.text = Format(R"({0:mm\:ss})", countdown->currentDelay);
    }
}

void VideoCooldownView::OnWatch() const {
    entity.Set<RewardedVideoRequestEvent>();
}

void ShopWatchPackView::Show() {
    // Must precede the base's `Show`, which ends in `OnStatus` and so reads the delay from the
    // video's entity.
    video.SetEntity(entity);
    BaseShopPackView::Show();
    entity.Set(RefComponent<ShopWatchPackView>{this});
}

void ShopWatchPackView::OnStatus() {
    video.OnStatus();
}

void BriefcaseView::Show() {
    EntityView::Show();
    entity.Set(RefComponent<BriefcaseView>{this});
    video.SetEntity(entity);
    titleText.text = entity.Get<NameComponent>().Name();
    OnStatus();
    OnDiamonds();
}

void BriefcaseView::OnStatus() {
    // With 2 owned, the open button and the amount "2" show. With 0 the empty state shows instead,
    // holding the video button if the box has `WatchAndGetComponent` and the diamond button if
    // not.
    const int owned = entity.Get<AmountIntComponent>().value;
    SetShow(availableState, owned > 0);
    SetShow(amountCanvasGroup, owned > 0);
    SetShow(notAvailableState, owned <= 0);
    amountText.text = std::to_string(owned);
    SetShow(watchAndGetState, entity.Has<WatchAndGetComponent>());
    SetShow(buyState, !entity.Has<WatchAndGetComponent>());
    video.OnStatus();
    costText.text = Format(costString, entity.Get<CostIntComponent>().value);
}

void BriefcaseView::OnDiamonds() {
    buyButton.SetInteractable(CanAfford(globalEntity, entity));
}

void BriefcaseView::OnOpen() const {
    entity.Set<LootBoxOpenEvent>();
}

void BriefcaseView::OnBuy() const {
    entity.Set<LootBoxBuyEvent>();
}

void BriefcaseView::OnInfo() const {
    entity.Set<DropModalShowEvent>();
}

namespace {

/// The packs with such a view that have had all of `Events` in this pass.
template <class View, class... Events>
using Views = EntityFilter<RefComponent<View>, With<Events...>>;
using DiamondChanges = EntityFilter<GlobalComponent, DiamondsChangedEvent>;

class BriefcaseViewSystem final : public IRunSystem {
public:
    void Run() override {
        for (auto [box, view] : counted) view.Value->OnStatus();
        for (auto [box, view] : delayed) view.Value->OnStatus();
        for (auto [box, view] : ticked) view.Value->OnDelayTimer();
        // The boxes' own events are handled before this return, which skips just the affordability
        // check. That check goes over all bound boxes, since one balance serves them all.
        if (diamondChanges.Empty()) return;
        for (auto [box, view] : bound) view.Value->OnDiamonds();
    }

private:
    Views<BriefcaseView, LootBoxAmountChangedEvent> counted{this};
    Views<BriefcaseView, DelayChangedEvent> delayed{this};
    Views<BriefcaseView, DelayTimerChangedEvent> ticked{this};
    Views<BriefcaseView> bound{this};
    DiamondChanges diamondChanges{this};
};

class ShopCostPackViewSystem final : public IRunSystem {
public:
    void Run() override {
        if (diamondChanges.Empty()) return;
        for (auto [pack, view] : bound) view.Value->OnDiamonds();
    }

private:
    Views<ShopCostPackView> bound{this};
    DiamondChanges diamondChanges{this};
};

class ShopProductPackViewSystem final : public IRunSystem {
public:
    void Run() override {
        for (auto [pack, view] : bought) view.Value->OnStatus();
        for (auto [pack, view] : changed) view.Value->OnStatus();
    }

private:
    Views<ShopProductPackView, PurchaseCompleteEvent> bought{this};
    Views<ShopProductPackView, StateChangedEvent> changed{this};
};

/// An offer's view is also a product's, so the system above sees to its purchase.
class ShopSpecialOfferPackViewSystem final : public IRunSystem {
public:
    void Run() override {
        for (auto [offer, view] : ticked) view.Value->OnDelayTimer();
    }

private:
    Views<ShopSpecialOfferPackView, DelayTimerChangedEvent> ticked{this};
};

class ShopWatchPackViewSystem final : public IRunSystem {
public:
    void Run() override {
        // A delay that starts or ends swaps the button and the countdown; a mere tick rewrites the
        // text alone.
        for (auto [pack, view] : delayed) view.Value->OnStatus();
        for (auto [pack, view] : ticked) view.Value->OnDelayTimer();
    }

private:
    Views<ShopWatchPackView, DelayChangedEvent> delayed{this};
    Views<ShopWatchPackView, DelayTimerChangedEvent> ticked{this};
};

}  // namespace

// `BaseShopPackView` leaves `OnStatus` pure virtual, so just the concrete cards are registered.
void RegisterShopPackViews(Catalog& catalog) {
    catalog.AddBehaviour<BriefcaseView>();
    catalog.AddBehaviour<ShopCostPackView>();
    catalog.AddBehaviour<ShopProductPackView>();
    catalog.AddBehaviour<ShopSpecialOfferPackView>();
    catalog.AddBehaviour<ShopWatchPackView>();
    SystemRegistry& systems = catalog.systems;
    constexpr auto group = UISystemGroupType::UI;
    systems.Add<BriefcaseViewSystem>(group).Handler();
    systems.Add<ShopCostPackViewSystem>(group).Handler();
    systems.Add<ShopProductPackViewSystem>(group).Handler();
    systems.Add<ShopSpecialOfferPackViewSystem>(group).Handler();
    systems.Add<ShopWatchPackViewSystem>(group).Handler();
}

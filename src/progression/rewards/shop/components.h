#pragma once

#include "engine/ecs/component.h"

// Daily packs

/// Moves the manager on to the next pack.
TAG(DailyPackCompleteEvent, Marks::EventComponent);
/// The running pack's last reward has been collected; the next new day moves on.
TAG(DailyPackCompleteState, Marks::None);
TAG(DailyPackComponent, Marks::IdentifierMainComponent);

/// The running pack; 0 before the first.
struct DailyPackIndexComponent {
    int index = 0;
};
COMPONENT(DailyPackIndexComponent, Marks::None, index);

/// The product that is offered during the pack with the same `IndexComponent`.
TAG(DailyPackPurchaseComponent, Marks::None);
TAG(DailyPackReadyToCollectState, Marks::None);
TAG(DailyPacksManagerComponent, Marks::IdentifierMainComponent);

// Roulette

TAG(SpinCountChangedEvent, Marks::EventComponent);
/// The wheel has stopped: uses a spin and grants the reward.
TAG(SpinEndEvent, Marks::EventComponent);
TAG(RouletteComponent, Marks::IdentifierMainComponent);

/// The spins left.
struct SpinCountComponent {
    int count = 0;
};
COMPONENT(SpinCountComponent, Marks::None, count);

/// The most spins that can be stored.
struct SpinTotalComponent {
    int total = 0;
};
COMPONENT(SpinTotalComponent, Marks::UnSavableComponent, total);

// The shop

TAG(ConnectedPacksComponent, Marks::SharedDataComponent | Marks::UnSavableComponent);
TAG(DiamondPackComponent, Marks::IdentifierMainComponent);
TAG(DiamondPackTypeComponent, Marks::IdentifierComponent);
TAG(LootBoxAmountChangedEvent, Marks::EventComponent);
TAG(LootBoxBuyEvent, Marks::EventComponent);
TAG(LootBoxOpenEvent, Marks::EventComponent | Marks::AutoInitFilter);
TAG(ShopPackBuyEvent, Marks::EventComponent);
TAG(ComboOfferPurchaseComponent, Marks::IdentifierMainComponent);
TAG(ExtraIncomePurchaseComponent, Marks::IdentifierMainComponent);
TAG(ExtraOfflinePurchaseComponent, Marks::IdentifierMainComponent);
TAG(NoAdsPurchaseComponent, Marks::IdentifierMainComponent);
TAG(LootBoxComponent, Marks::SharedDataComponent | Marks::IdentifierMainComponent);
TAG(LootBoxPremiumComponent, Marks::IdentifierMainComponent);
TAG(MoneyPackComponent, Marks::IdentifierMainComponent);

enum class MoneyPackType { None, Pack1, Pack2, Pack3, Pack4, Pack5 };
ENUM(MoneyPackType, None, Pack1, Pack2, Pack3, Pack4, Pack5);

struct MoneyPackTypeComponent {
    MoneyPackType type = MoneyPackType::None;
};
COMPONENT(MoneyPackTypeComponent, Marks::IdentifierComponent, type);

TAG(PremiumPackComponent, Marks::IdentifierMainComponent);
TAG(PremiumPackTypeComponent, Marks::IdentifierComponent);
TAG(ShopComponent, Marks::None);
TAG(ShopPackComponent, Marks::UnSavableComponent);
TAG(WatchAndGetComponent, Marks::SharedDataComponent);

// Offers

TAG(SpecialExtraIncomePackComponent, Marks::IdentifierMainComponent);
TAG(SpecialExtraOfflinePackComponent, Marks::IdentifierMainComponent);
TAG(SpecialNoAdsPackComponent, Marks::IdentifierMainComponent);
TAG(SpecialOfferIAPManagerPackComponent, Marks::None);
TAG(SpecialOfferIAPManagersComponent, Marks::SharedDataComponent);
TAG(RepeatDaysComponent, Marks::SharedDataComponent);
TAG(SaleComponent, Marks::UnSavableComponent);
TAG(ShowDayComponent, Marks::None);
TAG(SpecialItemsComponent, Marks::SharedDataComponent | Marks::UnSavableComponent);
TAG(SpecialOfferAdvancedPackComponent, Marks::IdentifierMainComponent);
TAG(SpecialOfferBackgroundComponent, Marks::SharedDataComponent | Marks::UnSavableComponent);
TAG(SpecialOfferBeginnersPackComponent, Marks::IdentifierMainComponent);
TAG(SpecialOfferBeginnersPackTypeComponent, Marks::IdentifierComponent);
TAG(SpecialOfferCapComponent, Marks::SharedDataComponent | Marks::UnSavableComponent);
TAG(SpecialOfferPremiumPackComponent, Marks::None);

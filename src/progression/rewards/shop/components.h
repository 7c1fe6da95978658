#pragma once

#include "engine/data/sprite.h"
#include "engine/ecs/component.h"

class EntityPreset;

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
COMPONENT(DailyPackIndexComponent, Marks::None, NOT_NEGATIVE(index));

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
COMPONENT(SpinCountComponent, Marks::None, NOT_NEGATIVE(count));

/// The most spins that can be stored.
struct SpinTotalComponent {
    int total = 0;
};
COMPONENT(SpinTotalComponent, Marks::UnSavableComponent, total);

// The shop

/// Whatever the shop lists.
TAG(ShopPackComponent, Marks::UnSavableComponent);
/// The entity that the shop screen is bound to.
TAG(ShopComponent, Marks::None);
/// Buys the pack for its `CostIntComponent` in diamonds.
TAG(ShopPackBuyEvent, Marks::EventComponent);

/// Products that count as bought with this one. They pay nothing for it, so this pack holds their rewards itself.
/// On an offer, the first is the product whose price it undercuts.
struct ConnectedPacksComponent {
    SharedList<const EntityPreset*> entityPresets;
};
COMPONENT(ConnectedPacksComponent, Marks::SharedDataComponent | Marks::UnSavableComponent, entityPresets);

enum class DiamondPackType { None, PackWatchAndGet, Pack1, Pack2, Pack3, Pack4, Pack5 };
ENUM(DiamondPackType, None, PackWatchAndGet, Pack1, Pack2, Pack3, Pack4, Pack5);

TAG(DiamondPackComponent, Marks::IdentifierMainComponent);
struct DiamondPackTypeComponent {
    DiamondPackType type = DiamondPackType::None;
};
COMPONENT(DiamondPackTypeComponent, Marks::IdentifierComponent, type);

enum class MoneyPackType { None, Pack1, Pack2, Pack3, Pack4, Pack5 };
ENUM(MoneyPackType, None, Pack1, Pack2, Pack3, Pack4, Pack5);

TAG(MoneyPackComponent, Marks::IdentifierMainComponent);
struct MoneyPackTypeComponent {
    MoneyPackType type = MoneyPackType::None;
};
COMPONENT(MoneyPackTypeComponent, Marks::IdentifierComponent, type);

enum class PremiumPackType { None, Beginners, Advanced };
ENUM(PremiumPackType, None, Beginners, Advanced);

TAG(PremiumPackComponent, Marks::IdentifierMainComponent);
struct PremiumPackTypeComponent {
    PremiumPackType type = PremiumPackType::None;
};
COMPONENT(PremiumPackTypeComponent, Marks::IdentifierComponent, type);

// The single purchases, and the combo that counts as owned once all three are

TAG(ExtraIncomePurchaseComponent, Marks::IdentifierMainComponent);
TAG(ExtraOfflinePurchaseComponent, Marks::IdentifierMainComponent);
TAG(NoAdsPurchaseComponent, Marks::IdentifierMainComponent);
TAG(ComboOfferPurchaseComponent, Marks::IdentifierMainComponent);

// Briefcases. `AmountIntComponent` counts those that the player owns.

TAG(LootBoxComponent, Marks::SharedDataComponent | Marks::IdentifierMainComponent);
TAG(LootBoxPremiumComponent, Marks::IdentifierMainComponent);
/// When none is left, the shop offers one for a video in place of diamonds.
TAG(WatchAndGetComponent, Marks::SharedDataComponent);
TAG(LootBoxAmountChangedEvent, Marks::EventComponent);
/// Buys one for diamonds, and opens it.
TAG(LootBoxBuyEvent, Marks::EventComponent);
TAG(LootBoxOpenEvent, Marks::EventComponent | Marks::AutoInitFilter);

// Offers. One is on sale while it has neither `LockComponent` nor `PurchasedState`, for the length of its delay.

/// An offer that opens its own screen on its show day. The beginners' and the advanced offers are of this family.
TAG(SpecialOfferPremiumPackComponent, Marks::None);
TAG(SpecialOfferAdvancedPackComponent, Marks::IdentifierMainComponent);
TAG(SpecialOfferBeginnersPackComponent, Marks::IdentifierMainComponent);

enum class SpecialOfferBeginnersPackType { None, FirstOne, FirstTwo, Second };
ENUM(SpecialOfferBeginnersPackType, None, FirstOne, FirstTwo, Second);

struct SpecialOfferBeginnersPackTypeComponent {
    SpecialOfferBeginnersPackType type = SpecialOfferBeginnersPackType::None;
};
COMPONENT(SpecialOfferBeginnersPackTypeComponent, Marks::IdentifierComponent, type);

/// The one played day on which the offer may appear.
struct ShowDayComponent {
    int day = 0;
};
COMPONENT(ShowDayComponent, Marks::None, day);

/// How far the show day moves once it has passed.
struct RepeatDaysComponent {
    int days = 0;
};
COMPONENT(RepeatDaysComponent, Marks::SharedDataComponent, days);

/// A lower price for a single purchase. These offers take turns, and show only in the shop.
TAG(SpecialOfferIAPManagerPackComponent, Marks::None);
TAG(SpecialExtraIncomePackComponent, Marks::IdentifierMainComponent);
TAG(SpecialExtraOfflinePackComponent, Marks::IdentifierMainComponent);
TAG(SpecialNoAdsPackComponent, Marks::IdentifierMainComponent);

/// The order of those turns.
struct SpecialOfferIAPManagersComponent {
    SharedList<const EntityPreset*> circleOffers;
};
COMPONENT(SpecialOfferIAPManagersComponent, Marks::SharedDataComponent, circleOffers);

/// The discount that the offer's badge names, in percent.
struct SaleComponent {
    int sale = 0;
};
COMPONENT(SaleComponent, Marks::UnSavableComponent, sale);

/// The rewards that the offer's info dialog explains.
struct SpecialItemsComponent {
    SharedList<const EntityPreset*> items;
};
COMPONENT(SpecialItemsComponent, Marks::SharedDataComponent | Marks::UnSavableComponent, items);

/// The banner behind the offer.
struct SpecialOfferCapComponent {
    const Sprite* image = nullptr;
};
COMPONENT(SpecialOfferCapComponent, Marks::SharedDataComponent | Marks::UnSavableComponent, image);

TAG(SpecialOfferBackgroundComponent, Marks::SharedDataComponent | Marks::UnSavableComponent);

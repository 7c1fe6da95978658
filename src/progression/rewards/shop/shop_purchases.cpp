// Briefcases, packs that cost diamonds, and products that come with another. The reward pipeline pays later in the
// same pass. What cannot be paid for is dropped without a word: the interface does not offer it.

#include "core/catalog.h"
#include "core/lifecycle/components.h"
#include "economy/trading/wallet.h"
#include "engine/base/integers.h"
#include "engine/data/assets.h"
#include "entities/preset.h"
#include "progression/rewards/components.h"
#include "progression/rewards/shop/offers.h"

namespace {

using Wallets = EntityFilter<GlobalComponent, With<DiamondsComponent>>;

// Takes the cost from the first wallet, and reports whether it was paid. Without a wallet nothing
// is paid, and `Entity(0)` is not reached. Callers must grant nothing on false.
bool Pay(const Wallets& wallets, const CostIntComponent& cost) {
    return wallets.Any() && TrySpendDiamonds(wallets.Entity(0), cost.value);
}

/// `LootBoxOpenHandler` runs later in the pass, and takes the briefcase off the count again.
void AddAndOpen(EntityHandle box, AmountIntComponent& owned) {
    // Saturating, so that a full count cannot wrap to a negative one, which `LootBoxOpenHandler`
    // would refuse to open.
    owned.value = SaturatingAdd(owned.value, 1);
    box.Set<LootBoxOpenEvent>();
}

// Looks at what is owned and not at purchase events, so it does not matter how each product came
// to be owned. A filter is also empty when its product does not exist. Once marked, the combo
// leaves its own filter, so the change is announced once. It gets no `PurchaseCompleteEvent`, so
// `ShopPackPurchasedHandler` does not act on it.
class IAPManagersPurchasedHandler final : public IRunSystem {
public:
    void Run() override {
        if (income.Any() || offline.Any() || noAds.Any()) return;
        for (const EntityHandle combo : combos) {
            combo.Set<StateChangedEvent>();
            combo.Set<PurchasedState>();
        }
    }

private:
    template <class Product>
    using Unowned = EntityFilter<Product, Without<PurchasedState>>;

    Unowned<ComboOfferPurchaseComponent> combos{this};
    Unowned<ExtraIncomePurchaseComponent> income{this};
    Unowned<ExtraOfflinePurchaseComponent> offline{this};
    Unowned<NoAdsPurchaseComponent> noAds{this};
};

// Asks for no particular kind of briefcase: whatever has an amount, a cost and the event is
// handled. If payment fails, count and events stay untouched.
class LootBoxBuyHandler final : public IRunSystem {
public:
    void Run() override {
        for (auto [box, owned, cost] : requests) {
            if (Pay(wallets, cost)) AddAndOpen(box, owned);
        }
    }

private:
    EntityFilter<AmountIntComponent, CostIntComponent, LootBoxBuyEvent> requests{this};
    Wallets wallets{this};
};

// The video takes the place of the payment, for the plain briefcase only. The delay started here
// is the wait before the next video.
class LootBoxReceiveVideoHandler final : public IRunSystem {
public:
    void Run() override {
        for (auto [box, owned] : watched) {
            AddAndOpen(box, owned);
            box.Set<DelayStartEvent>();
        }
    }

private:
    EntityFilter<LootBoxComponent, AmountIntComponent, RewardedVideoCompleteEvent> watched{this};
};

// Handles briefcases from the stock and those just bought alike. Buying with 2 in stock makes it 3
// and then 2 again, so the stock is unchanged. The event is a tag, so several requests in one pass
// open a single briefcase.
class LootBoxOpenHandler final : public IRunSystem {
public:
    void Run() override {
        for (auto [box, owned] : requests) {
            // A request without stock must not pay out or push the count below zero.
            if (owned.value <= 0) continue;
            --owned.value;
            box.Set<LootBoxAmountChangedEvent>();
            box.Set<DropEvent>();
            box.Set<RewardsReceiveEvent>();
        }
    }

private:
    EntityFilter<AmountIntComponent, LootBoxOpenEvent> requests{this};
};

// The pack goes straight to the reward pipeline. It gets no `PurchaseCompleteEvent`, so connected
// products are not marked for a purchase in diamonds.
class ShopPackBuyHandler final : public IRunSystem {
public:
    void Run() override {
        for (auto [pack, cost] : requests) {
            if (Pay(wallets, cost)) pack.Set<RewardsReceiveEvent>();
        }
    }

private:
    EntityFilter<CostIntComponent, ShopPackBuyEvent> requests{this};
    Wallets wallets{this};
};

/// Runs after the store's bridge to the rewards, so connected products pay nothing. The filter stands still while it is
/// walked, so their own connections are not followed either.
class ShopPackPurchasedHandler final : public IRunSystem {
public:
    void Run() override {
        for (auto [pack, connected] : bought) {
            for (const EntityPreset* preset : connected.entityPresets) {
                // Matches by product id, so the entity need not come from this very preset. The
                // preset is dereferenced without a test; `CheckShopPacks` rejects empty entries.
                const EntityHandle product = FindProduct(products, *preset);
                if (product.IsNull()) continue;
                product.Set<PurchasedState>();
                // Lets later systems treat the product as bought in this same pass.
                // `SpecialOfferPurchasedHandler`, for one, locks a connected offer on this event.
                product.Set<PurchaseCompleteEvent>();
            }
        }
    }

private:
    EntityFilter<ShopPackComponent, ConnectedPacksComponent, PurchaseCompleteEvent> bought{this};
    EntityFilter<ProductIdComponent> products{this};
};

void CheckShopPacks(const Assets& assets, const Scene& /*scene*/) {
    for (const EntityPreset* pack : assets.All<EntityPreset>()) {
        if (!pack->AutoInit()) continue;
        for (const EntityPreset* product : pack->GetComponent<ConnectedPacksComponent>().entityPresets) {
            // An empty entry would break `ShopPackPurchasedHandler`. A preset that is not created
            // at the start, or has no product id, would give it no entity to find.
            if (product && product->AutoInit() && product->HasComponent<ProductIdComponent>()) continue;
            pack->FailData("a connected pack must be a product that exists from the start");
        }
        const bool costsDiamonds = pack->HasComponent<LootBoxComponent>() ||
                                   pack->HasComponent<LootBoxPremiumComponent>() ||
                                   pack->HasComponent<MoneyPackComponent>();
        // A price of zero counts as missing.
        if (costsDiamonds && pack->GetComponent<CostIntComponent>().value <= 0) {
            pack->FailData("it needs a positive CostIntComponent");
        }
        // A delay of 59 minutes passes, and one of exactly an hour fails. Packs with a product id
        // are exempt: on an offer the delay is the length of the sale, which may be many hours.
        if (pack->HasComponent<ShopPackComponent>() && pack->GetComponent<DelayComponent>().delay.TotalHours() >= 1 &&
            !pack->HasComponent<ProductIdComponent>()) {
            pack->FailData("a video's cooldown is shown without hours, so it must be shorter than one");
        }
    }
}

}  // namespace

// Both ways to gain a briefcase come before `LootBoxOpenHandler`, so it is opened in the pass in
// which it was gained. The handlers for bought special offers place themselves after
// `ShopPackPurchasedHandler` by its name, so renaming that class affects their registration too.
void RegisterShopPurchases(Catalog& catalog) {
    catalog.dataChecks.push_back(CheckShopPacks);
    SystemRegistry& systems = catalog.systems;
    constexpr auto group = SystemsGroupsType::Shop;
    systems.Add<IAPManagersPurchasedHandler>(group);
    systems.Add<LootBoxBuyHandler>(group).UpdateBefore("LootBoxOpenHandler");
    systems.Add<LootBoxReceiveVideoHandler>(group).UpdateBefore("LootBoxOpenHandler");
    systems.Add<LootBoxOpenHandler>(group);
    systems.Add<ShopPackBuyHandler>(group);
    systems.Add<ShopPackPurchasedHandler>(group).HandlerRun();
}

// Store packs that are on sale for a while. Premium offers open their screen on a given played day, and move to a later
// one when that has passed. The offers of the single purchases take turns in the shop. Of each family, at most one is
// on sale at a time.

#include <cmath>

#include "core/catalog.h"
#include "core/lifecycle/components.h"
#include "core/mechanics/locks.h"
#include "economy/trading/components.h"
#include "engine/base/integers.h"
#include "engine/data/assets.h"
#include "engine/services/store.h"
#include "engine/time/frame_time.h"
#include "entities/preset.h"
#include "progression/rewards/rewards.h"
#include "progression/rewards/shop/offers.h"
#include "ui/framework/ui_system.h"

namespace {

using Premium = SpecialOfferPremiumPackComponent;
using Circle = SpecialOfferIAPManagerPackComponent;
using Calendars = EntityFilter<GlobalComponent, DayComponent>;

/// The moment for an offer: the money that the player came back to has run out.
bool HasSpentOfflineIncome(EntityHandle global) {
    const auto* spent = global.TryGet<MoneySpentComponent>();
    const auto* last = global.TryGet<LastOfflineIncomeComponent>();
    return (spent ? spent->moneySpent : 0) >= (last ? last->offlineIncome : 0);
}

/// Activates the first offer of that kind whose day and moment have come.
template <class Kind>
class PremiumOfferScheduler : public IRunSystem {
public:
    void Run() override {
        if (onSale.Any() || activated.Any()) return;
        for (auto [global, today] : calendars) {
            for (auto [offer, showDay] : waiting) {
                if (showDay.day != today.day || !IsDue(offer, global) || uiSystem->IsActiveScreen()) continue;
                offer.template Set<ActivateEvent>();
                return;
            }
        }
    }

protected:
    /// Called in each pass of the offer's show day.
    virtual bool IsDue(EntityHandle /*offer*/, EntityHandle global) { return HasSpentOfflineIncome(global); }

private:
    OffersOnSale<Premium> onSale{this};
    /// By the other scheduler, earlier in this pass: it is not unlocked yet.
    EntityFilter<Premium, ActivateEvent> activated{this};
    EntityFilter<Kind, ShowDayComponent, With<DelayComponent>, Without<PurchasedState, ActivatedState>> waiting{this};
    Calendars calendars{this};
    Injected<UISystem> uiSystem{this};
};

class SpecialOfferAdvancedRunSystem final : public PremiumOfferScheduler<SpecialOfferAdvancedPackComponent> {};

class SpecialOfferBeginnersRunSystem final : public PremiumOfferScheduler<SpecialOfferBeginnersPackComponent> {
    /// The very first offer waits for some time of play with the second city.
    bool IsDue(EntityHandle offer, EntityHandle global) override {
        if (offer.Get<SpecialOfferBeginnersPackTypeComponent>().type != SpecialOfferBeginnersPackType::FirstOne) {
            return PremiumOfferScheduler::IsDue(offer, global);
        }
        if (!IsSecondCityOpen()) return false;
        auto& wait = offer.Get<ProcessingComponent>();
        wait.currentTime += time->deltaTime;
        return wait.currentTime >= wait.processingTime;
    }

    bool IsSecondCityOpen() const {
        for (auto [city, id] : openCities) {
            if (id.type == TradingCityType::City2) return true;
        }
        return false;
    }

    EntityFilter<With<TradingCityComponent>, TradingCityTypeIdentifierComponent, Without<LockComponent>> openCities{
        this};
    Injected<FrameTime> time{this};
};

/// Runs before the family's activation, whose countdown starts only later in the pass.
template <class Family>
class OfferExpiry : public IRunSystem {
public:
    void Run() override {
        for (const EntityHandle offer : expired) SetLocked(offer, true);
    }

private:
    EntityFilter<Family, Without<DelayState, LockComponent>> expired{this};
};

class SpecialOfferDeactivateRunSystem final : public OfferExpiry<Premium> {};
class SpecialOfferIAPManagerDeactivateRunSystem final : public OfferExpiry<Circle> {};

template <class Family>
class OfferActivation : public IRunSystem {
public:
    void Run() override {
        for (const EntityHandle offer : requests) {
            for (const EntityHandle other : unlocked) SetLocked(other, true);
            if (std::same_as<Family, Premium>) offer.Set<ScreenShowRequest>();
            offer.Set<DelayStartEvent>();
            SetLocked(offer, false);
        }
    }

private:
    EntityFilter<Family, ActivateEvent> requests{this};
    EntityFilter<Family, Without<LockComponent>> unlocked{this};
};

class SpecialOfferActivateHandler final : public OfferActivation<Premium> {};
class SpecialOfferIAPManagerActivateHandler final : public OfferActivation<Circle> {};

/// `ActivatedState` marks the offers that have had their turn in this round.
class SpecialOfferIAPManagersRunSystem final : public IRunSystem {
public:
    void Run() override {
        if (onSale.Any() || waiting.Empty() || circles.Empty()) return;
        const auto& circle = circles.Entity(0).Get<SpecialOfferIAPManagersComponent>();
        if (ActivateNext(circle)) return;
        for (const EntityHandle offer : waiting.Entities()) offer.Remove<ActivatedState>();
        ActivateNext(circle);
    }

private:
    bool ActivateNext(const SpecialOfferIAPManagersComponent& circle) const {
        for (const EntityPreset* preset : circle.circleOffers) {
            const EntityHandle offer = FindProduct(waiting, *preset);
            if (offer.IsNull() || offer.Has<ActivatedState>()) continue;
            offer.Set<ActivateEvent>();
            return true;
        }
        return false;
    }

    OffersOnSale<Circle> onSale{this};
    EntityFilter<Circle, ProductIdComponent, LockComponent, Without<PurchasedState>> waiting{this};
    EntityFilter<SpecialOfferIAPManagersComponent> circles{this};
};

/// One step in a pass, so a show day far in the past takes a few to catch up.
class SpecialOfferSkipRunSystem final : public IRunSystem {
public:
    void Run() override {
        for (auto [global, today] : calendars) {
            for (auto [offer, showDay, repeat] : offers) {
                if (showDay.day >= today.day) continue;
                showDay.day = SaturatingAdd(showDay.day, repeat.days);
                offer.Remove<ActivatedState>();
            }
        }
    }

private:
    EntityFilter<Premium, ShowDayComponent, RepeatDaysComponent, LockComponent, Without<PurchasedState>> offers{this};
    Calendars calendars{this};
};

/// A purchase may bring connected offers with it, and the one on show need not be the first of them.
class SpecialOfferPurchasedHandler final : public IRunSystem {
public:
    void Run() override {
        for (const EntityHandle offer : bought) SetLocked(offer, true);
    }

private:
    EntityFilter<Premium, PurchaseCompleteEvent> bought{this};
};

class SpecialOfferBeginnersPurchasedHandler final : public IRunSystem {
public:
    void Run() override {
        if (bought.Empty() || advanced.Empty() || calendars.Empty()) return;
        advanced.Entity(0).Set(ShowDayComponent{SaturatingAdd(calendars.Entity(0).Get<DayComponent>().day, 1)});
    }

private:
    EntityFilter<SpecialOfferBeginnersPackComponent, PurchaseCompleteEvent> bought{this};
    EntityFilter<SpecialOfferAdvancedPackComponent> advanced{this};
    Calendars calendars{this};
};

/// The badge must tell the truth about the two prices beside it.
void CheckDiscount(const EntityPreset& offer, const Assets& assets) {
    const auto& connected = offer.GetComponent<ConnectedPacksComponent>().entityPresets;
    if (connected.empty()) offer.FailData("an offer needs a connected pack, whose price is its old price");
    const auto price = [&assets](const EntityPreset& product) {
        return assets.Get<StoreProduct>(product.GetComponent<ProductIdComponent>().productId).PriceValue();
    };
    const long discount = std::lround(100 * (1 - price(offer) / price(*connected[0])));
    if (offer.GetComponent<SaleComponent>().sale != discount) {
        offer.FailData(fmt::format("by the catalogue's prices its sale is {}", discount));
    }
}

void CheckOffer(const EntityPreset& offer, const Assets& assets) {
    if (!offer.HasComponent<LockComponent>()) offer.FailData("an offer must start locked");
    const double hours = offer.GetComponent<DelayComponent>().delay.TotalHours();
    if (hours <= 0 || hours >= 24) offer.FailData("an offer needs a delay, and one of less than a day");
    if (!offer.GetComponent<SpecialOfferCapComponent>().image) offer.FailData("an offer needs a banner");
    for (const EntityPreset* item : offer.GetComponent<SpecialItemsComponent>().items) RequireRewardPreset(item, offer);
    const auto type = offer.GetComponent<SpecialOfferBeginnersPackTypeComponent>().type;
    if (offer.HasComponent<SpecialOfferBeginnersPackComponent>() && type == SpecialOfferBeginnersPackType::None) {
        offer.FailData("a beginners' offer needs its type");
    }
    if (type == SpecialOfferBeginnersPackType::FirstOne && !offer.HasComponent<ProcessingComponent>()) {
        offer.FailData("the first offer needs a ProcessingComponent for its wait");
    }
    CheckDiscount(offer, assets);
}

void CheckOffers(const Assets& assets, const Scene& /*scene*/) {
    for (const EntityPreset* preset : assets.All<EntityPreset>()) {
        if (!preset->AutoInit()) continue;
        if (preset->HasComponent<Premium>() || preset->HasComponent<Circle>()) CheckOffer(*preset, assets);
        for (const EntityPreset* offer : preset->GetComponent<SpecialOfferIAPManagersComponent>().circleOffers) {
            if (!offer || !offer->HasComponent<Circle>())
                preset->FailData("the circle holds something that is no offer");
        }
    }
}

}  // namespace

void RegisterSpecialOffers(Catalog& catalog) {
    catalog.dataChecks.push_back(CheckOffers);
    SystemRegistry& systems = catalog.systems;
    constexpr auto group = SystemsGroupsType::Shop;
    systems.Add<SpecialOfferAdvancedRunSystem>(group).UpdateBefore("SpecialOfferActivateHandler");
    systems.Add<SpecialOfferBeginnersRunSystem>(group).UpdateBefore("SpecialOfferActivateHandler");
    systems.Add<SpecialOfferDeactivateRunSystem>(group);
    systems.Add<SpecialOfferActivateHandler>(group);
    systems.Add<SpecialOfferIAPManagerDeactivateRunSystem>(group);
    systems.Add<SpecialOfferIAPManagersRunSystem>(group).UpdateBefore("SpecialOfferIAPManagerActivateHandler");
    systems.Add<SpecialOfferIAPManagerActivateHandler>(group);
    systems.Add<SpecialOfferSkipRunSystem>(group).HandlerRun();
    systems.Add<SpecialOfferPurchasedHandler>(group).HandlerRun().UpdateAfter("ShopPackPurchasedHandler");
    systems.Add<SpecialOfferBeginnersPurchasedHandler>(group).HandlerRun().UpdateAfter("ShopPackPurchasedHandler");
}

// The receive stage: a system for each kind of reward adds it to whatever holds that kind. A kind without a holder
// credits nothing, and its reward ends like any other.

#include "core/catalog.h"
#include "core/components.h"
#include "core/lifecycle/components.h"
#include "economy/citybuilder/components.h"
#include "economy/modifiers/components.h"
#include "economy/trading/components.h"
#include "engine/base/amounts.h"
#include "engine/base/integers.h"
#include "entities/operations.h"
#include "persistence/services/components.h"
#include "progression/rewards/components.h"
#include "progression/rewards/shop/components.h"
#include "ui/screens/components.h"

namespace {

/// The rewards of one kind that are paid in this pass.
template <class Kind, class... Amounts>
using Received = EntityFilter<RewardComponent, Kind, Amounts..., RewardReceiveEvent>;

/// A reward is an income: one below zero adds nothing.
void Add(double& balance, double amount) {
    balance = AddIncome(balance, amount);
}

void Add(int& balance, double amount) {
    // Whole amounts also arrive as double, which holds any 32-bit int exactly. A fraction is cut
    // off, so 2.9 adds 2.
    balance = AddIncome(balance, TruncateToInt(amount));
}

/// Adds each reward's `Amount` to the `balance` of every entity with `Holder`, and raises `ChangedEvent` there.
template <class Kind, class Amount, class Holder, class Account, auto balance, class ChangedEvent>
class Credit {
public:
    explicit Credit(System* owner) : rewards(owner), holders(owner) {}

    void operator()() const {
        // Amounts are not shared out: with two holders, a reward of 5 adds 5 to each. With no
        // holder the inner loop does nothing and no event is raised.
        for (auto [reward, amount] : rewards) {
            for (auto [holder, account] : holders) {
                Add(account.*balance, amount.value);
                holder.template Set<ChangedEvent>();
            }
        }
    }

private:
    Received<Kind, Amount> rewards;
    EntityFilter<With<Holder>, Account> holders;
};

// Pays into an account on the entity with GlobalComponent. The amount type is part of the match,
// so a reward with both currencies and both amounts feeds each wallet from its own figure: with
// 360 in AmountComponent and 5 in AmountIntComponent, money gains 360 and diamonds gain 5.
template <class Kind, class Amount, class Account, auto balance, class ChangedEvent>
class WalletHandler : public IRunSystem {
public:
    void Run() override { credit(); }

private:
    Credit<Kind, Amount, GlobalComponent, Account, balance, ChangedEvent> credit{this};
};

class RewardReceiveSoftCurrencyHandler final
    : public WalletHandler<SoftCurrencyComponent, AmountComponent, MoneyComponent, &MoneyComponent::money,
                           MoneyChangedEvent> {};

// Depends on the create stage, which turns an AmountComponent on this kind into the
// AmountIntComponent read here.
class RewardReceiveHardCurrencyHandler final
    : public WalletHandler<HardCurrencyComponent, AmountIntComponent, DiamondsComponent, &DiamondsComponent::diamonds,
                           DiamondsChangedEvent> {};

// The create stage rounds nothing for this kind, so its preset has to bring a whole amount.
// RequireRewardPreset holds presets to that.
class RewardReceiveResearchPointHandler final
    : public WalletHandler<RewardResearchPointComponent, AmountIntComponent, ResearchPointComponent,
                           &ResearchPointComponent::researchPoint, ResearchPointChangedEvent> {};

class RewardReceiveSPCurrencyHandler final
    : public WalletHandler<RewardSPCurrencyComponent, AmountComponent, SPCurrencyComponent,
                           &SPCurrencyComponent::amount, SPCurrencyChangedEvent> {};

// A stock of boxes is kept in the same component type as the reward's amount, so the Holder tag
// picks out the stock: a reward of 2 on a stock of 3 leaves 5. A reward with both box tags is paid
// into both stocks.
class RewardReceiveLootBoxHandler final : public IRunSystem {
public:
    void Run() override {
        creditOrdinary();
        creditPremium();
    }

private:
    template <class Kind, class Holder>
    using CreditBoxes = Credit<Kind, AmountIntComponent, Holder, AmountIntComponent, &AmountIntComponent::value,
                               LootBoxAmountChangedEvent>;

    CreditBoxes<RewardLootBoxComponent, LootBoxComponent> creditOrdinary{this};
    CreditBoxes<RewardLootBoxPremiumComponent, LootBoxPremiumComponent> creditPremium{this};
};

// Matches by the building link rather than by RewardBuildingPartsComponent. TieToItem copies that
// link from the chosen item when the reward is created, and a reward without it is not picked up
// here.
class RewardReceiveBuildingPartsHandler final : public IRunSystem {
public:
    void Run() override {
        for (auto [reward, building, amount] : rewards) {
            for (auto [item, collected, parts] : items) {
                // The loop goes on after a match, so each item with this building value gets the
                // full number of parts.
                if (collected.value != building.value) continue;
                Add(parts.value, amount.value);
                item.Set<CollectionPartsChangedEvent>();
            }
        }
    }

private:
    Received<CollectableBuildingComponent, AmountIntComponent> rewards{this};
    EntityFilter<CollectableItemComponent, CollectableBuildingComponent, AmountIntComponent> items{this};
};

void ShowButton(const EntityFilter<MainMenuScreenRef>& menus, MainActionButtons button) {
    // GetOrAdd keeps an event that is already on the menu, so buttons asked for by several rewards
    // in one pass gather in it instead of replacing each other.
    for (const EntityHandle menu : menus.Entities()) menu.GetOrAdd<SetShowMainActionButtonEvent>().AlsoShow(button);
}

class RewardReceiveExtraIncomeHandler final : public IRunSystem {
public:
    void Run() override {
        for (auto [reward, amount] : rewards) {
            const EntityHandle product = FindEntity(products);
            // Every reward here looks for the same product, so without it the rest of the loop
            // could do nothing either.
            if (product.IsNull()) return;
            const bool multiplies = reward.Has<MultiplicativeTypeComponent>();
            if (multiplies || reward.Has<AdditiveTypeComponent>()) {
                // The bonus is set, not added: after rewards of 2 and then 3 of the same type it
                // is 3. A reward with both types counts as multiplicative, and one with neither
                // leaves the modifier alone but still marks the product as purchased.
                auto& bonus = product.GetOrAdd<CargoCostModifierComponent>();
                (multiplies ? bonus.MultiplicativeValue : bonus.AdditiveValue) = amount.value;
                product.Set<CargoCostChangedEvent>();
            }
            product.Set<PurchasedState>();
            ShowButton(menus, MainActionButtons::ExtraIncome);
        }
    }

private:
    Received<RewardExtraIncomeComponent, AmountDataContractComponent> rewards{this};
    EntityFilter<ExtraIncomePurchaseComponent> products{this};
    EntityFilter<MainMenuScreenRef> menus{this};
};

class RewardReceiveExtraOfflineHandler final : public IRunSystem {
public:
    void Run() override {
        for (auto [reward, minutes] : rewards) {
            const EntityHandle product = FindEntity(products);
            if (product.IsNull()) return;
            // Replaces an earlier value, so repeated rewards do not stack: 60 after 60 stays 60.
            product.GetOrAdd<OfflineIncomeModifierComponent>().AdditionalValue = minutes.value;
            product.Set<OfflineIncomeChangedEvent>();
            product.Set<PurchasedState>();
            ShowButton(menus, MainActionButtons::ExtraOffline);
        }
    }

private:
    Received<RewardExtraOfflineComponent, AmountIntDataContractComponent> rewards{this};
    EntityFilter<ExtraOfflinePurchaseComponent> products{this};
    EntityFilter<MainMenuScreenRef> menus{this};
};

class RewardReceiveNoAdsHandler final : public IRunSystem {
public:
    void Run() override {
        // The reward has no amount and just switches states on, so several in one pass do the same
        // as one and no loop is needed.
        if (rewards.Empty() || products.Empty()) return;
        products.Entity(0).Set<RewardedVideoUnlockedState>();
        products.Entity(0).Set<PurchasedState>();
    }

private:
    Received<RewardNoAdsComponent> rewards{this};
    EntityFilter<NoAdsPurchaseComponent> products{this};
};

/// A dialog may take the destroy request away to show the reward, so the reward is also barred from being saved or
/// paid again.
class RewardReceiveHandler final : public IRunSystem {
public:
    void Run() override {
        for (const EntityHandle reward : rewards) {
            reward.Set<RewardCreditedState>();
            reward.Set<UnSavableEntityComponent>();
            reward.Set<DestroyEntityEvent>();
        }
    }

private:
    // No kind is named, so this also closes rewards that no system has credited.
    EntityFilter<RewardComponent, RewardReceiveEvent> rewards{this};
};

}  // namespace

void RegisterRewardCrediting(Catalog& catalog) {
    SystemRegistry& systems = catalog.systems;
    constexpr auto group = SystemsGroupsType::Rewards;
    // The order is given by class name as text. Renaming RewardReceiveHandler means changing this
    // string too, as the compiler cannot tell that it no longer matches.
    constexpr auto end = "RewardReceiveHandler";
    systems.Add<RewardReceiveSoftCurrencyHandler>(group).HandlerRun().UpdateBefore(end);
    systems.Add<RewardReceiveResearchPointHandler>(group).HandlerRun().UpdateBefore(end);
    systems.Add<RewardReceiveLootBoxHandler>(group).HandlerRun().UpdateBefore(end);
    systems.Add<RewardReceiveExtraIncomeHandler>(group).HandlerRun().UpdateBefore(end);
    systems.Add<RewardReceiveExtraOfflineHandler>(group).HandlerRun().UpdateBefore(end);
    systems.Add<RewardReceiveNoAdsHandler>(group).HandlerRun().UpdateBefore(end);
    systems.Add<RewardReceiveHardCurrencyHandler>(group).HandlerRun().UpdateBefore(end);
    systems.Add<RewardReceiveBuildingPartsHandler>(group).HandlerRun().UpdateBefore(end);
    systems.Add<RewardReceiveHandler>(group).HandlerRun().UpdateAfter("RewardsReceiveHandler");
    systems.Add<RewardReceiveSPCurrencyHandler>(group).HandlerRun().UpdateAfter(end);
}

// The wallet, the total production, and the income of time spent away.

#include "economy/trading/wallet.h"

#include <algorithm>

#include "core/catalog.h"
#include "core/lifecycle/components.h"
#include "economy/modifiers/components.h"
#include "engine/base/amounts.h"
#include "engine/base/integers.h"
#include "persistence/services/components.h"

namespace {

using Wallets = EntityFilter<GlobalComponent, With<MoneyComponent>>;

// Gives `MoneyHandler` its starting point. With `lastMoney` equal to the loaded balance, the event
// raised here counts as no spending.
class LoadMoneyInitSystem final : public IInitSystem {
public:
    void Init() override {
        for (const EntityHandle wallet : wallets) {
            wallet.Set(MoneySpentComponent{.lastMoney = wallet.Get<MoneyComponent>().money});
            wallet.Set<MoneyChangedEvent>();
        }
    }

private:
    Wallets wallets{this};
};

/// An addition below zero is a charge, which the money must cover.
class MoneyChangeSystem final : public IRunSystem {
public:
    void Run() override {
        for (auto [entity, added] : additions) {
            for (const EntityHandle wallet : wallets) {
                // An addition of -30 becomes a price of 30. If the wallet holds only 20, the
                // charge is refused whole, not taken in part. A NaN is not below zero, so it goes
                // to `AddMoney`, which adds nothing. The cast gives both branches the type void.
                added.value < 0 ? (void)TrySpendMoney(wallet, -added.value) : AddMoney(wallet, added.value);
            }
        }
    }

private:
    EntityFilter<AddMoneyEvent> additions{this};
    Wallets wallets{this};
};

class DiamondsChangeSystem final : public IRunSystem {
public:
    void Run() override {
        for (auto [entity, added] : additions) {
            for (auto [wallet, balance] : wallets) {
                if (added.value < 0) {
                    // A charge that the balance does not cover is dropped, and raises no event.
                    TrySpendDiamonds(wallet, -added.value);
                    continue;
                }
                balance.diamonds = AddIncome(balance.diamonds, added.value);
                wallet.Set<DiamondsChangedEvent>();
            }
        }
    }

private:
    EntityFilter<AddDiamondsEvent> additions{this};
    EntityFilter<GlobalComponent, DiamondsComponent> wallets{this};
};

// Finds spending by comparing balances: a fall from 100 to 70 adds 30 to `moneySpent`. A rise only
// moves `lastMoney`. What counts is the net fall since the last run, so a payment outweighed by an
// income in between is not seen.
class MoneyHandler final : public IRunSystem {
public:
    void Run() override {
        for (auto [wallet, balance, spent] : changed) {
            if (spent.lastMoney > balance.money) {
                spent.moneySpent = SaturatingAdd(spent.moneySpent, spent.lastMoney - balance.money);
            }
            spent.lastMoney = balance.money;
        }
    }

private:
    EntityFilter<GlobalComponent, MoneyComponent, MoneySpentComponent, MoneyChangedEvent> changed{this};
};

class ProductionHandler final : public IRunSystem {
public:
    void Run() override {
        if (changes.Empty()) return;
        for (auto [global, total] : totals) {
            // The total is summed anew from the open cities, not adjusted, so no rounding or
            // missed change can build up in it.
            total.production = 0;
            for (auto [tradingCity, own] : openCities)
                total.production = SaturatingAdd(total.production, own.production);
            global.Set<ProductionChangedEvent>();
        }
    }

private:
    EntityFilter<ProductionChangedEvent> changes{this};
    EntityFilter<ProductionComponent, With<TradingCityComponent>, Without<LockComponent>> openCities{this};
    EntityFilter<GlobalComponent, ProductionComponent> totals{this};
};

/// Runs before the trading systems, so at launch it works with the production and the limit that the save holds.
class LoadOfflineIncomeSystem final : public IRunSystem {
public:
    void Run() override {
        // An absence that is to be booked raises the event by itself in `Book`, so the reminder is
        // for session starts without one.
        if (sessionStarts.Any() && absences.Empty()) RemindOfWaitingIncome();
        for (auto [session, away] : absences) Book(away.timeSpan);
    }

private:
    void RemindOfWaitingIncome() const {
        if (accounts.Empty()) return;
        const EntityHandle account = accounts.Entity(0);
        if (account.GetOrAdd<OfflineIncomeState>().offlineIncome > 0) account.Set<OfflineIncomeEvent>();
    }

    // Pays the production for the minutes away, up to the account's limit: 600 per minute, 90
    // minutes away and a limit of 60 give 36000.
    void Book(TimeSpan absence) const {
        double perMinute = 0;
        for (auto [global, total] : totals) perMinute = SaturatingAdd(perMinute, total.production);
        for (auto [account, limit] : accounts) {
            const double income = perMinute * std::min(absence.TotalMinutes(), limit.CurrentValue);
            // An account with nothing to book is passed over without an event, and the next one is
            // tried.
            if (income == 0) continue;
            double& waiting = account.GetOrAdd<OfflineIncomeState>().offlineIncome;
            // Adds to what is waiting, so income from an earlier absence that was not collected is
            // kept. A product below zero books 1.
            waiting = AddIncome(waiting, income < 0 ? 1 : income);
            account.Set<OfflineIncomeEvent>();
            // One absence is booked to one account, the first with an income other than 0.
            return;
        }
    }

    EntityFilter<GlobalComponent, ProductionComponent> totals{this};
    EntityFilter<OfflineIncomeComponent> accounts{this};
    EntityFilter<ApplicationOfflineTimeComponent, ApplicationOfflineProcessedEvent> absences{this};
    EntityFilter<ApplicationSessionStartEvent> sessionStarts{this};
};

class OfflineIncomeCollectHandler final : public IRunSystem {
public:
    void Run() override {
        // Collecting comes first and removes `OfflineIncomeState`, which the `doubled` filter
        // requires, so a sum already paid out is not doubled afterwards.
        if (requests.Any()) Collect();
        // Doubling changes only the waiting sum, such as 500 to 1000. The money moves when it is
        // collected.
        for (auto [account, waiting] : doubled)
            waiting.offlineIncome = AddIncome(waiting.offlineIncome, waiting.offlineIncome);
    }

private:
    void Collect() const {
        for (auto [account, waiting] : accounts) {
            for (const EntityHandle wallet : wallets) {
                AddMoney(wallet, waiting.offlineIncome);
                wallet.Set(LastOfflineIncomeComponent{waiting.offlineIncome});
            }
            // Without this, the next request would pay the same income again.
            account.Remove<OfflineIncomeState>();
        }
    }

    EntityFilter<OfflineIncomeCollectEvent> requests{this};
    EntityFilter<OfflineIncomeState, OfflineIncomeDoubleState, RewardedVideoCompleteEvent> doubled{this};
    EntityFilter<OfflineIncomeState> accounts{this};
    Wallets wallets{this};
};

}  // namespace

void RegisterWallet(Catalog& catalog) {
    SystemRegistry& systems = catalog.systems;
    systems.Add<LoadMoneyInitSystem>(LoadingSystemGroupsType::GameLoading);
    systems.Add<LoadOfflineIncomeSystem>(SystemsGroupsType::Offline);
    systems.Add<OfflineIncomeCollectHandler>(SystemsGroupsType::Offline).HandlerRun();
    systems.Add<DiamondsChangeSystem>(SystemsGroupsType::Global);
    systems.Add<MoneyChangeSystem>(SystemsGroupsType::Global);
    systems.Add<MoneyHandler>(SystemsGroupsType::Global).Handler();
    // The cities' own figures must be settled before they are summed, or the total would lag
    // behind them.
    systems.Add<ProductionHandler>(SystemsGroupsType::Global).Handler().UpdateAfter("CityProductionHandler");
}

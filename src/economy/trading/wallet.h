#pragma once

#include "economy/trading/components.h"
#include "engine/base/amounts.h"
#include "engine/ecs/world.h"

/// Pays an income into the entity that holds the money, and announces the change. An income below zero, or no number,
/// pays nothing: however a price or a stat came to be what it is, no income takes money away.
inline void AddMoney(EntityHandle wallet, double income) {
    double& money = wallet.Get<MoneyComponent>().money;
    money = AddIncome(money, income);
    wallet.Set<MoneyChangedEvent>();
}

/// Takes the price if the money covers it. A price below zero, or no number, is no price, and is refused.
inline bool TrySpendMoney(EntityHandle wallet, double price) {
    double& money = wallet.Get<MoneyComponent>().money;
    if (!(price >= 0) || money < price) return false;
    money -= price;
    wallet.Set<MoneyChangedEvent>();
    return true;
}

/// Takes the price if the diamonds cover it.
inline bool TrySpendDiamonds(EntityHandle wallet, int price) {
    int& diamonds = wallet.Get<DiamondsComponent>().diamonds;
    if (price < 0 || diamonds < price) return false;
    diamonds -= price;
    wallet.Set<DiamondsChangedEvent>();
    return true;
}

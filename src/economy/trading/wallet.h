#pragma once

#include "economy/trading/components.h"
#include "engine/base/amounts.h"
#include "engine/ecs/world.h"

/// Pays into the entity that holds the money, and announces the change.
inline void AddMoney(EntityHandle wallet, double amount) {
    double& money = wallet.Get<MoneyComponent>().money;
    money = SaturatingAdd(money, amount);
    wallet.Set<MoneyChangedEvent>();
}

/// Takes the price if the money covers it.
inline bool TrySpendMoney(EntityHandle wallet, double price) {
    if (wallet.Get<MoneyComponent>().money < price) return false;
    AddMoney(wallet, -price);
    return true;
}

/// Takes the price if the diamonds cover it.
inline bool TrySpendDiamonds(EntityHandle wallet, int price) {
    int& diamonds = wallet.Get<DiamondsComponent>().diamonds;
    if (diamonds < price) return false;
    diamonds -= price;
    wallet.Set<DiamondsChangedEvent>();
    return true;
}

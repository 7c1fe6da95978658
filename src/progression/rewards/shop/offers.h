#pragma once

#include "core/components.h"
#include "engine/ecs/system.h"
#include "entities/preset.h"
#include "persistence/services/components.h"
#include "progression/rewards/shop/components.h"

/// The offers of one family that the player can buy now. There is at most one.
template <class Family>
using OffersOnSale = EntityFilter<Family, ShopPackComponent, Without<LockComponent, PurchasedState>>;

/// The first entity of a filter over `ProductIdComponent` that is sold under the preset's id, or the null handle.
template <class Products>
EntityHandle FindProduct(const Products& products, const EntityPreset& preset) {
    for (auto [product, id] : products) {
        if (id.productId == preset.GetComponent<ProductIdComponent>().productId) return product;
    }
    return EntityHandle::Null;
}

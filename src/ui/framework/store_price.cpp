/*
 * Words a product's price and title: the price comes from the store's listing if there is one,
 * else from the `StoreProduct` asset, which also gives the title.
 */
#include "ui/framework/store_price.h"

#include "core/config/localization.h"
#include "engine/ecs/world.h"
#include "engine/engine.h"
#include "engine/services/store.h"
#include "engine/text/format.h"
#include "persistence/services/components.h"

std::string StorePriceText(EntityHandle product) {
    return StorePriceText(product.Get<ProductIdComponent>().productId);
}

std::string StorePriceText(const std::string& productId) {
    const Engine& engine = Engine::Current();
    // The listing's string is returned as it is, since it already names its currency; only the
    // fallback adds a dollar sign.
    if (const auto listing = engine.services.Get<IStore>().FindListing(productId)) return listing->localizedPriceString;
    return Format("${0}", static_cast<float>(engine.assets.Get<StoreProduct>(productId).PriceValue()));
}

std::string StoreTitleText(EntityHandle product) {
    const std::string& productId = product.Get<ProductIdComponent>().productId;
    return LocalizeString(Engine::Current().assets.Get<StoreProduct>(productId).title);
}

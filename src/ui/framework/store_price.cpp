#include "ui/framework/store_price.h"

#include "engine/ecs/world.h"
#include "engine/engine.h"
#include "engine/services/store.h"
#include "engine/text/format.h"
#include "persistence/services/components.h"

std::string StorePriceText(EntityHandle product) {
    const Engine& engine = Engine::Current();
    const std::string& id = product.Get<ProductIdComponent>().productId;
    if (const auto listing = engine.services.Get<IStore>().FindListing(id)) return listing->localizedPriceString;
    return Format("${0}", static_cast<float>(engine.assets.Get<StoreProduct>(id).PriceValue()));
}

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/data/asset.h"
#include "engine/data/sprite.h"
#include "engine/scene/signal.h"
#include "engine/text/text_key.h"

/// One entry of the catalogue. The files under products/ hold them by product id, which is the asset's `name`:
///
///     "diamonds_small": { "price": "1.99", "title": "shop.diamonds.small", "icon": "rewards/diamonds" }
class StoreProduct final : public DataAsset {
    FIELDS(StoreProduct, DataAsset, price, title, icon);

    double PriceValue() const;

    void Link(const Assets& assets) override;

    /// In dollars, as a decimal number.
    std::string price;
    TextKey title;
    const Sprite* icon = nullptr;
};

/// What the store itself says about a product.
struct StoreListing {
    double price = 0;
    std::string isoCurrencyCode;
    std::string localizedPriceString;
    /// Of the product's last reported purchase; empty when there was none.
    std::string transactionId;
    std::string receipt;
};

struct StoreTransaction {
    std::string id;
    std::string productId;
};

/// Sells products for real money. Each `Purchase` ends in one of the two notices, between passes.
class IStore {
public:
    virtual ~IStore() = default;

    /// Nothing for an unknown product, and before the store has been initialised.
    virtual std::optional<StoreListing> FindListing(std::string_view productId) const = 0;
    virtual void Purchase(const std::string& productId) = 0;
    /// The game has saved what was bought. Until then, the store reports the transaction again at every start.
    virtual void Finish(const StoreTransaction& transaction) = 0;

    Signal<const StoreTransaction&> purchaseCompleted;
    /// Failed or cancelled; carries the product id.
    Signal<const std::string&> purchaseFailed;
};

// Buying for real money. The store's answer becomes a marker entity between passes, and the next pass turns it into
// events on the product.
//
// A purchase is paid exactly once, wherever the game is killed: the store repeats a transaction until it is finished,
// it is finished only after the save that holds its rewards, and that save's flush also notes it as delivered.

#include "core/catalog.h"
#include "core/handover/local_save.h"
#include "core/helpers/data_faults.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/services/key_value_store.h"
#include "engine/services/store.h"
#include "entities/operations.h"
#include "entities/preset.h"
#include "persistence/save/components.h"
#include "persistence/services/components.h"
#include "progression/rewards/shop/components.h"

namespace {

std::string DeliveredKey(const StoreTransaction& transaction) {
    return "purchase." + transaction.id;
}

using ProductsInProcessing = EntityFilter<ProductIdComponent, With<ProductTypeComponent>, PurchaseProcessingState>;

class StoreInitSystem final : public IInitSystem {
public:
    void Init() override {
        store->purchaseCompleted.Subscribe(lifetime, [this](const StoreTransaction& transaction) {
            if (keyValues->HasKey(DeliveredKey(transaction))) return store->Finish(transaction);
            NewMarker().Set(PurchasingCompleteState{transaction.productId, transaction.id});
        });
        store->purchaseFailed.Subscribe(
            lifetime, [this](const std::string& productId) { NewMarker().Set(PurchasingFailedState{productId}); });
    }

private:
    EntityHandle NewMarker() const {
        const EntityHandle marker = World().CreateEntity();
        marker.Set<UnSavableEntityComponent>();
        return marker;
    }

    Injected<IStore> store{this};
    Injected<IKeyValueStore> keyValues{this};
    Object lifetime;
};

class StorePurchaseCompleteHandler final : public IRunSystem {
public:
    void Run() override {
        for (auto [marker, paid] : markers) {
            const std::vector<EntityHandle> bought = ProductsFor(paid.productId);
            // An event pays once, so a second purchase of one product waits for a pass of its own.
            if (!bought.empty() && bought.front().Has<PurchaseProcessedEvent>()) continue;
            if (bought.empty()) {
                Log::Warning("[Purchasing] Nothing is sold as \"{}\"; the store keeps the purchase", paid.productId);
            } else {
                std::ranges::for_each(bought, Complete);
                SaveAndFinish({paid.transactionId, paid.productId});
            }
            marker.Destroy();
        }
    }

private:
    /// None is in processing when the game was killed during the payment. Then it is the first with that id.
    std::vector<EntityHandle> ProductsFor(const std::string& productId) const {
        std::vector<EntityHandle> found;
        for (auto [product, id] : processing) {
            if (id.productId == productId) found.push_back(product);
        }
        for (auto [product, id] : products) {
            if (found.empty() && id.productId == productId) found.push_back(product);
        }
        return found;
    }

    static void Complete(EntityHandle product) {
        product.Remove<PurchaseProcessingState>();
        product.Set<PurchaseProcessedEvent>();
        const bool once = product.Get<ProductTypeComponent>().type == ProductType::NonConsumable;
        if (once && product.Has<PurchasedState>()) return;
        product.Set<PurchasedState>();
        product.Set<PurchaseCompleteEvent>();
    }

    /// The snapshot is taken later in this pass, after the reward pipeline has paid.
    void SaveAndFinish(const StoreTransaction& transaction) const {
        const EntityHandle request = NewEventEntity(World());
        request.Set<ForceSnapshotEvent>();
        request.Set<ForceSaveEvent>();
        LocalSave::Of(*engine).Attach({DeliveredKey(transaction), transaction.productId,
                                       [shop = &*store, transaction] { shop->Finish(transaction); }});
    }

    EntityFilter<PurchasingCompleteState> markers{this};
    ProductsInProcessing processing{this};
    EntityFilter<ProductIdComponent, With<ProductTypeComponent>> products{this};
    Injected<IStore> store{this};
    Injected<Engine> engine{this};
};

class StorePurchaseFailHandler final : public IRunSystem {
public:
    void Run() override {
        for (auto [marker, failed] : markers) {
            for (auto [product, id] : processing) {
                if (id.productId == failed.productId) product.Remove<PurchaseProcessingState>();
            }
            marker.Destroy();
        }
    }

private:
    EntityFilter<PurchasingFailedState> markers{this};
    ProductsInProcessing processing{this};
};

class StorePurchasingHandler final : public IRunSystem {
public:
    void Run() override {
        for (auto [product, id] : requests) {
            Log::Info("[Purchasing] purchase request");
            store->Purchase(id.productId);
            product.Set<PurchaseProcessingState>();
        }
    }

private:
    EntityFilter<ProductIdComponent, With<ProductTypeComponent>, PurchaseRequestEvent> requests{this};
    Injected<IStore> store{this};
};

/// A saved no-ads entity that matched no preset comes back without its product id, and could never be bought.
class StoreLoadSystem final : public IInitSystem {
public:
    void Init() override {
        for (const EntityHandle stray : strays) {
            ReportLeftOut(*engine, "a saved purchase of no product is left out");
            stray.Destroy();
        }
    }

private:
    EntityFilter<NoAdsPurchaseComponent, Without<ProductIdComponent>> strays{this};
    Injected<Engine> engine{this};
};

void CheckProducts(const Assets& assets, const Scene& /*scene*/) {
    for (const EntityPreset* preset : assets.All<EntityPreset>()) {
        if (!preset->AutoInit()) continue;
        if (!preset->HasComponent<ProductIdComponent>()) {
            if (preset->HasComponent<NoAdsPurchaseComponent>()) preset->FailData("it needs a ProductIdComponent");
            continue;
        }
        const std::string& id = preset->GetComponent<ProductIdComponent>().productId;
        if (!assets.Find<StoreProduct>(id)) preset->FailData(fmt::format("the catalogue has no product \"{}\"", id));
        if (!preset->HasComponent<ProductTypeComponent>()) preset->FailData("a product needs a ProductTypeComponent");
    }
}

}  // namespace

void RegisterPurchases(Catalog& catalog) {
    catalog.AddAssetFolder<StoreProduct>("products");
    catalog.dataChecks.push_back(CheckProducts);
    SystemRegistry& systems = catalog.systems;
    constexpr auto group = ServiceSystemGroupType::IAP;
    systems.Add<StoreInitSystem>(group);
    systems.Add<StorePurchaseCompleteHandler>(group);
    systems.Add<StorePurchaseFailHandler>(group);
    systems.Add<StorePurchasingHandler>(group).Handler();
    systems.Add<StoreLoadSystem>(LoadingSystemGroupsType::GameLoading);
}

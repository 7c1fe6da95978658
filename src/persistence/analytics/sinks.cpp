// Hands the analytics events and the purchases of a pass to the outside services. Nothing is kept or retried.

#include <algorithm>

#include "core/catalog.h"
#include "engine/base/integers.h"
#include "engine/base/log.h"
#include "engine/reflect/data_reader.h"
#include "engine/services/backend.h"
#include "engine/services/game_statistics.h"
#include "engine/services/reporting.h"
#include "engine/services/store.h"
#include "persistence/analytics/components.h"
#include "persistence/services/components.h"

namespace MetricsAnalytics {

// Systems that read the events and purchases of a pass and hand them to injected service
// interfaces. Two handlers walk the same analytics events: the statistics one takes two kinds and
// skips bodies, and the backend one takes every kind while the client is logged in. Purchases go
// through PurchaseReporter, whose Run looks up the store listing and calls the Report that each of
// three services overrides. Statistics and attribution get the receipt text as it stands, while
// metrics gets a signed part unpacked from two layers of JSON.
struct Receipt {
    std::string Store;
    std::string TransactionID;
    /// The JSON text of a `PayloadAndroid`.
    std::string Payload;
};

// Json stays the text it arrived as and is not parsed further, since a signature holds only for
// the exact characters that were signed.
struct PayloadAndroid {
    std::string Json;
    std::string Signature;
};

}  // namespace MetricsAnalytics

RECORD(MetricsAnalytics::Receipt, Store, TransactionID, Payload);
RECORD(MetricsAnalytics::PayloadAndroid, Json, Signature);

namespace {

using AnalyticsEvents = EntityFilter<EventTypeComponent, EventNameComponent>;

// Folds two cases into one: an event without the component and one that holds 0 both give nullopt,
// while 5 gives 5.
std::optional<int> ValueOf(EntityHandle event) {
    const auto* number = event.TryGet<EventIntValueComponent>();
    return number && number->value != 0 ? std::optional(number->value) : std::nullopt;
}

class GameStatsInitSystem final : public IInitSystem {
public:
    void Init() override { statistics->Initialize(); }

private:
    Injected<IGameStatistics> statistics{this};
};

class GameStatsEventHandler final : public IRunSystem {
public:
    void Run() override {
        for (auto [event, kind, named] : events) {
            if (event.Has<EventDictionaryValueComponent>()) continue;
            // Assert, Warning and Exception match neither test and send nothing. An error event
            // goes without its value, which only a design event passes on.
            if (kind.type == LogType::Error) statistics->ErrorEvent(named.name);
            if (kind.type == LogType::Log) statistics->DesignEvent(named.name, ValueOf(event));
        }
    }

private:
    AnalyticsEvents events{this};
    Injected<IGameStatistics> statistics{this};
};

class BackendEventHandler final : public IRunSystem {
public:
    void Run() override {
        for (auto [event, kind, named] : events) {
            // Asked again before each event, so a login lost midway ends the loop, and the
            // remaining events of the pass are dropped.
            if (!backend->IsClientLoggedIn()) return;
            // Works on a copy, because the other sink reads the same component and needs the
            // colons: "session:2:duration" becomes "session_2_duration" for the backend alone.
            std::string name = named.name;
            std::ranges::replace(name, ':', '_');
            backend->WritePlayerEvent(name, BodyOf(event), LogOutcome);
        }
    }

private:
    // A body wins over an integer. An integer 3 is wrapped as {"Value": 3}, and an event with
    // neither, or with 0, has no body at all.
    static std::optional<EventBody> BodyOf(EntityHandle event) {
        if (const auto* body = event.TryGet<EventDictionaryValueComponent>()) return body->content;
        if (const auto value = ValueOf(event)) return EventBody{{"Value", *value}};
        return std::nullopt;
    }

    // Static, so the callback holds nothing of this system and does not depend on when the answer
    // comes.
    static void LogOutcome(const Answer<std::string>& answer) {
        if (answer.Failed()) return Log::Error("[Backend] An event was not written: {}", answer.error);
        Log::Info("[Backend] Event written: {}", answer.value);
    }

    AnalyticsEvents events{this};
    Injected<IBackend> backend{this};
};

/// Reports each purchase of the pass whose product the store knows.
class PurchaseReporter : public IRunSystem {
public:
    // Final, so that the subclasses differ only in Report. An entity needs both purchase events to
    // match, and each subclass walks the purchases with a filter of its own.
    void Run() final {
        for (auto [product, id] : purchases) {
            if (const auto listing = store->FindListing(id.productId)) Report(id.productId, *listing);
        }
    }

private:
    // The listing comes from the lookup in Run. Copy whatever has to outlast the call.
    virtual void Report(const std::string& productId, const StoreListing& listing) = 0;

    EntityFilter<ProductIdComponent, PurchaseCompleteEvent, PurchaseProcessedEvent> purchases{this};
    Injected<IStore> store{this};
};

class GameStatsPurchaseSystem final : public PurchaseReporter {
    void Report(const std::string& productId, const StoreListing& listing) override {
        Log::Info("[Statistics] Reporting the purchase of {}", productId);
        // The amount is a whole number of hundredths: 4.35 becomes 4350000 millionths and then
        // 435. Metrics gets the decimal price instead.
        statistics->PurchaseEvent({.currency = listing.isoCurrencyCode,
                                   .amount = WholeCents(listing.price),
                                   .itemType = "IAP",
                                   .itemId = productId,
                                   .cartType = "Shop",
                                   .receipt = listing.receipt,
                                   .transactionId = listing.transactionId});
    }

    /// Prices are decimal, and 4.35 * 100 is just short of 435 in binary. Going by millionths undoes that.
    static int WholeCents(double price) { return TruncateToInt(std::round(price * 1e6) / 1e4); }

    Injected<IGameStatistics> statistics{this};
};

/// A handler, despite its name.
class MetricsPurchasesInitSystem final : public PurchaseReporter {
    void Report(const std::string& productId, const StoreListing& listing) override {
        Log::Info("[Metrics] Reporting the purchase of {}", productId);
        // The revenue is reported even when ReadReceipt finds nothing usable; only the signed part
        // is then absent.
        metrics->ReportRevenue({listing.price, listing.isoCurrencyCode, ReadReceipt(listing.receipt)});
    }

    static std::optional<Revenue::SignedReceipt> ReadReceipt(const std::string& text) {
        using namespace MetricsAnalytics;
        if (text.empty()) return std::nullopt;
        try {
            // The receipt's Payload is itself JSON text, hence the second parse. A DataError from
            // either one ends in the warning below, and an empty Json counts as no receipt without
            // a warning.
            const auto payload = FromJson<PayloadAndroid>(FromJson<Receipt>(text).Payload);
            if (!payload.Json.empty()) return Revenue::SignedReceipt{payload.Json, payload.Signature};
        } catch (const DataError& error) {
            Log::Warning("[Metrics] The receipt is unreadable: {}", error.what());
        }
        return std::nullopt;
    }

    Injected<IAppMetrics> metrics{this};
};

class AttributionPurchaseHandlerSystem final : public PurchaseReporter {
    void Report(const std::string& productId, const StoreListing& listing) override {
        // The quantity is fixed, as each purchase entity is sent as an event of its own.
        attribution->SendEvent("af_purchase", {{"af_currency", listing.isoCurrencyCode},
                                               {"af_revenue", listing.localizedPriceString},
                                               {"af_quantity", "1"},
                                               {"af_content_id", productId},
                                               {"af_receipt_id", listing.receipt}});
    }

    Injected<IAttribution> attribution{this};
};

}  // namespace

void RegisterAnalyticsSinks(Catalog& catalog) {
    SystemRegistry& systems = catalog.systems;
    constexpr auto group = AnalyticServiceSystemGroupType::Default;
    systems.Add<GameStatsInitSystem>(GlobalSystemGroupType::Default);
    // None of these handlers writes to an event or a purchase, so their order within the group
    // does not change what the others read.
    systems.Add<GameStatsEventHandler>(group).Handler();
    systems.Add<GameStatsPurchaseSystem>(group).Handler();
    systems.Add<BackendEventHandler>(group).Handler();
    systems.Add<AttributionPurchaseHandlerSystem>(group).Handler();
    systems.Add<MetricsPurchasesInitSystem>(group).Handler();
}

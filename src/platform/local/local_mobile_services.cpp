#include "platform/local/local_mobile_services.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/reflect/json.h"
#include "engine/services/sheets.h"
#include "engine/text/format.h"
#include "platform/local/home.h"

namespace {

constexpr std::string_view transactionExtension = ".paid";

std::string LocalPrice(double dollars, std::string_view language) {
    std::string number = FormatFixed(dollars, 2);
    if (language == "en") return "$" + number;
    std::ranges::replace(number, '.', ',');
    return number + " $";
}

std::string ReceiptOf(std::string_view productId, const std::string& transactionId) {
    const Json payload = {{"Json", Json{{"productId", productId}}.dump()}, {"Signature", "unsigned"}};
    return Json{{"Store", "TestStore"}, {"TransactionID", transactionId}, {"Payload", payload.dump()}}.dump();
}

}  // namespace

void HouseAdverts::ShowRewardedAd() {
    if (std::exchange(showing, true)) return;
    Engine::Current().services.Get<IAdvertSheet>().Present([this](bool watched) {
        showing = false;
        if (debugLogging) Log::Info("[Adverts] The house advert was {}", watched ? "watched" : "skipped");
        answers.Post([this, watched] { (watched ? rewardedAdCompleted : rewardedAdSkipped)(); });
    });
}

void TestStore::Connect() {
    connected = true;
    std::vector<std::filesystem::path> files;
    try {
        files = ListFiles(folder, transactionExtension);
    } catch (const std::system_error& error) {
        Log::Error("[Purchasing] Unfinished purchases could not be read: {}", error.what());
    }
    for (const auto& file : files) {
        try {
            ReportCompleted({file.stem(), ReadFile(file, largestHomeFile)});
        } catch (const std::system_error& error) {
            Log::Error("[Purchasing] An unfinished purchase could not be read: {}", error.what());
        }
    }
}

std::optional<StoreListing> TestStore::FindListing(std::string_view productId) const {
    const Engine& engine = Engine::Current();
    const auto* product = engine.assets.Find<StoreProduct>(productId);
    if (!connected || !product) return std::nullopt;
    StoreListing listing;
    listing.price = product->PriceValue();
    listing.isoCurrencyCode = "USD";
    listing.localizedPriceString = LocalPrice(listing.price, engine.phrases.Language());
    if (const auto last = lastTransactionOf.find(productId); last != lastTransactionOf.end()) {
        listing.transactionId = last->second;
        listing.receipt = ReceiptOf(productId, last->second);
    }
    return listing;
}

void TestStore::Purchase(const std::string& productId) {
    if (confirming == productId) return;  // The open sheet answers both requests.
    const std::optional<StoreListing> listing = FindListing(productId);
    if (!listing || confirming) return ReportFailed(productId);
    confirming = productId;
    const auto answer = [this, productId](bool confirmed) {
        confirming.reset();
        confirmed ? Charge(productId) : ReportFailed(productId);
    };
    const Engine& engine = Engine::Current();
    const auto& product = engine.assets.Get<StoreProduct>(productId);
    engine.services.Get<IPurchaseSheet>().Present(product, listing->localizedPriceString, answer);
}

void TestStore::Finish(const StoreTransaction& transaction) {
    std::error_code ignored;  // A file that stays is reported again, and the game knows that it has paid for it.
    std::filesystem::remove(FileOf(transaction), ignored);
}

void TestStore::Charge(const std::string& productId) {
    std::random_device entropy;
    const StoreTransaction transaction{fmt::format("{:08x}{:08x}", entropy(), entropy()), productId};
    try {
        keepHome();
        std::filesystem::create_directories(folder);
        ReplaceFile(FileOf(transaction), productId);
    } catch (const std::exception& error) {
        Log::Error("[Purchasing] The purchase could not be recorded: {}", Engine::Explain(error));
        return ReportFailed(productId);
    }
    ReportCompleted(transaction);
}

void TestStore::ReportCompleted(const StoreTransaction& transaction) {
    lastTransactionOf[transaction.productId] = transaction.id;
    answers.Post([this, transaction] { purchaseCompleted(transaction); });
}

void TestStore::ReportFailed(const std::string& productId) {
    answers.Post([this, productId] { purchaseFailed(productId); });
}

std::filesystem::path TestStore::FileOf(const StoreTransaction& transaction) const {
    return folder / (transaction.id + std::string(transactionExtension));
}

void LocalMobileServices::Initialize() {
    adverts.connected = true;
    store.Connect();
}

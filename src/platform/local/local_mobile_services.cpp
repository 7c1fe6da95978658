/*
 * Plays the parts of an advert network and a store with sheets that the game itself presents. A
 * purchase goes from Purchase through the confirmation to Charge, which records a transaction file
 * on the worker before ReportCompleted runs; Finish removes the file. One that is still there at
 * the next Connect is reported completed again, so a purchase survives a game that ends before
 * finishing it. Until Connect is called, FindListing finds nothing and purchases fail.
 */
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

// For 1.99 this gives "$1.99" in "en" and "1,99 $" in any other language.
std::string LocalPrice(double dollars, std::string_view language) {
    std::string number = FormatFixed(dollars, 2);
    if (language == "en") return "$" + number;
    std::ranges::replace(number, '.', ',');
    return number + " $";
}

// JSON nested as text: the payload is a string of JSON whose "Json" member is again a string of
// JSON, so each level is dumped separately and a reader has to parse each in turn.
std::string ReceiptOf(std::string_view productId, const std::string& transactionId) {
    const Json payload = {{"Json", Json{{"productId", productId}}.dump()}, {"Signature", "unsigned"}};
    return Json{{"Store", "TestStore"}, {"TransactionID", transactionId}, {"Payload", payload.dump()}}.dump();
}

}  // namespace

void HouseAdverts::ShowRewardedAd() {
    if (std::exchange(showing, true)) return;
    Engine::Current().services.Get<IAdvertSheet>().Present([this](bool watched) {
        // Cleared before the outcome is posted, so that a handler can show the next advert.
        showing = false;
        if (debugLogging) Log::Info("[Adverts] The house advert was {}", watched ? "watched" : "skipped");
        answers.Post([this, watched] { (watched ? rewardedAdCompleted : rewardedAdSkipped)(); });
    });
}

void TestStore::Connect() {
    // Set without waiting for the files, so products can be listed while the worker still reads.
    connected = true;
    using Unfinished = std::vector<StoreTransaction>;
    auto report = [this](const Answer<Unfinished>& unfinished) {
        if (unfinished.Failed())
            Log::Error("[Purchasing] Unfinished purchases could not be read: {}", unfinished.error);
        for (const StoreTransaction& transaction : unfinished.value) ReportCompleted(transaction);
    };
    Serve<Unfinished>(std::move(report), [folder = folder] {
        // A game killed between writing a transaction and putting it in place leaves the draft.
        RemoveAbandonedDrafts(folder, FilesNamed(transactionExtension));
        Unfinished unfinished;
        for (const std::string& file : FilesIn(folder, FilesNamed(transactionExtension))) {
            // Caught for each file, so that one unreadable transaction does not hold back the
            // others. Its file stays for the next Connect.
            try {
                // The file's name carries the id and its content the product: "ab12.paid" gives
                // "ab12".
                const std::string id = file.substr(0, file.size() - transactionExtension.size());
                unfinished.push_back({id, ReadFile(folder / file, largestHomeFile)});
            } catch (const std::system_error& error) {
                Log::Error("[Purchasing] An unfinished purchase could not be read: {}", error.what());
            }
        }
        return unfinished;
    });
}

std::optional<StoreListing> TestStore::FindListing(std::string_view productId) const {
    const Engine& engine = Engine::Current();
    const auto* product = engine.assets.Find<StoreProduct>(productId);
    if (!connected || !product) return std::nullopt;
    StoreListing listing;
    listing.price = product->PriceValue();
    listing.isoCurrencyCode = "USD";
    listing.localizedPriceString = LocalPrice(listing.price, engine.phrases.Language());
    // Only ReportCompleted fills this map, so a receipt appears once this run has reported a
    // transaction of the product, whether bought now or left by an earlier run. The latest one
    // counts.
    if (const auto last = lastTransactionOf.find(productId); last != lastTransactionOf.end()) {
        listing.transactionId = last->second;
        listing.receipt = ReceiptOf(productId, last->second);
    }
    return listing;
}

void TestStore::Purchase(const std::string& productId) {
    if (confirming == productId) return;  // The open sheet answers both requests.
    const std::optional<StoreListing> listing = FindListing(productId);
    // Another product's open sheet makes this request fail and is itself left alone.
    if (!listing || confirming) return ReportFailed(productId);
    // Set before the sheet is presented, so that even an answer given at once finds it there to
    // reset.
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
    // A file that stays is reported again, and the game knows that it has paid for it.
    Serve<std::monostate>([](const Answer<>&) {},
                          [folder = folder, id = transaction.id] {
                              // Taking the error code keeps a failed removal from throwing. Work
                              // already answered as late removes nothing.
                              std::error_code ignored;
                              if (FileWorker::StillWanted())
                                  std::filesystem::remove(FileIn(folder, id, transactionExtension), ignored);
                              return std::monostate();
                          });
}

void TestStore::Charge(const std::string& productId) {
    std::random_device entropy;
    // Each number is padded to eight digits, so 0x1f and 0xabc give "0000001f00000abc". The id
    // also names the file, which keeps repeated purchases of one product apart.
    const StoreTransaction transaction{fmt::format("{:08x}{:08x}", entropy(), entropy()), productId};
    auto report = [this, transaction](const Answer<>& recorded) {
        if (!recorded.Failed()) return ReportCompleted(transaction);
        Log::Error("[Purchasing] The purchase could not be recorded: {}", recorded.error);
        ReportFailed(transaction.productId);
    };
    Serve<std::monostate>(std::move(report), [folder = folder, keepHome = keepHome, id = transaction.id, productId] {
        MakeFolder(folder, keepHome);
        ReplaceFile(FileIn(folder, id, transactionExtension), productId);
        return std::monostate();
    });
}

void TestStore::ReportCompleted(const StoreTransaction& transaction) {
    // Noted before the answer is posted, so that a handler of the completed purchase already finds
    // the receipt in the listing.
    lastTransactionOf[transaction.productId] = transaction.id;
    answers.Post([this, transaction] { purchaseCompleted(transaction); });
}

void TestStore::ReportFailed(const std::string& productId) {
    answers.Post([this, productId] { purchaseFailed(productId); });
}

void LocalMobileServices::Initialize() {
    // IsInitialized reads this flag, so it is true before the unfinished transactions have been
    // read.
    adverts.connected = true;
    store.Connect();
}

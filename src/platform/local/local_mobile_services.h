#pragma once

#include <filesystem>
#include <functional>
#include <map>

#include "engine/services/adverts.h"
#include "engine/services/answer_queue.h"
#include "engine/services/mobile_services.h"
#include "engine/services/store.h"
#include "platform/local/file_service.h"

/// Plays the game's own advert.
class HouseAdverts final : public IAdvertService {
public:
    explicit HouseAdverts(AnswerQueue& answers) : answers(answers) {}

    bool IsRewardedAdReady() const override { return connected; }
    /// A call while the advert plays joins that showing.
    void ShowRewardedAd() override;

    bool connected = false;
    bool debugLogging = false;

private:
    AnswerQueue& answers;
    bool showing = false;
};

/// Asks for a confirmation and charges nothing. Each unfinished transaction is a file in `folder`, written before the
/// purchase is reported complete; one that has not been written within the worker's deadline is reported failed.
class TestStore final : public IStore, private FileService {
public:
    /// `keepHome` is called before a transaction is written; it may refuse by throwing.
    TestStore(
        std::filesystem::path folder, AnswerQueue& answers, std::function<void()> keepHome = [] {})
        : FileService(std::move(folder), answers, std::move(keepHome)), answers(answers) {}

    using FileService::worker;

    /// Reports the transactions that an earlier run left unfinished, once they have been read.
    void Connect();

    std::optional<StoreListing> FindListing(std::string_view productId) const override;
    void Purchase(const std::string& productId) override;
    void Finish(const StoreTransaction& transaction) override;

private:
    void Charge(const std::string& productId);
    void ReportCompleted(const StoreTransaction& transaction);
    void ReportFailed(const std::string& productId);

    AnswerQueue& answers;
    bool connected = false;
    /// The product whose sheet is open.
    std::optional<std::string> confirming;
    std::map<std::string, std::string, std::less<>> lastTransactionOf;
};

class LocalMobileServices final : public IMobileServices {
public:
    LocalMobileServices(const std::filesystem::path& home, AnswerQueue& answers, std::function<void()> keepHome)
        : adverts(answers), store(home / "transactions", answers, std::move(keepHome)) {}

    bool IsInitialized() const override { return adverts.connected; }
    void Initialize() override;
    void SetAdapterDebugLogging(bool enabled) override { adverts.debugLogging = enabled; }

    HouseAdverts adverts;
    TestStore store;
};

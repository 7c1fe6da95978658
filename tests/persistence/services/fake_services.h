#pragma once

// Services that answer only when a test raises their signals, so that they can fail, hang or be late.

#include <string>
#include <vector>

#include "engine/services/adverts.h"
#include "engine/services/store.h"

/// Does not pause the application.
struct FakeAdverts final : IAdvertService {
    bool IsRewardedAdReady() const override { return ready; }
    void ShowRewardedAd() override { ++showings; }

    bool ready = true;
    int showings = 0;
};

struct FakeStore final : IStore {
    std::optional<StoreListing> FindListing(std::string_view /*productId*/) const override { return std::nullopt; }
    void Purchase(const std::string& productId) override { requested.push_back(productId); }
    void Finish(const StoreTransaction& transaction) override { finished.push_back(transaction.id); }

    std::vector<std::string> requested;
    std::vector<std::string> finished;
};

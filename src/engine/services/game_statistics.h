#pragma once

#include <optional>
#include <string>
#include <string_view>

struct BusinessEvent {
    std::string currency;
    /// In cents.
    int amount = 0;
    std::string itemType;
    std::string itemId;
    std::string cartType;
    std::string receipt;
    std::string transactionId;
};

/// The outside service that collects how the game is played, and what goes wrong in it.
class IGameStatistics {
public:
    virtual ~IGameStatistics() = default;

    virtual void Initialize() = 0;
    /// An event of severity "error".
    virtual void ErrorEvent(std::string_view message) = 0;
    virtual void DesignEvent(std::string_view name, std::optional<int> value) = 0;
    virtual void PurchaseEvent(const BusinessEvent& purchase) = 0;
};

#pragma once

// The smaller outside services that the game only tells things to.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/containers.h"

class ICrashReports {
public:
    virtual ~ICrashReports() = default;

    /// Goes with every later report of this run.
    virtual void SetUserMetadata(std::string_view key, std::string_view value) = 0;
};

/// App analytics.
class ITelemetry {
public:
    static constexpr int available = 0;

    virtual ~ITelemetry() = default;

    /// Answers with `available`, or with a status that tells what is missing.
    virtual void CheckDependencies(std::function<void(int status)> reply) = 0;
    virtual void SetUserId(std::string_view id) = 0;
};

struct Revenue {
    struct SignedReceipt {
        std::string data;
        std::string signature;
    };

    double price = 0;
    std::string currency;
    std::optional<SignedReceipt> receipt;
};

class IAppMetrics {
public:
    virtual ~IAppMetrics() = default;

    virtual void ReportRevenue(const Revenue& revenue) = 0;
};

/// Tells which campaign brought a paying player.
class IAttribution {
public:
    virtual ~IAttribution() = default;

    virtual void SendEvent(std::string_view name, const Dictionary<std::string, std::string>& values) = 0;
};

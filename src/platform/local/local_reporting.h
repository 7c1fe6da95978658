#pragma once

#include <filesystem>

#include "engine/services/answer_queue.h"
#include "engine/services/game_statistics.h"
#include "engine/services/reporting.h"
#include "platform/local/journal.h"

/// Every service that only receives reports, each as a journal in `folder`.
class LocalReporting final : public IGameStatistics,
                             public IAppMetrics,
                             public IAttribution,
                             public ITelemetry,
                             public ICrashReports {
public:
    LocalReporting(const std::filesystem::path& folder, const IClock& clock, AnswerQueue& answers);

    void Initialize() override;
    void ErrorEvent(std::string_view message) override;
    void DesignEvent(std::string_view name, std::optional<int> value) override;
    void PurchaseEvent(const BusinessEvent& purchase) override;

    void ReportRevenue(const Revenue& revenue) override;

    void SendEvent(std::string_view name, const Dictionary<std::string, std::string>& values) override;

    void CheckDependencies(std::function<void(int status)> reply) override;
    void SetUserId(std::string_view id) override;

    void SetUserMetadata(std::string_view key, std::string_view value) override;

private:
    Journal statistics;
    Journal metrics;
    Journal attribution;
    Journal telemetry;
    Journal crashMetadata;
    AnswerQueue& answers;
};

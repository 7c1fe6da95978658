#pragma once

#include <filesystem>

#include "engine/services/answer_queue.h"
#include "engine/services/game_statistics.h"
#include "engine/services/reporting.h"
#include "platform/local/file_service.h"
#include "platform/local/journal.h"

/// Every service that only receives reports, each as a journal in `folder`. A report that the folder has not taken
/// within the worker's deadline is dropped.
class LocalReporting final : public IGameStatistics,
                             public IAppMetrics,
                             public IAttribution,
                             public ITelemetry,
                             public ICrashReports,
                             private FileService {
public:
    LocalReporting(const std::filesystem::path& folder, const IClock& clock, AnswerQueue& answers);

    using FileService::worker;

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
    using Kept = std::shared_ptr<const Journal>;

    /// Appends on the worker, at the time of the call.
    void Record(const Kept& journal, Json entry);

    const IClock& clock;
    Kept statistics;
    Kept metrics;
    Kept attribution;
    Kept telemetry;
    Kept crashMetadata;
    AnswerQueue& answers;
};

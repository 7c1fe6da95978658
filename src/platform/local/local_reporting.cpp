#include "platform/local/local_reporting.h"

#include <nlohmann/json.hpp>

LocalReporting::LocalReporting(const std::filesystem::path& folder, const IClock& clock, AnswerQueue& answers)
    : statistics(folder / "statistics.jsonl", clock),
      metrics(folder / "metrics.jsonl", clock),
      attribution(folder / "attribution.jsonl", clock),
      telemetry(folder / "telemetry.jsonl", clock),
      crashMetadata(folder / "crash-metadata.jsonl", clock),
      answers(answers) {}

void LocalReporting::Initialize() {
    statistics.Append({{"kind", "start"}});
}

void LocalReporting::ErrorEvent(std::string_view message) {
    statistics.Append({{"kind", "error"}, {"message", message}});
}

void LocalReporting::DesignEvent(std::string_view name, std::optional<int> value) {
    Json entry = {{"kind", "design"}, {"name", name}};
    if (value) entry["value"] = *value;
    statistics.Append(entry);
}

void LocalReporting::PurchaseEvent(const BusinessEvent& purchase) {
    statistics.Append({{"kind", "business"},
                       {"currency", purchase.currency},
                       {"amount", purchase.amount},
                       {"itemType", purchase.itemType},
                       {"itemId", purchase.itemId},
                       {"cartType", purchase.cartType},
                       {"receipt", purchase.receipt},
                       {"transactionId", purchase.transactionId}});
}

void LocalReporting::ReportRevenue(const Revenue& revenue) {
    Json entry = {{"price", revenue.price}, {"currency", revenue.currency}};
    if (const auto& receipt = revenue.receipt) {
        entry["receipt"] = {{"data", receipt->data}, {"signature", receipt->signature}};
    }
    metrics.Append(entry);
}

void LocalReporting::SendEvent(std::string_view name, const Dictionary<std::string, std::string>& values) {
    Json entry = {{"name", name}};
    for (const auto& [key, value] : values) entry["values"][key] = value;
    attribution.Append(entry);
}

void LocalReporting::CheckDependencies(std::function<void(int status)> reply) {
    answers.Post([reply = std::move(reply)] { reply(available); });
}

void LocalReporting::SetUserId(std::string_view id) {
    telemetry.Append({{"userId", id}});
}

void LocalReporting::SetUserMetadata(std::string_view key, std::string_view value) {
    crashMetadata.Append({{"key", key}, {"value", value}});
}

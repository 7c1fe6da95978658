/*
 * Turns each report into a JSON entry and appends it to one of five journals. The entry is built
 * on the calling thread and handed to Record, which leaves the writing to the one file worker that
 * all the journals share. CheckDependencies alone writes nothing and replies through the answer
 * queue.
 */
#include "platform/local/local_reporting.h"

#include <nlohmann/json.hpp>

LocalReporting::LocalReporting(const std::filesystem::path& folder, const IClock& clock, AnswerQueue& answers)
    : FileService(folder, answers, [] {}),
      clock(clock),
      statistics(std::make_shared<const Journal>(folder / "statistics.jsonl", clock)),
      metrics(std::make_shared<const Journal>(folder / "metrics.jsonl", clock)),
      attribution(std::make_shared<const Journal>(folder / "attribution.jsonl", clock)),
      telemetry(std::make_shared<const Journal>(folder / "telemetry.jsonl", clock)),
      crashMetadata(std::make_shared<const Journal>(folder / "crash-metadata.jsonl", clock)),
      answers(answers) {}

void LocalReporting::Record(const Kept& journal, Json entry) {
    // The closure shares ownership of the journal and owns its entry, so it needs nothing of this
    // object while it waits or runs. The clock is read here, which keeps the time that of the
    // report.
    worker.Run(
        [journal, entry = std::move(entry), time = clock.Now().ToString()] {
            // The result is dropped because Append has logged a failure and a report has no reply
            // to carry it.
            journal->Append(entry, time);
            return [] {};
        },
        [] {});
}

void LocalReporting::Initialize() {
    // The braces make an object because each inner pair begins with a string; an element of
    // another shape would turn the whole into an array.
    Record(statistics, {{"kind", "start"}});
}

void LocalReporting::ErrorEvent(std::string_view message) {
    Record(statistics, {{"kind", "error"}, {"message", message}});
}

void LocalReporting::DesignEvent(std::string_view name, std::optional<int> value) {
    Json entry = {{"kind", "design"}, {"name", name}};
    // Without a value the key is left out, which keeps "no value" apart from 0.
    if (value) entry["value"] = *value;
    Record(statistics, entry);
}

void LocalReporting::PurchaseEvent(const BusinessEvent& purchase) {
    Record(statistics, {{"kind", "business"},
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
    Record(metrics, entry);
}

void LocalReporting::SendEvent(std::string_view name, const Dictionary<std::string, std::string>& values) {
    Json entry = {{"name", name}};
    // The first pair creates the "values" object, so an empty dictionary leaves the entry without
    // one.
    for (const auto& [key, value] : values) entry["values"][key] = value;
    Record(attribution, entry);
}

void LocalReporting::CheckDependencies(std::function<void(int status)> reply) {
    answers.Post([reply = std::move(reply)] { reply(available); });
}

void LocalReporting::SetUserId(std::string_view id) {
    Record(telemetry, {{"userId", id}});
}

void LocalReporting::SetUserMetadata(std::string_view key, std::string_view value) {
    Record(crashMetadata, {{"key", key}, {"value", value}});
}

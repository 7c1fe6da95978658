#pragma once

#include "engine/services/backend.h"
#include "platform/local/file_service.h"
#include "platform/local/journal.h"

/// A backend in a folder. A player's id is the device's, and "<id>.json" holds the user data as one object of texts.
/// Player events go to "events.jsonl".
class LocalBackend final : public IBackend, private FileService {
public:
    LocalBackend(
        const std::filesystem::path& folder, const IClock& clock, AnswerQueue& answers,
        std::function<void()> keepHome = [] {})
        : FileService(folder, answers, std::move(keepHome)),
          events(std::make_shared<const Journal>(folder / "events.jsonl", clock)),
          clock(clock) {}

    using FileService::worker;

    std::optional<std::string> PlayerId() const override { return player; }
    void LogIn(const std::string& deviceId, Reply<std::string> reply) override;
    void GetUserData(const std::string& playerId, Reply<UserData> reply) override;
    void UpdateUserData(const UserData& changes, Reply<> reply) override;
    void WritePlayerEvent(const std::string& name, const std::optional<EventBody>& body,
                          Reply<std::string> reply) override;

private:
    /// Throws when nobody is.
    static std::string LoggedInPlayer(const std::optional<std::string>& player);
    static Json ReadUserData(const std::filesystem::path& file);

    std::shared_ptr<const Journal> events;
    const IClock& clock;
    std::optional<std::string> player;
    int eventCount = 0;
};

#include "platform/local/local_backend.h"

#include <nlohmann/json.hpp>

#include "engine/base/files.h"
#include "platform/local/home.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view extension = ".json";

}  // namespace

void LocalBackend::LogIn(const std::string& deviceId, Reply<std::string> reply) {
    Serve(std::move(reply), [&] {
        FileOf(deviceId, extension);  // Refuses an identifier that is no file's.
        MakeFolder();
        return player.emplace(deviceId);
    });
}

void LocalBackend::GetUserData(const std::string& playerId, Reply<UserData> reply) {
    Serve(std::move(reply), [&] {
        const Json stored = ReadUserData(playerId);
        UserData data;
        // People edit this file, and will write true for "true" or paste a save without quoting it.
        for (const auto& [key, value] : stored.items()) {
            data[key] = value.is_string() ? value.get<std::string>() : value.dump();
        }
        return data;
    });
}

void LocalBackend::UpdateUserData(const UserData& changes, Reply<> reply) {
    Serve(std::move(reply), [&] {
        Json stored = ReadUserData(LoggedInPlayer());
        for (const auto& [key, value] : changes) stored[key] = value;
        MakeFolder();
        ReplaceFile(FileOf(LoggedInPlayer(), extension), stored.dump(4) + "\n");
        return std::monostate();
    });
}

void LocalBackend::WritePlayerEvent(const std::string& name, const std::optional<EventBody>& body,
                                    Reply<std::string> reply) {
    Serve(std::move(reply), [&] {
        std::string id = fmt::format("{:x}-{}", clock.Now().ticks, ++eventCount);
        Json entry = {{"id", id}, {"player", LoggedInPlayer()}, {"name", name}};
        for (const auto& [key, value] : body.value_or(EventBody())) {
            entry["body"][key] = std::visit([](const auto& held) { return Json(held); }, value);
        }
        Require(events.Append(entry), "the event could not be recorded");
        return id;
    });
}

const std::string& LocalBackend::LoggedInPlayer() const {
    Require(player.has_value(), "nobody is logged in");
    return *player;
}

Json LocalBackend::ReadUserData(const std::string& playerId) const {
    const fs::path file = FileOf(playerId, extension);
    if (!fs::exists(file)) return Json::object();
    Json stored = ParseJson(ReadFile(file, largestHomeFile), file.string());
    Require(stored.is_object(), "{} does not hold an object", file.string());
    return stored;
}

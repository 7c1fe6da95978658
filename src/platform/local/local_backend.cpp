/*
 * Keeps each player's data as a JSON file and appends player events to a journal. A request copies
 * what it needs into a closure, which Serve runs on the file worker, while the reply runs on the
 * game's thread; the worker's closures therefore never touch `player` or `eventCount`. Updating
 * data and writing events need a login that has already been answered, whereas reading takes the
 * player's id and needs none.
 */
#include "platform/local/local_backend.h"

#include <nlohmann/json.hpp>

#include "engine/base/files.h"
#include "platform/local/home.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view extension = ".json";

}  // namespace

void LocalBackend::LogIn(const std::string& deviceId, Reply<std::string> reply) {
    // The player is known from the answer on, on the game's thread.
    auto loggedIn = [this, reply = std::move(reply)](const Answer<std::string>& answer) {
        // Set before the reply runs, so that the reply can already write events. A failed login
        // leaves an earlier player in place.
        if (!answer.Failed()) player = answer.value;
        reply(answer);
    };
    Serve<std::string>(std::move(loggedIn), [folder = folder, keepHome = keepHome, deviceId] {
        FileIn(folder, deviceId, extension);  // Refuses an identifier that is no file's.
        // A game killed between writing the user data and putting it in place leaves the draft.
        RemoveAbandonedDrafts(folder, FilesNamed(extension));
        MakeFolder(folder, keepHome);
        return deviceId;
    });
}

void LocalBackend::GetUserData(const std::string& playerId, Reply<UserData> reply) {
    Serve(std::move(reply), [folder = folder, playerId] {
        const Json stored = ReadUserData(FileIn(folder, playerId, extension));
        UserData data;
        // People edit this file, and will write true for "true" or paste a save without quoting it.
        for (const auto& [key, value] : stored.items()) {
            data[key] = value.is_string() ? value.get<std::string>() : value.dump();
        }
        return data;
    });
}

void LocalBackend::UpdateUserData(const UserData& changes, Reply<> reply) {
    // The refusal is thrown inside the work, so it reaches the caller as a failed answer like any
    // other. The std::monostate after the comma only gives the lambda its result type.
    if (!player) return Serve(std::move(reply), [] { return LoggedInPlayer(std::nullopt), std::monostate(); });
    Serve(std::move(reply), [folder = folder, keepHome = keepHome, player = *player, changes] {
        const fs::path file = FileIn(folder, player, extension);
        Json stored = ReadUserData(file);
        // Keys that are not in `changes` keep their values: {"a": "1", "b": "2"} with b changed to
        // "3" becomes {"a": "1", "b": "3"}. A file that does not hold an object has thrown by now,
        // and so is not written over.
        for (const auto& [key, value] : changes) stored[key] = value;
        MakeFolder(folder, keepHome);
        ReplaceFile(file, stored.dump(4) + "\n");
        return std::monostate();
    });
}

void LocalBackend::WritePlayerEvent(const std::string& name, const std::optional<EventBody>& body,
                                    Reply<std::string> reply) {
    if (!player) return Serve(std::move(reply), [] { return LoggedInPlayer(std::nullopt); });
    // Ticks of 255 and a first event give "ff-1". The count keeps ids apart when the clock has not
    // moved between two events.
    std::string id = fmt::format("{:x}-{}", clock.Now().ticks, ++eventCount);
    Json entry = {{"id", id}, {"player", *player}, {"name", name}};
    for (const auto& [key, value] : body.value_or(EventBody())) {
        entry["body"][key] = std::visit([](const auto& held) { return Json(held); }, value);
    }
    // The time is taken now, so that a wait for the worker does not shift it.
    Serve(std::move(reply), [events = events, entry = std::move(entry), time = clock.Now().ToString(), id] {
        Require(events->Append(entry, time), "the event could not be recorded");
        return id;
    });
}

std::string LocalBackend::LoggedInPlayer(const std::optional<std::string>& player) {
    Require(player.has_value(), "nobody is logged in");
    return *player;
}

Json LocalBackend::ReadUserData(const fs::path& file) {
    if (!fs::exists(file)) return Json::object();
    Json stored = ParseJson(ReadFile(file, largestHomeFile), file.string());
    Require(stored.is_object(), "{} does not hold an object", file.string());
    return stored;
}

#pragma once

#include <optional>
#include <string>

#include "engine/services/answer.h"
#include "engine/services/event_body.h"

/// Texts by key that the backend keeps for one player.
using UserData = Dictionary<std::string, std::string>;

/// The game's own server. It knows a player by the device.
class IBackend {
public:
    virtual ~IBackend() = default;

    /// The id of the player who is logged in.
    virtual std::optional<std::string> PlayerId() const = 0;
    bool IsClientLoggedIn() const { return PlayerId().has_value(); }

    /// Makes an account for a device that has none. Answers with the player's id.
    virtual void LogIn(const std::string& deviceId, Reply<std::string> reply) = 0;
    virtual void GetUserData(const std::string& playerId, Reply<UserData> reply) = 0;
    /// Sets these keys, all or none, for the player who is logged in.
    virtual void UpdateUserData(const UserData& changes, Reply<> reply) = 0;
    /// Answers with the id that the event was given.
    virtual void WritePlayerEvent(const std::string& name, const std::optional<EventBody>& body,
                                  Reply<std::string> reply) = 0;
};

#pragma once

#include <string>

#include "engine/scene/signal.h"
#include "engine/services/answer.h"
#include "engine/services/saved_game.h"

enum class UserState { Online, OnlineAndAway, OnlineAndBusy, Offline, Playing };

/// The player's account with the platform, and the saved games that follow it from device to device.
/// It needs no other service, since the start-up waits for it before there is a region world.
class IGameServices {
public:
    virtual ~IGameServices() = default;

    virtual bool IsInitialized() const = 0;
    /// Signs in. One of the two notices follows, between passes.
    virtual void Initialize() = 0;
    virtual UserState LocalUserState() const = 0;

    /// A saved game that does not exist yet opens as an empty one.
    virtual void Open(const std::string& name, Reply<SavedGame> reply) = 0;
    /// Answers with its bytes.
    virtual void Read(const SavedGame& game, Reply<std::string> reply) = 0;
    /// Closes the saved game. The bytes are on their way when this returns, so a quit may follow at once.
    virtual void Write(const SavedGame& game, const std::string& bytes, Reply<> reply) = 0;
    /// For a reset of the game, which the next start would otherwise undo from here.
    virtual void DeleteSavedGames() = 0;

    Signal<> signInSucceeded;
    Signal<> signInFailed;
};

#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/services/game_services.h"
#include "platform/local/file_service.h"

/// Saved games as files in a folder, which several homes may share. Signing in works when the folder can be made.
///
/// When another home has written a saved game since this one read it, that version stays and this one's writes fail.
/// Its next start then reads both, and takes the longer played. A file larger than any save could be is read as an
/// error, and never written over.
class LocalGameServices final : public IGameServices, private FileService {
public:
    LocalGameServices(
        std::filesystem::path folder, AnswerQueue& answers, std::function<void()> keepHome = [] {})
        : FileService(std::move(folder), answers, std::move(keepHome)) {}

    using FileService::worker;

    bool IsInitialized() const override { return state.has_value(); }
    void Initialize() override;
    UserState LocalUserState() const override { return state.value_or(UserState::Offline); }

    void Open(const std::string& name, Reply<SavedGame> reply) override;
    void Read(const SavedGame& game, Reply<std::string> reply) override;
    void Write(const SavedGame& game, const std::string& bytes, Reply<> reply) override;
    void DeleteSavedGames() override;

private:
    /// By name, the bytes that this run last read or wrote. Only the worker uses it.
    using Seen = std::map<std::string, std::string>;

    static std::string Content(const std::filesystem::path& file);

    std::optional<UserState> state;
    std::shared_ptr<Seen> lastSeen = std::make_shared<Seen>();
};

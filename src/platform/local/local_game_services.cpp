#include "platform/local/local_game_services.h"

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "platform/local/home.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view extension = ".saved";

}  // namespace

void LocalGameServices::Initialize() {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) Log::Warning("Saved games cannot be kept in {}: {}", folder.string(), error.message());
    state = error ? UserState::Offline : UserState::Online;
    answers.Post([this] { (state == UserState::Online ? signInSucceeded : signInFailed)(); });
}

void LocalGameServices::Open(const std::string& name, Reply<SavedGame> reply) {
    Serve(std::move(reply), [&] {
        FileOf(name, extension);  // Refuses a name that is no file's.
        MakeFolder();
        return SavedGame{name};
    });
}

void LocalGameServices::Read(const SavedGame& game, Reply<std::string> reply) {
    Serve(std::move(reply), [&] { return lastSeen[game.name] = Content(game.name); });
}

void LocalGameServices::Write(const SavedGame& game, const std::string& bytes, Reply<> reply) {
    Serve(std::move(reply), [&] {
        const std::string present = Content(game.name);
        Require(present.empty() || present == lastSeen[game.name], "another device has saved there meanwhile");
        MakeFolder();
        ReplaceFile(FileOf(game.name, extension), bytes);
        lastSeen[game.name] = bytes;
        return std::monostate();
    });
}

void LocalGameServices::DeleteSavedGames() {
    try {
        for (const fs::path& file : ListFiles(folder, extension)) fs::remove(file);
    } catch (const fs::filesystem_error& error) {
        Log::Error("The saved games could not be deleted: {}", error.what());
    }
}

std::string LocalGameServices::Content(const std::string& name) const {
    const fs::path file = FileOf(name, extension);
    return fs::exists(file) ? ReadFile(file, largestHomeFile) : "";
}

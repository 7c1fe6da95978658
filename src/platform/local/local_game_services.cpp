/*
 * Stores each saved game as one file and refuses to replace a version that this run has not seen.
 * The work runs on the file worker, where Read and Write share `lastSeen`, the bytes last read or
 * written under each name. A saved game that already has content must therefore be read before it
 * can be written.
 */
#include "platform/local/local_game_services.h"

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "platform/local/home.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view extension = ".saved";

}  // namespace

void LocalGameServices::Initialize() {
    Serve<bool>(
        [this](const Answer<bool>& made) {
            if (made.Failed()) Log::Warning("Saved games cannot be kept in {}: {}", folder.string(), made.error);
            // Set before the signal, so that its handlers find the service initialized. A failure
            // counts as initialized too, but offline.
            state = made.Failed() ? UserState::Offline : UserState::Online;
            (made.Failed() ? signInFailed : signInSucceeded)();
        },
        [folder = folder] {
            // A game killed between writing a saved game and putting it in place leaves the draft.
            RemoveAbandonedDrafts(folder, FilesNamed(extension));
            // False when the folder was already there, which is no failure: the callback asks only
            // whether the work failed.
            return std::filesystem::create_directories(folder);
        });
}

void LocalGameServices::Open(const std::string& name, Reply<SavedGame> reply) {
    Serve(std::move(reply), [folder = folder, keepHome = keepHome, name] {
        FileIn(folder, name, extension);  // Refuses a name that is no file's.
        MakeFolder(folder, keepHome);
        return SavedGame{name};
    });
}

void LocalGameServices::Read(const SavedGame& game, Reply<std::string> reply) {
    Serve(std::move(reply), [folder = folder, seen = lastSeen, name = game.name] {
        return (*seen)[name] = Content(FileIn(folder, name, extension));
    });
}

void LocalGameServices::Write(const SavedGame& game, const std::string& bytes, Reply<> reply) {
    Serve(std::move(reply), [folder = folder, keepHome = keepHome, seen = lastSeen, name = game.name, bytes] {
        const fs::path file = FileIn(folder, name, extension);
        const std::string present = Content(file);
        // If this run read "A" and the file now holds "B", the write is refused. A name never read
        // compares as empty, so it matches no file with content, while a missing or empty file may
        // always be written.
        Require(present.empty() || present == (*seen)[name], "another device has saved there meanwhile");
        MakeFolder(folder, keepHome);
        // Remembered only once this has succeeded, so a failed write leaves the comparison as it
        // was.
        ReplaceFile(file, bytes);
        (*seen)[name] = bytes;
        return std::monostate();
    });
}

void LocalGameServices::DeleteSavedGames() {
    Serve<std::monostate>(
        [](const Answer<>& deleted) {
            if (deleted.Failed()) Log::Error("The saved games could not be deleted: {}", deleted.error);
        },
        [folder = folder] {
            Require(FileWorker::StillWanted(), "{} answered too late, so nothing was deleted", folder.string());
            // `lastSeen` can stay as it is, since a missing file passes the check in Write.
            for (const std::string& file : FilesIn(folder, FilesNamed(extension))) fs::remove(folder / file);
            return std::monostate();
        });
}

std::string LocalGameServices::Content(const fs::path& file) {
    return fs::exists(file) ? ReadFile(file, largestHomeFile) : "";
}

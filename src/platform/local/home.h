#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "engine/services/saved_game.h"
#include "engine/text/refusal.h"

/// No file of the home is read whole beyond this size, and a larger one is taken as damaged. A late game's save is some
/// 110 KB in the cloud's form and 135 KB as text, so this leaves a wide margin, while reading a file of this size that
/// is all tiny values costs some 80 MB at most.
inline constexpr std::uintmax_t largestHomeFile = std::uintmax_t{2} * 1024 * 1024;
// The backend's file holds a save's text as a JSON string, in which no character takes more than two.
static_assert(2 * largestSave + 64 * 1024 <= largestHomeFile, "a save that the game writes must be one it can read");

/// Why the file system said no, as a phrase of the game's. The system's own words go to the log.
Refusal::Argument Reason(const std::error_code& error);

/// $XDG_DATA_HOME/tencities, by default ~/.local/share/tencities. Throws a `Refusal` when neither is set.
std::filesystem::path DefaultHome();

/// The data folder beside the program or in the nearest folder above it. Throws when there is none, in plain English,
/// since the player's texts are in that folder.
std::filesystem::path FindDataFolder();

/// The folder that holds one player's files, made if missing and held for this process alone.
class Home {
public:
    /// Throws a `Refusal` when the folder cannot be written or another game is using it.
    explicit Home(std::filesystem::path folder);
    Home(const Home&) = delete;
    ~Home();

    const std::filesystem::path& Folder() const { return folder; }

    /// Call before writing into the home. When the folder or its lock file has gone while the game runs, makes them
    /// again and takes the new lock, so that a game started meanwhile is refused as before. Throws, as the
    /// constructor does, when that fails; then a game started meanwhile holds the home, and this one must leave it.
    /// Any thread may call it.
    void Keep();

private:
    /// The lock on the lock file now at `folder`, or -1 with the error in `error`.
    int Lock(std::error_code& error) const;
    bool HoldsTheLockFile() const;

    std::filesystem::path folder;
    /// Guards `lock` after the constructor: two locks of one process on the new lock file would refuse each other.
    std::mutex keeping;
    int lock = -1;
};

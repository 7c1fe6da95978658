#pragma once

#include <filesystem>

/// $XDG_DATA_HOME/tencities, by default ~/.local/share/tencities.
std::filesystem::path DefaultHome();

/// The data folder beside the program or in the nearest folder above it. Throws when there is none.
std::filesystem::path FindDataFolder();

/// The folder that holds one player's files, made if missing and held for this process alone.
class Home {
public:
    /// Throws, with a message for the player, when the folder cannot be written or another game is using it.
    explicit Home(std::filesystem::path folder);
    Home(const Home&) = delete;
    ~Home();

    const std::filesystem::path& Folder() const { return folder; }

private:
    std::filesystem::path folder;
    int lock = -1;
};

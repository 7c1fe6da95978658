#include "platform/local/home.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace fs = std::filesystem;

fs::path DefaultHome() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/') return fs::path(dataHome) / "tencities";
    const char* userHome = std::getenv("HOME");
    if (!userHome) throw std::runtime_error("Neither XDG_DATA_HOME nor HOME is set. Name a folder with --home.");
    return fs::path(userHome) / ".local/share/tencities";
}

fs::path FindDataFolder() {
    const fs::path program = fs::read_symlink("/proc/self/exe");
    for (fs::path folder = program; folder != folder.root_path();) {
        folder = folder.parent_path();
        if (fs::is_directory(folder / "data/scene")) return folder / "data";
    }
    throw std::runtime_error(fmt::format("There is no data folder beside {} or above it.", program.string()));
}

Home::Home(fs::path path) : folder(std::move(path)) {
    std::error_code error;
    lock = Lock(error);
    if (error) {
        throw std::runtime_error(
            fmt::format("Ten Cities cannot keep its files in {}: {}.", folder.string(), error.message()));
    }
    if (lock < 0) {
        throw std::runtime_error(fmt::format("Ten Cities is already running with its files in {}.", folder.string()));
    }
}

Home::~Home() {
    close(lock);
}

void Home::Keep() {
    const std::lock_guard guard(keeping);
    if (HoldsTheLockFile()) return;
    std::error_code error;
    const int renewed = Lock(error);
    if (error) throw std::runtime_error(fmt::format("{} cannot be made again: {}", folder.string(), error.message()));
    if (renewed < 0) {
        throw std::runtime_error(
            fmt::format("{} has gone, and another game has made it again and is using it", folder.string()));
    }
    close(lock);
    lock = renewed;
}

int Home::Lock(std::error_code& error) const {
    fs::create_directories(folder, error);
    if (error) return -1;
    const int file = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (file < 0) {
        error.assign(errno, std::generic_category());
        return -1;
    }
    // The kernel drops the lock with the process, so a killed game never blocks the next one.
    if (flock(file, LOCK_EX | LOCK_NB) != 0) {
        close(file);
        return -1;
    }
    return file;
}

bool Home::HoldsTheLockFile() const {
    struct stat held {};
    struct stat present {};
    return fstat(lock, &held) == 0 && stat((folder / "lock").c_str(), &present) == 0 && held.st_dev == present.st_dev &&
           held.st_ino == present.st_ino;
}

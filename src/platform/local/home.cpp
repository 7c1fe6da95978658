/*
 * Locates the folder the game reads its data from and the one it writes to, and holds the latter
 * for one process through a lock on a file inside it. `Home` keeps the locked descriptor open for
 * as long as it lives, and `Keep` takes a new lock once the path no longer leads to the file it
 * holds. File system errors pass through `Reason` on their way into a `Refusal`.
 */
#include "platform/local/home.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "engine/base/log.h"
#include "engine/text/refusal.h"

namespace fs = std::filesystem;

Refusal::Argument Reason(const std::error_code& error) {
    static const std::pair<std::error_condition, const char*> known[] = {
        {std::errc::not_a_directory, "refusal.reason.notFolder"},
        {std::errc::read_only_file_system, "refusal.reason.readOnly"},
        {std::errc::permission_denied, "refusal.reason.forbidden"},
        {std::errc::operation_not_permitted, "refusal.reason.forbidden"},
        {std::errc::no_space_on_device, "refusal.reason.full"},
        {{EDQUOT, std::generic_category()}, "refusal.reason.full"},
        {std::errc::filename_too_long, "refusal.reason.longName"},
        {std::errc::is_a_directory, "refusal.reason.isFolder"},
        {std::errc::file_too_large, "refusal.reason.sizeLimit"},
        {std::errc::too_many_symbolic_link_levels, "refusal.reason.brokenLink"},
        {std::errc::no_such_file_or_directory, "refusal.reason.brokenLink"},
        {std::errc::io_error, "refusal.reason.diskFault"},
        {std::errc::device_or_resource_busy, "refusal.reason.inUse"},
        {std::errc::text_file_busy, "refusal.reason.inUse"},
    };
    // The player reads the game's words; the system's own go to the log.
    Log::Warning("The system's reason: {}", error.message());
    for (const auto& [condition, key] : known) {
        // Compares a code with a portable condition, so errors from `std::filesystem` and those
        // built from `errno` in `Lock` match alike.
        if (error == condition) return {key, true};
    }
    return {"refusal.reason.other", true};
}

fs::path DefaultHome() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative value is passed over in favour of `HOME`, so the home never depends on the
    // working directory.
    if (dataHome && dataHome[0] == '/') return fs::path(dataHome) / "tencities";
    const char* userHome = std::getenv("HOME");
    if (!userHome) throw Refusal("refusal.noHome");
    return fs::path(userHome) / ".local/share/tencities";
}

fs::path FindDataFolder() {
    const fs::path program = fs::read_symlink("/proc/self/exe");
    // For /opt/game/bin/play this tries /opt/game/bin, /opt/game, /opt and last the root itself.
    for (fs::path folder = program; folder != folder.root_path();) {
        folder = folder.parent_path();
        if (fs::is_directory(folder / "data/scene")) return folder / "data";
    }
    throw std::runtime_error(fmt::format("There is no data folder beside {} or above it.", program.string()));
}

Home::Home(fs::path path) : folder(std::move(path)) {
    std::error_code error;
    lock = Lock(error);
    // `Lock` gives -1 in both cases, so the error must be tested first: only a clear one means
    // that the lock was refused.
    if (error) throw Refusal("refusal.homeUnusable", {{folder.string()}, Reason(error)});
    if (lock < 0) throw Refusal("refusal.homeInUse", {{folder.string()}});
}

Home::~Home() {
    close(lock);
}

void Home::Keep() {
    const std::lock_guard guard(keeping);
    if (HoldsTheLockFile()) return;
    std::error_code error;
    const int renewed = Lock(error);
    if (error) throw Refusal("refusal.homeLost", {{folder.string()}, Reason(error)});
    if (renewed < 0) throw Refusal("refusal.homeTaken", {{folder.string()}});
    // The old descriptor goes only once the new lock is held, so a failed attempt leaves `lock`
    // valid for the next call and the destructor.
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
    // A lock belongs to the opened file, not to its name: if the file is deleted and made anew,
    // the path shows another inode. The open descriptor keeps the old inode from being reused.
    return fstat(lock, &held) == 0 && stat((folder / "lock").c_str(), &present) == 0 && held.st_dev == present.st_dev &&
           held.st_ino == present.st_ino;
}

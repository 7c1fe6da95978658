#include "engine/base/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <limits>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view draftExtension = ".tmp";

struct Draft {
    std::string_view name;
    pid_t writer = 0;
};

/// What a draft "NAME.PID.tmp" is of and which process wrote it, or no writer when `file` is not a draft's name.
Draft DraftOf(std::string_view file) {
    if (!file.ends_with(draftExtension)) return {};
    file.remove_suffix(draftExtension.size());
    const std::size_t dot = file.rfind('.');
    if (dot == file.npos || dot == 0) return {};
    const std::string_view number = file.substr(dot + 1);
    pid_t pid = 0;
    if (number.empty() || number.front() == '0') return {};
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), pid);
    if (error != std::errc() || end != number.data() + number.size() || pid <= 0) return {};
    return {file.substr(0, dot), pid};
}

bool IsRunning(pid_t pid) {
    return kill(pid, 0) == 0 || errno == EPERM;
}

/// The one error of a FIFO, a device or a socket where a file should be.
const std::error_category& NotAFileCategory() {
    static const class final : public std::error_category {
    public:
        const char* name() const noexcept override { return "files"; }
        std::string message(int code) const override {
            return code == 2 ? "it is linked to another name" : "it is not a regular file";
        }
    } category;
    return category;
}

class OpenFile {
public:
    /// Refuses anything but a regular file, or a folder when `flags` ask for one, without waiting: a FIFO or a device
    /// could block the open or every read for ever.
    OpenFile(fs::path file, int flags)
        : path(std::move(file)), descriptor(open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0644)) {
        Check(descriptor, "open");
        try {
            struct stat status {};
            Check(fstat(descriptor, &status), "open");
            if (S_ISDIR(status.st_mode) != ((flags & O_DIRECTORY) != 0)) {
                Refuse(S_ISDIR(status.st_mode) ? std::make_error_code(std::errc::is_a_directory)
                                               : std::make_error_code(std::errc::not_a_directory));
            }
            if (!S_ISDIR(status.st_mode) && !S_ISREG(status.st_mode)) Refuse({1, NotAFileCategory()});
            // A regular file ignores the flag, but what reads it should not depend on that.
            Check(fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK), "open");
        } catch (...) {
            close(descriptor);
            throw;
        }
    }
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() { close(descriptor); }

    /// Throws when the file holds more than `largest` bytes.
    void RequireAtMost(std::uintmax_t largest) const {
        struct stat status {};
        Check(fstat(descriptor, &status), "read");
        if (static_cast<std::uintmax_t>(status.st_size) > largest) TooLarge(largest);
    }

    /// It may grow while it is read.
    std::string ReadAll(std::uintmax_t largest = std::numeric_limits<std::uintmax_t>::max()) const {
        std::string content;
        char block[16384];
        while (const auto count = Check(TEMP_FAILURE_RETRY(read(descriptor, block, sizeof block)), "read")) {
            if (content.size() + count > largest) TooLarge(largest);
            content.append(block, count);
        }
        return content;
    }

    void Write(std::string_view content) const {
        while (!content.empty()) {
            content.remove_prefix(
                Check(TEMP_FAILURE_RETRY(write(descriptor, content.data(), content.size())), "write"));
        }
    }

    void Sync() const { Check(fsync(descriptor), "write"); }

    /// Refuses a file that has another name too: writing to it would change a file that is not only this one.
    void RequireOnlyName() const {
        struct stat status {};
        Check(fstat(descriptor, &status), "write");
        if (status.st_nlink > 1) Refuse({2, NotAFileCategory()});
    }

private:
    std::size_t Check(long result, const std::string& action) const {
        if (result < 0)
            throw std::system_error(errno, std::generic_category(), "cannot " + action + " " + path.string());
        return static_cast<std::size_t>(result);
    }

    [[noreturn]] void Refuse(const std::error_code& error) const {
        throw std::system_error(error, "cannot open " + path.string());
    }

    [[noreturn]] void TooLarge(std::uintmax_t largest) const {
        throw std::system_error(std::make_error_code(std::errc::file_too_large),
                                fmt::format("{} holds more than {} bytes", path.string(), largest));
    }

    fs::path path;
    int descriptor;
};

}  // namespace

std::string ReadFile(const fs::path& path) {
    return OpenFile(path, O_RDONLY).ReadAll();
}

std::string ReadFile(const fs::path& path, std::uintmax_t largest) {
    const OpenFile file(path, O_RDONLY);
    file.RequireAtMost(largest);  // Before reading: a file that is too large is refused without filling the memory.
    return file.ReadAll(largest);
}

void AppendToFile(const fs::path& path, std::string_view content) {
    // Never through a link: the line would land in a file that is not this one.
    const OpenFile file(path, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW);
    file.RequireOnlyName();
    file.Write(content);
}

void ReplaceFile(const fs::path& path, std::string_view content) {
    const fs::path draft = path.string() + "." + std::to_string(getpid()) + std::string(draftExtension);
    try {
        const OpenFile file(draft, O_WRONLY | O_CREAT | O_TRUNC);
        file.Write(content);
        file.Sync();
        fs::rename(draft, path);
    } catch (...) {
        std::error_code ignored;
        fs::remove(draft, ignored);
        throw;
    }
    OpenFile(fs::absolute(path).parent_path(), O_RDONLY | O_DIRECTORY).Sync();
}

namespace {

/// A folder opened for listing, unless it is a link.
class OpenFolder {
public:
    explicit OpenFolder(const fs::path& path) : folder(nullptr) {
        const int descriptor = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (descriptor < 0) {
            if (errno == ENOENT || errno == ELOOP || errno == ENOTDIR) return;  // Absent, a link, or no folder.
            throw std::system_error(errno, std::generic_category(), "cannot list " + path.string());
        }
        folder = fdopendir(descriptor);
        if (!folder) {
            close(descriptor);
            throw std::system_error(errno, std::generic_category(), "cannot list " + path.string());
        }
    }
    OpenFolder(const OpenFolder&) = delete;
    ~OpenFolder() {
        if (folder) closedir(folder);
    }

    /// The regular files right in it that `wanted` accepts, sorted; no link among them.
    std::vector<std::string> Files(const NameTest& wanted) const {
        std::vector<std::string> files;
        if (!folder) return files;
        rewinddir(folder);
        while (const dirent* entry = readdir(folder)) {
            const std::string_view name = entry->d_name;
            if (name == "." || name == ".." || !wanted(name)) continue;
            if (IsRegularFile(name)) files.emplace_back(name);
        }
        std::sort(files.begin(), files.end());
        return files;
    }

    bool IsRegularFile(std::string_view name) const {
        struct stat status {};
        return fstatat(dirfd(folder), std::string(name).c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
               S_ISREG(status.st_mode);
    }

    /// Removes the file `name` in it, unless that is no longer a regular file.
    void Remove(std::string_view name) const {
        if (IsRegularFile(name)) unlinkat(dirfd(folder), std::string(name).c_str(), 0);
    }

private:
    DIR* folder;
};

}  // namespace

std::vector<std::string> FilesIn(const fs::path& folder, const NameTest& wanted) {
    return OpenFolder(folder).Files(wanted);
}

void RemoveAbandonedDrafts(const fs::path& folder, const NameTest& owned) {
    try {
        const OpenFolder drafts(folder);
        for (const std::string& file : drafts.Files([&](std::string_view name) {
                 const Draft draft = DraftOf(name);
                 return draft.writer != 0 && owned(draft.name) &&
                        (draft.writer == getpid() || !IsRunning(draft.writer));
             })) {
            drafts.Remove(file);  // One that stays is tried again at the next start.
        }
    } catch (const std::system_error&) {  // So is a folder that cannot be listed.
    }
}

std::vector<fs::path> ListFiles(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

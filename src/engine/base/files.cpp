#include "engine/base/files.h"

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

/// The process that wrote a draft "NAME.PID.tmp", or 0 when the name is not a draft's.
pid_t WriterOf(const fs::path& draft) {
    const std::string number = draft.stem().extension().string();
    pid_t pid = 0;
    if (number.size() < 2) return 0;
    const auto [end, error] = std::from_chars(number.data() + 1, number.data() + number.size(), pid);
    return error == std::errc() && end == number.data() + number.size() && pid > 0 ? pid : 0;
}

bool IsRunning(pid_t pid) {
    return kill(pid, 0) == 0 || errno == EPERM;
}

/// The one error of a FIFO, a device or a socket where a file should be.
const std::error_category& NotAFileCategory() {
    static const class final : public std::error_category {
    public:
        const char* name() const noexcept override { return "files"; }
        std::string message(int /*code*/) const override { return "it is not a regular file"; }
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

void RemoveAbandonedDrafts(const fs::path& folder) {
    for (const fs::path& draft : ListFiles(folder, draftExtension)) {
        const pid_t writer = WriterOf(draft);
        if (writer != 0 && (writer == getpid() || !IsRunning(writer))) {
            std::error_code ignored;  // One that stays is tried again at the next start.
            fs::remove(draft, ignored);
        }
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

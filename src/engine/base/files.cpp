#include "engine/base/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace fs = std::filesystem;

namespace {

class OpenFile {
public:
    OpenFile(fs::path file, int flags)
        : path(std::move(file)), descriptor(open(path.c_str(), flags | O_CLOEXEC, 0644)) {
        Check(descriptor, "open");
    }
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() { close(descriptor); }

    std::string ReadAll() const {
        std::string content;
        char block[16384];
        while (const auto count = Check(TEMP_FAILURE_RETRY(read(descriptor, block, sizeof block)), "read")) {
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

    fs::path path;
    int descriptor;
};

}  // namespace

std::string ReadFile(const fs::path& path) {
    return OpenFile(path, O_RDONLY).ReadAll();
}

void ReplaceFile(const fs::path& path, std::string_view content) {
    const fs::path draft = path.string() + "." + std::to_string(getpid()) + ".tmp";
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

std::vector<fs::path> ListFiles(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

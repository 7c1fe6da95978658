#include "platform/local/journal.h"

#include <nlohmann/json.hpp>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "platform/local/file_worker.h"

namespace fs = std::filesystem;

bool Journal::Append(const Json& entry, const std::string& time) const {
    if (!FileWorker::StillWanted()) return false;  // Its folder answered too late, and the entry has been dropped.
    Json line = {{"time", time}};
    line.update(entry);
    try {
        fs::create_directories(file.parent_path());
        // Only a file of the game's own is moved aside, and only over another: never a link, nor anything else that
        // stands in the place of the older half. A full file that cannot be moved takes no more lines.
        if (fs::symlink_status(file).type() == fs::file_type::regular && fs::file_size(file) >= fullSize) {
            const fs::path older = file.string() + ".1";
            const fs::file_type olderKind = fs::symlink_status(older).type();
            if (olderKind != fs::file_type::not_found && olderKind != fs::file_type::regular) {
                Log::Warning("{} is full, and {} is not the game's, so the line is dropped", file.string(),
                             older.string());
                return false;
            }
            fs::rename(file, older);
        }
        AppendToFile(file, line.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n");
    } catch (const std::exception& error) {
        Log::Warning("{} could not be written: {}", file.string(), error.what());
        return false;
    }
    return true;
}

#include "platform/local/journal.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "platform/local/file_worker.h"

namespace fs = std::filesystem;

bool Journal::Append(const Json& entry, const std::string& time) const {
    if (!FileWorker::StillWanted()) return false;  // Its folder answered too late, and the entry has been dropped.
    Json line = {{"time", time}};
    line.update(entry);
    try {
        fs::create_directories(file.parent_path());
        if (fs::exists(file) && fs::file_size(file) >= fullSize) fs::rename(file, file.string() + ".1");
        std::ofstream stream(file, std::ios::app);
        stream.exceptions(std::ios::failbit | std::ios::badbit);
        stream << line.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    } catch (const std::exception& error) {
        Log::Warning("{} could not be written: {}", file.string(), error.what());
        return false;
    }
    return true;
}

/*
 * Hands each line to a spdlog logger on standard error, which the first call sets up.
 */
#include "engine/base/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace {

spdlog::logger& Logger() {
    // A static local is initialised once, even when several threads log first together.
    [[maybe_unused]] static const bool configured = [] {
        spdlog::set_default_logger(spdlog::stderr_color_mt("tencities"));
        spdlog::set_pattern("%H:%M:%S.%e %^%L%$ %v");
        return true;
    }();
    return *spdlog::default_logger_raw();
}

}  // namespace

void Log::Write(Level level, std::string_view line) {
    // Indexed by Level, so the order must match that enum.
    constexpr spdlog::level::level_enum levels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    Logger().log(levels[static_cast<int>(level)], spdlog::string_view_t(line.data(), line.size()));
}

/*
 * Keeps entries in memory, passes errors on to the engine's log and notifies listeners.
 */
#include "author/ecs_logger.h"

#include "engine/base/log.h"

void EcsLogger::Log(const std::string& log, LogType type) {
    logs.push_back({log, type});
    if (type == LogType::Error) ::Log::Write(::Log::Level::Error, log);
    OnLogChanged(log);
}

void EcsLogger::Clear() {
    logs.clear();
    OnLogClear();
}

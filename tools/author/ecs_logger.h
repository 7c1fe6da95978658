#pragma once

#include <string>
#include <vector>

#include "engine/scene/signal.h"

enum class LogType { Error, Assert, Warning, Message, Exception };

struct LogCell {
    std::string Log;
    LogType Type = LogType::Error;
};

/// The findings of the authoring tools, kept for whatever shows them. One thread only.
class EcsLogger {
public:
    /// An error goes to the developer log as well.
    static void Log(const std::string& log, LogType type);
    static void Clear();
    static const std::vector<LogCell>& Logs() { return logs; }

    static inline Signal<const std::string&> OnLogChanged;
    static inline Signal<> OnLogClear;

private:
    static inline std::vector<LogCell> logs;
};

#pragma once

#include <string_view>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/services/game_statistics.h"

/// Reports a fault in data or in a save that the game can play on from: to the log and the statistics service.
inline void ReportDataFault(const Engine& engine, std::string_view message) {
    Log::Error("{}", message);
    engine.services.Get<IGameStatistics>().ErrorEvent(message);
}

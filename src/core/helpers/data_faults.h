#pragma once

#include <string_view>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/services/game_statistics.h"

/// Reports a fault in data or in a save that the game can play on from: to the log and, where the platform has one, to
/// the statistics service.
inline void ReportDataFault(const Engine& engine, std::string_view message) {
    Log::Error("{}", message);
    if (auto* statistics = engine.services.Find<IGameStatistics>()) statistics->ErrorEvent(message);
}

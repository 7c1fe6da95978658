#pragma once

#include <string_view>

#include "core/handover/local_save.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/services/game_statistics.h"

/// Reports a fault in data or in a save that the game can play on from: to the log and the statistics service.
inline void ReportDataFault(const Engine& engine, std::string_view message) {
    Log::Error("{}", message);
    engine.services.Get<IGameStatistics>().ErrorEvent(message);
}

/// Reports a part of the save that a load step leaves out or changes. The next save will not hold it, so the save's
/// text is kept aside first, once however many parts are left out. Every load step of every feature that drops,
/// skips or replaces saved data goes through here.
inline void ReportLeftOut(Engine& engine, std::string_view message) {
    LocalSave::Of(engine).KeepCopyOfWhatIsLeftOut(message);
    engine.services.Get<IGameStatistics>().ErrorEvent(message);
}

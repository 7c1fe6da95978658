/*
 * Carries out the fixtures' shared work: script lines go to the driver and come back as text,
 * queries go to the region world, and changed data goes into a private copy.
 */
#include "support/test_support.h"

#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <fstream>

#include "drive/query.h"
#include "engine/base/log.h"
#include "entities/components.h"

namespace fs = std::filesystem;

CapturedLog::CapturedLog() {
    Log::Info("Capturing the log");  // Sets the logger up, if this is its first use.
    // The sink writes straight into `lines`, so it must be off the logger before this object is
    // gone.
    spdlog::default_logger()->sinks().push_back(std::make_shared<spdlog::sinks::ostream_sink_mt>(lines));
}

CapturedLog::~CapturedLog() {
    // Takes off the last sink, whichever that is, so nested captures must end in reverse order.
    spdlog::default_logger()->sinks().pop_back();
}

std::string GameTest::Script(const std::string& lines) {
    std::istringstream script(lines);
    std::ostringstream output;
    driver.RunScript(script, output);
    return std::string(Trim(output.str()));
}

EntityHandle GameTest::Find(std::string_view query) {
    const std::vector<EntityHandle> entities = FindEntities(driver.Region(), query, GetEngine().assets);
    Require(entities.size() == 1, "{} entities match {}", entities.size(), query);
    return entities[0];
}

void GameTest::WriteData(const std::string& file, const std::string& text) {
    // Only the first write makes the copy and points the driver at it. Later writes land in the
    // same folder, and the original data stays untouched.
    if (!dataCopy) {
        dataCopy = std::make_unique<TemporaryFolder>();
        fs::copy(driver.options.data, dataCopy->Path(), fs::copy_options::recursive);
        driver.options.data = dataCopy->Path();
    }
    const fs::path path = dataCopy->Path() / file;
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

EntityHandle GameTest::NewUnsavedEntity() {
    const EntityHandle entity = driver.Region().CreateEntity();
    entity.Set<UnSavableEntityComponent>();
    return entity;
}

void EngineTest::Frames(int count, float seconds) {
    for (int frame = 0; frame < count; ++frame) engine.Frame(seconds);
}

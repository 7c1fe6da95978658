#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "drive/driver.h"

/// Expects `statement` to throw, with `text` somewhere in the message.
#define EXPECT_FAILS_WITH(statement, text) \
    EXPECT_THAT([&] { statement; }, testing::ThrowsMessage<std::exception>(testing::HasSubstr(text)))

/// Collects the log for as long as it lives.
class CapturedLog {
public:
    CapturedLog();
    ~CapturedLog();

    std::string Text() const { return lines.str(); }

private:
    std::ostringstream lines;
};

/// The real game on a fresh home. Nothing runs until `driver.Start()` or a `start` line.
class GameTest : public testing::Test {
protected:
    /// Runs driver lines, and returns what they print without the last line break.
    std::string Script(const std::string& lines);

    /// The one entity of the region world that matches a driver query. Throws when there are none or several.
    EntityHandle Find(std::string_view query);

    /// A new entity of the region world that is never saved.
    template <class... Components>
    EntityHandle Spawn(Components... components) {
        const EntityHandle entity = NewUnsavedEntity();
        (entity.Set(components), ...);
        return entity;
    }

    /// Adds or replaces a file in this test's own copy of the data, for the next start.
    void WriteData(const std::string& file, const std::string& text);

    Engine& GetEngine() { return driver.GetGame().engine; }

private:
    EntityHandle NewUnsavedEntity();

    std::unique_ptr<TemporaryFolder> dataCopy;

protected:
    Driver driver;
};

/// An engine with an empty, active scene and no game.
class EngineTest : public testing::Test {
protected:
    EngineTest() { engine.scene.Activate(); }

    void Frames(int count, float seconds = 0.1f);

private:
    Driver platformOwner;

protected:
    Engine engine{platformOwner.Platform().services};
};

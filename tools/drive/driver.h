#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/game.h"
#include "drive/arguments.h"
#include "drive/presenter.h"
#include "platform/local/local_platform.h"

/// A new folder that is removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

struct DriverOptions {
    /// Without a home, a fresh temporary one.
    PlatformOptions platform;
    /// When empty, the game's own.
    std::filesystem::path data;
    DateTime clock = *DateTime::Parse("2031-03-04T10:00:00");
    /// Otherwise each launch skips the tutorial, as a player would who knows the game.
    bool tutorial = false;
    /// Whether a browser takes the links that the game opens. The driver never starts one; it only notes the links.
    bool browser = true;
};

/// Plays the real game from script lines, on a simulated clock. One seed and one script give one run.
class Driver {
public:
    /// Carries out a line and returns what it prints, each line ended by a line break. Throws when it fails.
    using Command = std::function<std::string(Driver& driver, Arguments& arguments)>;

    static constexpr double defaultStep = 1.0 / 60;

    explicit Driver(DriverOptions options = {});
    ~Driver();

    /// Blank lines and lines that start with # do nothing.
    std::string Execute(std::string_view line);
    /// Stops at the first failing line, and throws with its number and the reason.
    void RunScript(std::istream& script, std::ostream& output);

    /// Makes the game without running a frame.
    void Launch();
    /// Launches, and runs until the loading screen is gone.
    void Start();
    /// Runs one frame, and waits for the background work that it began.
    void Frame(double seconds = defaultStep);
    /// `beforeFrame` is called ahead of each frame.
    void Run(double seconds, double step = defaultStep, const std::function<void()>& beforeFrame = {});
    void Away(double seconds);
    void Quit();
    void Kill();

    bool IsRunning() const { return game != nullptr; }
    /// These throw while the game is closed, and the last two while it has no region world or no camera yet.
    Game& GetGame() const;
    EntityWorld& Region() const;
    Camera& GetCamera() const;
    /// The running game's platform. While the game is closed, one that lasts until the next launch.
    LocalPlatform& Platform();

    DriverOptions options;
    SimulatedClock clock;
    std::map<std::string, Command, std::less<>> commands;
    /// Called at each launch before the game is made; the place to replace a service.
    std::function<void(LocalPlatform&)> onLaunch;
    /// When set, before the first launch, the game is shown in it and all input goes through it.
    std::unique_ptr<Presenter> window;
    /// What the game threw from its last frame that failed: a fault of the game, not a line that was refused.
    std::optional<std::string> gameFault;

private:
    std::optional<TemporaryFolder> temporaryHome;
    std::uint64_t launches = 0;
    std::unique_ptr<LocalPlatform> platform;
    std::unique_ptr<Game> game;
    bool skipTutorial = false;
};

// The lines that a driver knows, by topic.
void AddLifeCommands(Driver& driver);
void AddPlayerCommands(Driver& driver);
void AddWorldCommands(Driver& driver);
void AddPlayCommand(Driver& driver);
void AddMonkeyCommand(Driver& driver);
void AddMutateCommand(Driver& driver);
void AddFollowCommand(Driver& driver);
void AddShapeCommand(Driver& driver);

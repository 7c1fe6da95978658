/*
 * Carries out script lines against one game at a time, on a simulated clock. Execute finds the
 * command by the line's first word, and the command calls back into Launch, Frame, Run, Away and
 * the rest. Time passes for a running game in Frame and in Away, which move the clock themselves.
 * The game is built on the platform's services, so Launch makes the platform first and Kill drops
 * it last.
 */
#include "drive/driver.h"

#include <cmath>
#include <cstdlib>
#include <istream>
#include <ostream>

#include "engine/base/background_runner.h"
#include "engine/text/refusal.h"
#include "progression/tutorial/components.h"

TemporaryFolder::TemporaryFolder() {
    // mkdtemp writes the name it chose over the six X's in place, so it needs a string that may be
    // changed, and `path` is taken from that string afterwards.
    std::string pattern = std::filesystem::temp_directory_path() / "tencities-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + pattern);
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // A destructor must not throw, so a folder that cannot be removed is left behind without a
    // word.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

// `clock` is set from `options` and not from `given`, which has been moved from by then. This
// relies on `options` being declared ahead of `clock`.
Driver::Driver(DriverOptions given) : options(std::move(given)), clock(options.clock) {
    if (options.platform.home.empty()) options.platform.home = temporaryHome.emplace().Path();
    if (options.data.empty()) options.data = FindDataFolder();
    AddLifeCommands(*this);
    AddPlayerCommands(*this);
    AddWorldCommands(*this);
    AddPlayCommand(*this);
    AddMonkeyCommand(*this);
    AddMutateCommand(*this);
    AddFollowCommand(*this);
    AddShapeCommand(*this);
}

Driver::~Driver() {
    // Kill throws when no game runs, and an exception that leaves a destructor ends the program.
    if (game) Kill();
}

std::string Driver::Execute(std::string_view line) {
    Arguments arguments(line);
    if (arguments.AtEnd() || Trim(line).starts_with('#')) return {};
    const std::string_view name = arguments.Word("the command");
    const auto command = commands.find(name);
    Require(command != commands.end(), "unknown command \"{}\"", name);
    std::string output = command->second(*this, arguments);
    // Only the command knows how many words it takes, so what is left over is checked after it has
    // run. Its effects stay even when this throws.
    arguments.RequireEnd();
    // The game is looked for again because the command may just have closed it.
    if (window && game) window->Refresh();
    return output;
}

void Driver::RunScript(std::istream& script, std::ostream& output) {
    int number = 1;
    for (std::string line; std::getline(script, line); ++number) {
        try {
            output << Execute(line) << std::flush;
        } catch (const std::exception& error) {
            // A refusal in the words that the player would read; the driver's own faults as they are.
            std::optional<Phrases> phrases;
            if (dynamic_cast<const Refusal*>(&error)) phrases = ReadPhrases(options.data, options.platform.language);
            throw std::runtime_error(fmt::format("line {}: {}: {}", number, Trim(line), Explain(error, phrases)));
        }
    }
}

void Driver::Launch() {
    Require(!game, "the game is already running");
    // A line such as `store` may have made a platform while the game was closed. The launch starts
    // from a new one, made with the options as they are now.
    platform.reset();
    // A restart must not repeat the draws of the run before it.
    Platform().random = Random(options.platform.seed + (launches++ << 32));
    if (!options.browser) platform->links.browser = [](const std::string&) { return false; };
    if (onLaunch) onLaunch(*platform);
    game = std::make_unique<Game>(platform->services, options.data);
    if (window) window->SetEngine(&game->engine);
    // Only noted here, as the tutorial's entities need a region world. Frame does the skipping.
    skipTutorial = !options.tutorial;
}

void Driver::Start() {
    constexpr int patienceSeconds = 120;
    Launch();
    // Counts game time, not real time: 120 s at 1/60 s is about 7200 frames.
    for (double waited = 0; game->IsLoading(); waited += defaultStep) {
        Require(waited < patienceSeconds, "the game is still loading after {} s", patienceSeconds);
        Frame();
    }
}

void Driver::Frame(double seconds) {
    Engine& engine = GetGame().engine;
    // Before the region's first pass, so that no step starts.
    if (EntityWorld* region = skipTutorial ? game->Region().World() : nullptr) {
        EntityFilter<With<TutorialComponent>> tutorials(*region);
        for (const EntityHandle tutorial : tutorials) tutorial.Set<TutorialSkipEvent>();
        // Stays set while there is no tutorial entity, so the next frame looks again. The first
        // frame that finds one is the last to look.
        skipTutorial = tutorials.Empty();
    }
    // The clock moves first, so the engine's frame already sees the time at which it ends.
    clock.Advance({std::llround(seconds * TimeSpan::ticksPerSecond)});
    try {
        engine.Frame(static_cast<float>(seconds));
    } catch (const std::exception& error) {
        gameFault = error.what();
        throw;
    }
    // Work on other threads ends within the frame that began it. Otherwise the frame in which its
    // result shows would depend on the machine's speed, and two runs of one script could differ.
    engine.services.Get<BackgroundRunner>().WaitUntilIdle();
    Platform().Settle();
    if (window) window->Advance(seconds);
}

void Driver::Run(double seconds, double step, const std::function<void()>& beforeFrame) {
    RequirePlayable({seconds, step});
    // Part of a step counts as a whole one: 0.11 s at 1/60 s is 6.6, so 7 frames. The small term
    // keeps a rounding error from adding a frame, as 6.0000000001 would otherwise give 7. For 0 s
    // no frame runs and `beforeFrame` is not called.
    for (double frames = std::ceil(seconds / step - 1e-6); frames > 0; --frames) {
        if (beforeFrame) beforeFrame();
        Frame(step);
    }
}

void Driver::Away(double seconds) {
    // The clock jumps between the two pauses without a frame, however long the time away.
    GetGame().engine.Pause(true);
    clock.Advance(TimeSpan::FromSeconds(seconds));
    GetGame().engine.Pause(false);
    Platform().Settle();
    // The skins' flourishes ran on while the game was away.
    if (window) window->Advance(seconds);
}

void Driver::Quit() {
    GetGame().engine.Quit();
    Kill();
}

void Driver::Kill() {
    // Called only for its throw when no game runs. Then the window lets go of the engine before
    // the game that owns it is destroyed.
    GetGame();
    if (window) window->SetEngine(nullptr);
    game.reset();
    platform.reset();
}

Game& Driver::GetGame() const {
    Require(game != nullptr, "the game is not running");
    return *game;
}

EntityWorld& Driver::Region() const {
    EntityWorld* world = GetGame().Region().World();
    Require(world != nullptr, "the region world does not exist yet: \"run\" until the game has loaded, or \"start\"");
    return *world;
}

Camera& Driver::GetCamera() const {
    Camera* camera = GetGame().engine.camera;
    Require(camera != nullptr, "there is no camera yet: \"run\" until the game has loaded, or \"start\"");
    return *camera;
}

LocalPlatform& Driver::Platform() {
    if (!platform) platform = std::make_unique<LocalPlatform>(options.platform, clock);
    return *platform;
}

/*
 * Drives one game from loading to quitting. `Frame` hands each slice of real time either to the
 * overlay or to `RunScene`, and both pause and scene code see time through the shared `time`,
 * which is written only by `SetDeltaTime` and the frame counter. `Registration` sets the pointer
 * that `Current` and `Explain` read.
 */
#include "engine/engine.h"

#include <algorithm>

#include "engine/base/background_runner.h"
#include "engine/services/answer_queue.h"
#include "engine/services/device.h"
#include "engine/text/refusal.h"

namespace {

Engine* current = nullptr;

}  // namespace

Engine::Registration::Registration(Engine& engine) {
    Require(current == nullptr, "A process runs one game at a time");
    current = &engine;
}

Engine::Registration::~Registration() {
    current = nullptr;
}

Engine::Engine(const Services& platform)
    : services(&platform), answers(platform.Get<AnswerQueue>()), background(std::make_unique<BackgroundRunner>()) {
    services.Provide(this);
    services.Provide(&time);
    services.Provide(&keys);
    services.Provide(&gestures);
    services.Provide<const Assets>(&assets);
    services.Provide(background.get());
    phrases.SetLanguage(platform.Get<const Device>().language);
}

Engine::~Engine() {
    // The queue belongs to the platform and outlives this game, so it is emptied here, before the
    // members are destroyed.
    answers.Clear();
}

Engine& Engine::Current() {
    Require(current != nullptr, "No game is running");
    return *current;
}

std::string Engine::Explain(const std::exception& error) {
    const auto* refusal = dynamic_cast<const Refusal*>(&error);
    if (refusal && current) {
        // A refusal without a text in the game's phrases falls through to `what()`, as every error
        // does while no game runs.
        if (std::optional<std::string> text = refusal->Text(current->phrases)) return *std::move(text);
    }
    return error.what();
}

void Engine::Load(const std::filesystem::path& dataFolder, const DataTypes& types) {
    if (!std::filesystem::is_directory(dataFolder)) throw DataError(dataFolder.string(), "", "no such folder");
    // The texts come first because loading the assets takes them, and the scene comes last.
    phrases.LoadFolder(dataFolder);
    assets.Load(dataFolder, types, phrases);
    loader.LoadScene(types);
}

void Engine::Frame(float seconds) {
    if (restartRequested) return;
    // A negative time counts as zero, and a long stall as the longest frame allowed.
    seconds = std::clamp(seconds, 0.0f, FrameTime::maximumDeltaTime);
    RefreshPause();
    keys.BeginFrame();
    // A copy, since an overlay ends itself.
    if (const auto play = overlay) {
        play(seconds);
    } else {
        RunScene(seconds);
    }
    keys.EndFrame();
}

void Engine::RunScene(float seconds) {
    SetDeltaTime(seconds);
    ++time.frameCount;
    answers.Deliver();

    scene.Start();
    // What is left over stays owed to the next frame. If a step were 0.02 s, a frame of 0.05 s
    // would run two steps and carry 0.01 s.
    for (fixedTimeOwed += time.deltaTime; fixedTimeOwed >= FrameTime::fixedDeltaTime;) {
        fixedTimeOwed -= FrameTime::fixedDeltaTime;
        scene.FixedUpdate();
    }
    scene.Update();
    scene.ResumeRoutines();
    tweens.Update(time);
    scene.LateUpdate();

    scene.FreeDestroyed();
}

void Engine::Pause(bool background) {
    if (restartRequested) return;
    inBackground = background;
    RefreshPause();
}

void Engine::RefreshPause() {
    if (paused == (inBackground || overlay)) return;
    paused = !paused;
    // Zero deltas keep the pause handlers from reading those of the last frame, and add nothing to
    // the totals.
    SetDeltaTime(0);
    scene.NotifyPause(paused);
}

void Engine::Quit() {
    if (restartRequested) return;
    SetDeltaTime(0);
    scene.NotifyQuit();
}

void Engine::SetDeltaTime(float seconds) {
    // The upper bound keeps a runaway scale from turning one frame into endless fixed steps.
    constexpr float fastestScale = 100;
    time.unscaledDeltaTime = seconds;
    time.deltaTime = seconds * std::clamp(time.timeScale, 0.0f, fastestScale);
    time.unscaledTime += time.unscaledDeltaTime;
    time.time += time.deltaTime;
}

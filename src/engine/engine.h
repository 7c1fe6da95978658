#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/services.h"
#include "engine/data/assets.h"
#include "engine/data/scene_loader.h"
#include "engine/input/gestures.h"
#include "engine/input/keys.h"
#include "engine/scene/scene.h"
#include "engine/text/phrases.h"
#include "engine/time/frame_time.h"
#include "engine/tween/tween.h"

class AnswerQueue;
class BackgroundRunner;
class Camera;

/// The state of one running game: its data, scene, time and input. Whoever owns it feeds it frames and notices.
/// A process runs one at a time.
class Engine {
    /// First member, so that it is the last to go: behaviours may use `Current` while they are destroyed.
    struct Registration {
        explicit Registration(Engine& engine);
        ~Registration();
    } registration{*this};

    std::vector<std::pair<TypeKey, std::shared_ptr<void>>> perGameObjects;

public:
    /// `platform` must provide `IClock`, `Random`, `const Device` and `AnswerQueue`, and must outlive the engine.
    explicit Engine(const Services& platform);
    ~Engine();

    /// For code that has no other road to the engine, such as singletons. Systems use `Injected`.
    static Engine& Current();

    /// What `error` says, in the words of the game that is running where it is a `Refusal`, else as `what()`. For the
    /// log: a refusal's key means nothing to whoever reads it.
    static std::string Explain(const std::exception& error);

    /// Reads the texts, the assets and the scene. Nothing runs until the scene is activated. Throws `DataError`.
    void Load(const std::filesystem::path& dataFolder, const DataTypes& types);

    /// Runs one frame that stands for that much real time.
    void Frame(float seconds);
    /// The application goes to the background or returns. Call it between frames.
    void Pause(bool background);
    /// Something of the platform's, such as an advert, lies over the game. From the next frame on the application is
    /// paused, and each frame only calls `play` with its seconds. Null ends that.
    void SetOverlay(std::function<void(float)> play) { overlay = std::move(play); }
    /// In the background or under an overlay. The scene hears of one pause and one resume, however the two overlap.
    bool IsPaused() const { return paused; }
    void Quit();
    /// The game asks its owner to call `Quit` and end it.
    void RequestQuit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }
    /// The game asks its owner to end it and start a new one. From now on frames, pauses and the quit do nothing, so
    /// nothing more is saved.
    void RequestRestart() { restartRequested = true; }
    bool RestartRequested() const { return restartRequested; }

    /// The one `T` of this game, made on first use.
    template <class T>
    T& PerGame() {
        for (const auto& [key, object] : perGameObjects) {
            if (key == typeKey<T>) return *static_cast<T*>(object.get());
        }
        auto object = std::make_shared<T>();
        perGameObjects.emplace_back(typeKey<T>, object);
        return *object;
    }

    /// The platform's services, this engine, and its `FrameTime`, `Keys`, `Gestures`, `const Assets` and
    /// `BackgroundRunner`.
    Services services;
    FrameTime time;
    Keys keys;
    Gestures gestures{*this};
    /// The size of the window in design pixels. Screen points count from its top left.
    Vector2 screenSize{540, 960};
    /// The running camera, or null.
    Camera* camera = nullptr;
    Phrases phrases;
    Tweens tweens;
    Assets assets;
    SceneLoader loader{*this};
    Scene scene{*this, time};

private:
    void RefreshPause();
    void RunScene(float seconds);
    void SetDeltaTime(float seconds);

    AnswerQueue& answers;
    /// After the scene, so that it is joined before any system ends.
    std::unique_ptr<BackgroundRunner> background;
    std::function<void(float)> overlay;
    float fixedTimeOwed = 0;
    bool inBackground = false;
    bool paused = false;
    bool quitRequested = false;
    bool restartRequested = false;
};

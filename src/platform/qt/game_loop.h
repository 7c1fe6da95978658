#pragma once

#include <QAnimationDriver>
#include <QSocketNotifier>
#include <QTimer>
#include <exception>

#include "platform/qt/game_window.h"

/// Runs a game in a window in real time, and tells it when it is paused, resumed and quit.
class GameLoop final : public QObject {
public:
    GameLoop(Engine& engine, GameWindow& window);
    ~GameLoop() override;

    /// Returns when the window is closed, the game asks to quit, or SIGTERM or SIGINT arrives, with the game saved.
    /// When the game throws, that ends it without a further save and is thrown on. True when the game has asked for a
    /// restart instead, which ends it without the quit.
    bool Run();

private:
    void Tick();
    void ScheduleTick();
    void SetPaused(bool value);
    void Guard(const std::function<void()>& action);

    Engine& engine;
    GameWindow& window;
    QTimer timer;
    /// Never ticks. While it is installed, the skins' endless animations do not wake the process.
    QAnimationDriver standstill;
    QSocketNotifier signalWatcher{QSocketNotifier::Read};
    double lastTick = 0;
    bool paused = false;
    std::exception_ptr failure;
};

#include "platform/qt/game_loop.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <csignal>
#include <ctime>

#include "engine/engine.h"

namespace {

/// A gap between frames longer than this means that the machine slept or the window could not be drawn.
constexpr double longestGapSeconds = 5;

/// Seconds on a clock that cannot be set and that goes on while the machine sleeps.
double Now() {
    timespec time{};
    clock_gettime(CLOCK_BOOTTIME, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

/// Becomes readable when the process is asked to end.
int WatchQuitSignals() {
    static const int descriptor = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    for (const int number : {SIGTERM, SIGINT, SIGHUP}) std::signal(number, [](int) { eventfd_write(descriptor, 1); });
    return descriptor;
}

}  // namespace

GameLoop::GameLoop(Engine& engine, GameWindow& window) : engine(engine), window(window) {
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    connect(&timer, &QTimer::timeout, this, [this] { Guard([this] { Tick(); }); });
    connect(&window, &QQuickWindow::frameSwapped, this, &GameLoop::ScheduleTick);
    connect(&window, &QWindow::visibilityChanged, this, [this](QWindow::Visibility visibility) {
        if (visibility != QWindow::Hidden) Guard([=, this] { SetPaused(visibility == QWindow::Minimized); });
    });
    signalWatcher.setSocket(WatchQuitSignals());
    signalWatcher.setEnabled(true);
    connect(&signalWatcher, &QSocketNotifier::activated, this, [] { QCoreApplication::exit(); });
    window.SetEngine(&engine);
}

GameLoop::~GameLoop() {
    window.SetEngine(nullptr);
}

bool GameLoop::Run() {
    lastTick = Now();
    Tick();
    window.show();
    QGuiApplication::exec();
    if (failure) std::rethrow_exception(failure);
    if (engine.RestartRequested()) return true;
    engine.Quit();
    return false;
}

void GameLoop::Tick() {
    const double now = Now();
    double seconds = now - std::exchange(lastTick, now);
    if (seconds > longestGapSeconds) {
        engine.Pause(true);
        engine.Pause(false);
        seconds = 0;
    }
    engine.Frame(static_cast<float>(seconds));
    window.Sync();
    if (engine.QuitRequested() || engine.RestartRequested()) QCoreApplication::exit();
    // The next swap brings this forward. A window that is covered gets none, and its game goes on at a slow pace.
    timer.start(static_cast<int>(1000 * FrameTime::maximumDeltaTime * 0.75f));
}

void GameLoop::ScheduleTick() {
    if (paused || failure) return;
    const double rate = std::min<double>(engine.time.targetFrameRate, window.screen()->refreshRate());
    const double wait = lastTick + 1 / std::max(rate, 30.0) - Now();
    timer.start(static_cast<int>(std::max(0.0, std::floor(1000 * wait))));
}

void GameLoop::SetPaused(bool value) {
    if (std::exchange(paused, value) == value) return;
    engine.Pause(paused);
    lastTick = Now();
    if (paused) {
        timer.stop();
        standstill.install();
    } else {
        standstill.uninstall();
        timer.start(0);
    }
}

void GameLoop::Guard(const std::function<void()>& action) {
    if (failure) return;
    try {
        action();
    } catch (...) {
        failure = std::current_exception();
        QCoreApplication::exit();
    }
}

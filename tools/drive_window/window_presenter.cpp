#include <QAbstractAnimation>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <algorithm>
#include <cmath>

#include "drive/presenter.h"
#include "drive_window/animation_watch.h"
#include "platform/qt/game_window.h"
#include "platform/qt/sound_output.h"

namespace {

/// Runs the skins' animations on the game's time. The driver's frames take far less wall time than they stand for, so
/// on the wall clock a coin that flies for under a second would hang over the picture for minutes of play.
class GameTimeAnimations final : public QAnimationDriver {
public:
    GameTimeAnimations() { install(); }
    ~GameTimeAnimations() override { uninstall(); }

    /// Seconds of game time since the window opened.
    std::function<double()> Clock() const {
        return [this] { return now; };
    }

    void Advance(double seconds) {
        // Animations that started since the last frame ask for this driver to start through a queued call.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        now += std::max(0.0, seconds);
        if (isRunning()) advance();
    }

    qint64 elapsed() const override { return std::llround((now - startedAt) * 1000); }

protected:
    void start() override {
        startedAt = now;
        QAnimationDriver::start();
    }

private:
    double now = 0;
    double startedAt = 0;
};

class WindowPresenter final : public Presenter {
public:
    WindowPresenter(int width, int height) {
        window.resize(width, height);
        window.show();
        const QDeadlineTimer patience(30'000);
        while (!window.isExposed()) {
            Require(!patience.hasExpired(), "the window did not open");
            Wait(5);
        }
        // The driver's frames take no real time, so the window is drawn only when a picture is asked for.
        window.installEventFilter(&repaintBlocker);
    }

    void SetEngine(Engine* engine) override { window.SetEngine(engine); }

    void Refresh() override {
        // Twice, because what the first round makes visible is measured in the second.
        for (int round = 0; round < 2; ++round) {
            window.Sync();
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            Polish(window.Stage());
        }
        std::string problems;
        for (const std::string& problem : window.Skins().Problems()) problems += "\n  " + problem;
        animationWatch.Check(window.Stage(), problems);
        Require(problems.empty(), "the interface has faults:{}", problems);
    }

    /// As the real program's frame does: the skins follow the game, and lay themselves out before the next frame.
    void Advance(double seconds) override {
        animations.Advance(seconds);
        window.Sync();
        Polish(window.Stage());
    }

    Vector2 Locate(const Button& button) override {
        Refresh();
        const ControlItem* item = window.Skins().FindPressable(button.object);
        Require(item != nullptr, "it is not on the screen");
        ScrollIntoView(*item);
        Require(IsDrawn(*item), "it is not drawn");
        const QPointF middle = item->mapToItem(&window.Stage(), item->boundingRect().center());
        Require(window.Stage().contains(middle), "it is not on the screen");
        return {middle.x(), middle.y()};
    }

    void Pointer(PointerAction action, Vector2 point) override {
        constexpr QEvent::Type types[] = {QEvent::MouseButtonPress, QEvent::MouseMove, QEvent::MouseButtonRelease};
        const QPointF position = window.Stage().mapToScene({point.x, point.y});
        QMouseEvent event(types[static_cast<int>(action)], position, position, window.mapToGlobal(position),
                          action == PointerAction::Move ? Qt::NoButton : Qt::LeftButton,
                          action == PointerAction::Up ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &event);
    }

    void Wheel(Vector2 point, float steps) override {
        const QPointF position = window.Stage().mapToScene({point.x, point.y});
        const QPoint angle(0, qRound(steps * int{QWheelEvent::DefaultDeltasPerStep}));
        QWheelEvent event(position, window.mapToGlobal(position), {}, angle, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&window, &event);
    }

    void PressBack() override {
        QKeyEvent event(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &event);
    }

    std::vector<TouchTarget> Targets() override {
        Refresh();
        std::vector<TouchTarget> targets;
        for (const auto& [object, area, inPart] : window.Skins().Targets()) {
            // By their edges, so that neighbours that meet do not overlap by rounding.
            constexpr qreal noise = 0.01;
            const int left = qRound(area.left() + noise), top = qRound(area.top() + noise);
            targets.push_back(
                {object, left, top, qRound(area.right() - noise) - left, qRound(area.bottom() - noise) - top, inPart});
        }
        return targets;
    }

    std::vector<std::string> Layering() override {
        Refresh();
        return window.Skins().Layering();
    }

    void Shot(const std::filesystem::path& file) override {
        // The skins' flourishes run on the game's time, so the picture is the one a player sees at this moment.
        Refresh();
        // Reading the window's own buffer would lose the multisampling, so the picture is taken off the screen.
        QImage picture = window.grabWindow();
        QExposeEvent expose(QRect({}, window.size()));
        QCoreApplication::sendEvent(&window, &expose);
        const QPixmap shown = window.screen()->grabWindow(window.winId());
        if (shown.size() == picture.size()) picture = shown.toImage();
        Require(picture.save(QString::fromStdString(file), "PNG"), "cannot write {}", file.string());
    }

private:
    struct RepaintBlocker final : QObject {
        bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::UpdateRequest; }
    };

    static void Wait(int milliseconds) {
        for (const QDeadlineTimer end(milliseconds); !end.hasExpired(); QThread::msleep(2)) {
            QCoreApplication::processEvents();
        }
    }

    /// Lays out rows and columns, inner ones first, as drawing a frame would.
    static void Polish(QQuickItem& item) {
        for (QQuickItem* child : item.childItems()) {
            if (child->isVisible()) Polish(*child);
        }
        item.ensurePolished();
    }

    /// Whether the renderer draws it: a list culls what lies out of view by making it transparent.
    static bool IsDrawn(const QQuickItem& item) {
        for (const QQuickItem* at = &item; at; at = at->parentItem()) {
            if (!at->isVisible() || at->opacity() <= 0) return false;
        }
        return true;
    }

    static void ScrollIntoView(const QQuickItem& item) {
        QQuickItem* flickable = EnclosingFlickable(item);
        if (!flickable) return;
        const QPointF middle = item.mapToItem(flickable, item.boundingRect().center());
        const auto centre = [flickable](const char* position, const char* extent, qreal at, qreal room) {
            if (at >= 0 && at < room) return;
            const qreal furthest = std::max(0.0, flickable->property(extent).toReal() - room);
            const qreal wanted = flickable->property(position).toReal() + at - room / 2;
            flickable->setProperty(position, std::clamp(wanted, 0.0, furthest));
        };
        centre("contentX", "contentWidth", middle.x(), flickable->width());
        centre("contentY", "contentHeight", middle.y(), flickable->height());
    }

    int argumentCount = 1;
    char name[16] = "tencities-drive";
    char* arguments[1] = {name};
    QGuiApplication application{argumentCount, arguments};
    GameTimeAnimations animations;
    AnimationWatch animationWatch{animations.Clock()};
    RepaintBlocker repaintBlocker;
    GameWindow window;
};

}  // namespace

std::unique_ptr<Presenter> OpenWindow(int width, int height) {
    GameWindow::PrepareProcess();
    return std::make_unique<WindowPresenter>(width, height);
}

ISoundOutput& WindowSoundOutput() {
    static QtSoundOutput output;
    return output;
}

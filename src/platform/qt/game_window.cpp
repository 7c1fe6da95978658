/*
 * Hosts a game in a Qt Quick window: the world is drawn with OpenGL at the start of the window's
 * render pass, and the interface's items land on top of it. Mouse, touch and wheel input that
 * reaches the bottom item goes on to the game's gestures in the stage's design pixels. The window
 * and that item share one engine pointer, which may be null, so input and drawing check it first.
 * The process set-up has to come before the window, which starts from the default surface format
 * it leaves.
 */
#include "platform/qt/game_window.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QIcon>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QScreen>

#include "engine/engine.h"
#include "engine/services/device.h"
#include "engine/text/refusal.h"
#include "platform/qt/icon_provider.h"

namespace {

/// The bottom of the interface: the input that no panel has taken belongs to the world.
class WorldSurface final : public QQuickItem {
public:
    // The engine comes as a reference to the window's own pointer, so this item sees each later
    // `SetEngine` without being told.
    WorldSurface(Engine* const& engine, QQuickItem* parent) : QQuickItem(parent), engine(engine) {
        setAcceptedMouseButtons(Qt::LeftButton);
        setAcceptTouchEvents(true);
        setTransformOrigin(TopLeft);
    }

private:
    void mousePressEvent(QMouseEvent* event) override { Feed(*event); }
    void mouseMoveEvent(QMouseEvent* event) override { Feed(*event); }
    void mouseReleaseEvent(QMouseEvent* event) override { Feed(*event); }
    // Once the mouse grab is lost no release need follow, so the press is cancelled under id 0.
    void mouseUngrabEvent() override {
        if (engine) engine->gestures.PointerCancel(0);
    }
    void touchEvent(QTouchEvent* event) override { Feed(*event); }

    void wheelEvent(QWheelEvent* event) override {
        const float steps = static_cast<float>(event->angleDelta().y()) / int{QWheelEvent::DefaultDeltasPerStep};
        if (engine) engine->gestures.Wheel(OnStage(event->point(0)), steps);
    }

    void Feed(const QPointerEvent& event) {
        if (!engine) return;
        for (const QEventPoint& point : event.points()) {
            // A cancel belongs to the whole event, so it is checked before the state of the point.
            if (event.type() == QEvent::TouchCancel) {
                engine->gestures.PointerCancel(point.id());
            } else if (point.state() == QEventPoint::Released) {
                engine->gestures.PointerUp(point.id(), OnStage(point));
            } else if (point.state() == QEventPoint::Pressed) {
                engine->gestures.PointerDown(point.id(), OnStage(point), /*overInterface=*/false);
            } else {
                engine->gestures.PointerMove(point.id(), OnStage(point));
            }
        }
    }

    // Scene positions are window pixels; the mapping undoes the stage's scale. At scale 1.25 a
    // press at x = 500 becomes 400.
    Vector2 OnStage(const QEventPoint& point) const {
        const QPointF position = mapFromScene(point.scenePosition());
        return {position.x(), position.y()};
    }

    Engine* const& engine;
};

/// Smooth edges cost a software rasteriser about a fifth of its frames, and it has none to spare; a graphics card
/// smooths them almost for free.
int EdgeSamples() {
    constexpr int smooth = 4;
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    // Without a context there is no renderer name to judge by, and the edges stay smooth.
    if (!context.create() || !context.makeCurrent(&surface)) return smooth;
    const auto* name = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
    const QString renderer = QString::fromLatin1(name ? name : "");
    context.doneCurrent();
    const bool software = renderer.contains("llvmpipe") || renderer.contains("softpipe") ||
                          renderer.contains("Software", Qt::CaseInsensitive);
    return software ? 0 : smooth;
}

}  // namespace

void GameWindow::PrepareProcess() {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        throw Refusal("refusal.noDisplay");
    }
    // The renderer reads the scene, so it must run on the thread that changes it.
    qputenv("QSG_RENDER_LOOP", "basic");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QSurfaceFormat format;
    format.setDepthBufferSize(24);
    format.setStencilBufferSize(8);
    QSurfaceFormat::setDefaultFormat(format);
}

GameWindow::GameWindow() : stage(new WorldSurface(engine, contentItem())) {
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setSamples(EdgeSamples());
    setFormat(format);
    constexpr double shareOfDisplay = 0.9;
    // Never larger than the design, and in its proportions: 1366 x 768 available leaves 1229 x
    // 691, which gives a window of 388 x 691.
    const QSize room = screen()->availableSize() * shareOfDisplay;
    resize(designSize.scaled(room.boundedTo(designSize), Qt::KeepAspectRatio));
    setMinimumSize(designSize / 3);
    // Direct, so that the world is drawn inside the open pass and beneath the interface; a queued
    // call would come too late.
    connect(
        this, &QQuickWindow::beforeRenderPassRecording, this, [this] { DrawWorld(); }, Qt::DirectConnection);
    connect(
        this, &QQuickWindow::sceneGraphInvalidated, this, [this] { renderer.reset(); }, Qt::DirectConnection);
}

GameWindow::~GameWindow() {
    SetEngine(nullptr);
    // The base destructor can still invalidate the scene graph after `renderer` is destroyed, and
    // must not reach the lambda that resets it.
    disconnect(this, nullptr, this, nullptr);
}

void GameWindow::SetEngine(Engine* shown) {
    // The skins refer to the old game, so they go before the pointer changes. `FitStage` and
    // `Sync` use `skins` unchecked whenever `engine` is set, so both must be in place before
    // either runs.
    skins.reset();
    engine = shown;
    if (!engine) return;
    skins = std::make_unique<SkinHost>(*engine, *stage);
    skins->SpreadLoading(spreadSkinLoading);
    setTitle(skins->phrase("game.title"));
    setIcon(QPixmap::fromImage(IconProvider(engine->assets.Folder() / "icons").requestImage("app", nullptr, {})));
    FitStage();
}

void GameWindow::Sync() {
    if (!engine) return;
    FitStage();
    // Throws here whatever `Guard` caught while the world was being drawn.
    skins->Sync();
    update();
}

void GameWindow::keyPressEvent(QKeyEvent* event) {
    if (!engine || event->isAutoRepeat()) return;
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Back) engine->keys.Press(KeyCode::Escape);
    if (event->key() == Qt::Key_N && engine->services.Get<const Device>().developerMode) engine->keys.Press(KeyCode::N);
}

void GameWindow::resizeEvent(QResizeEvent* event) {
    QQuickWindow::resizeEvent(event);
    FitStage();
}

void GameWindow::FitStage() {
    if (size().isEmpty()) return;
    // The tighter side sets the scale and the other gains room: 1080 x 1200 gives min(2, 1.25) =
    // 1.25 and a stage of 864 x 960.
    const qreal scale = std::min(qreal(width()) / designSize.width(), qreal(height()) / designSize.height());
    stage->setScale(scale);
    stage->setSize(QSizeF(size()) / scale);
    if (!engine) return;
    engine->screenSize = Vector2(stage->width(), stage->height());
    skins->SetPixelScale(scale * effectiveDevicePixelRatio());
}

void GameWindow::DrawWorld() {
    if (!engine) return;
    // Made here because the window's OpenGL context is current while it draws.
    if (!renderer) renderer = std::make_unique<WorldRenderer>();
    const QSize pixels = size() * effectiveDevicePixelRatio();
    beginExternalCommands();
    skins->Guard([&] { renderer->Render(*engine, pixels.width(), pixels.height()); });
    endExternalCommands();
}

void DesktopClipboard::SetText(const std::string& value) {
    Clipboard::SetText(value);
    QGuiApplication::clipboard()->setText(QString::fromStdString(value));
}

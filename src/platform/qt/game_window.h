#pragma once

#include <QQuickWindow>
#include <memory>

#include "engine/services/clipboard.h"
#include "platform/qt/skin_host.h"
#include "platform/qt/world_renderer.h"

/// Draws a game's world with its interface over it, and feeds it the player's input. It runs no frames itself.
///
/// The stage is at least 540 x 960 design pixels, and as much wider or taller as the window's shape asks for.
class GameWindow final : public QQuickWindow {
public:
    static constexpr QSize designSize{540, 960};

    /// Call before the `QGuiApplication` is made. Throws a `Refusal` when there is no display.
    static void PrepareProcess();

    GameWindow();
    ~GameWindow() override;

    /// Null lets go of the game, and must be called before that ends.
    void SetEngine(Engine* shown);
    /// Brings the interface up to date with the game and asks for a repaint.
    void Sync();
    /// For a player: screens are made over several frames rather than in one (see `SkinHost::SpreadLoading`).
    void SpreadSkinLoading() { spreadSkinLoading = true; }

    SkinHost& Skins() const { return *skins; }
    QQuickItem& Stage() const { return *stage; }

private:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void FitStage();
    void DrawWorld();

    Engine* engine = nullptr;
    bool spreadSkinLoading = false;
    QQuickItem* stage;
    std::unique_ptr<SkinHost> skins;
    std::unique_ptr<WorldRenderer> renderer;
};

class DesktopClipboard final : public Clipboard {
public:
    void SetText(const std::string& value) override;
};

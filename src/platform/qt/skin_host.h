#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubator>
#include <QTimer>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "platform/qt/control_item.h"

/// Shows the canvases of one game on a stage, each by its skin, and keeps them up to date. Skins know it as `Host`.
class SkinHost final : public QObject {
    Q_OBJECT
    /// Device pixels per design pixel.
    Q_PROPERTY(qreal pixelScale MEMBER pixelScale NOTIFY pixelScaleChanged)
    Q_PROPERTY(QQuickItem* stage READ StagePointer CONSTANT)

public:
    /// Both must outlive the host.
    SkinHost(Engine& engine, QQuickItem& stage);
    ~SkinHost() override;

    static SkinHost& Of(const QObject& skinObject);

    Q_INVOKABLE QString phrase(const QString& key);
    /// Where on the stage the button at that scene path is drawn, while a tap there would reach it; else empty.
    Q_INVOKABLE QRectF placeOf(const QString& path) const;
    /// Where on the stage the scene object at that path is drawn while it is seen, whatever it is; else empty.
    Q_INVOKABLE QRectF areaOf(const QString& path) const;
    /// Where on the stage, or beyond its edges, the shown control at that path stands on the map; else undefined.
    Q_INVOKABLE QVariant mapPointOf(const QString& path) const;
    /// Where the texts of the item's skin are drawn, in the item's units: what its effects keep out of.
    Q_INVOKABLE QVariantList textAreas(QQuickItem* item) const;
    /// Where on the stage the texts of the skin that draws the button at that scene path stand: what a mark beside
    /// the button keeps off. Empty while the button is not drawn.
    Q_INVOKABLE QVariantList textAreasBeside(const QString& path) const;

    /// Once a frame. Loads the skins that are due, and rethrows whatever a tap has thrown since the last call.
    void Sync();
    /// Whether a skin is made over several frames, a slice of each, and a list's rows a few a frame, so that opening
    /// a screen never holds a frame up for long; a skin is shown from the frame in which it stands. Otherwise both are
    /// made whole in the frame that wants them, as scripts that tap at once expect.
    void SpreadLoading(bool spread) { spreadLoading = spread; }
    /// How many rows a list may gain in one frame; 0 for all at once.
    int RowsPerFrame() const { return spreadLoading ? rowsPerFrame : 0; }
    void SetPixelScale(qreal scale);

    /// The shown item through which the player presses that object's button, or null.
    ControlItem* FindPressable(const SceneObject& object) const;
    /// A button as a tap finds it: the part of its hit area, in window pixels, that a tap reaches.
    struct Target {
        const SceneObject* object;
        QRectF area;
        /// Whether the area is cut where the button goes on under an edge that moves: it is a label on the map, or a
        /// row of a list, and panning or scrolling shows the rest.
        bool inPart;
    };
    /// Each button that a tap anywhere in the window would reach now (shown, interactable): the hit area of the item's
    /// child named "touch", or else its own, cut by the window, by whatever clips it and by what another skin lays
    /// over it. Neighbours of one skin cut nothing of each other, so that their overlap is seen.
    std::vector<Target> Targets() const;
    /// What stands wrongly over or under what on the screen as it is now, a line each: a text that something drawn
    /// above cuts into, a mark of the map or the menu drawn over an open panel, a list that runs under what stands
    /// over it, a text drawn too small to read, or one that touches the edges of what it is written on. For a screen
    /// that has come to rest, since a panel on its way in passes over all of these.
    std::vector<std::string> Layering() const;
    /// Everything that has gone wrong so far, with the visible controls that no skin shows.
    std::set<std::string> Problems() const;

    // For the items.
    void Enlist(ControlItem& item) { items.emplace_back(&item); }
    void Report(const std::string& problem);
    /// Runs game code from inside QML, which an exception must not unwind.
    void Guard(const std::function<void()>& action);
    /// 0 also for a label whose place in the world is out of view.
    float RootAlpha(const SceneObject& canvasObject) const;
    QQuickItem& Stage() const { return stage; }

Q_SIGNALS:
    void pixelScaleChanged();

private:
    struct Layer {
        Ref<Canvas> canvas;
        std::unique_ptr<ControlItem> root;
        /// On the game's clock, unscaled: since when the canvas has not been seen.
        std::optional<double> hiddenSince;
    };

    /// A skin being made a slice at a time, off the stage until it stands.
    class Making final : public QQmlIncubator {
    public:
        Making(SkinHost& host, Canvas& canvas) : QQmlIncubator(Asynchronous), host(host), canvas(&canvas) {}
        Ref<Canvas> Target() const { return canvas; }

    private:
        void setInitialState(QObject* made) override;

        SkinHost& host;
        Ref<Canvas> canvas;
    };

    /// Gives the skins being made their slice of each frame.
    class Slices final : public QQmlIncubationController {
    public:
        void Give() { incubateFor(sliceMilliseconds); }

    private:
        static constexpr int sliceMilliseconds = 4;
    };

    static constexpr int rowsPerFrame = 2;
    /// In window pixels: letters lower than this cannot be read on a phone.
    static constexpr qreal leastLetters = 11;
    /// The kit's smallest size of text, in design pixels (the theme's `small`).
    static constexpr qreal smallestText = 17;
    /// A skin out of sight this many seconds is let go, and made again when it is next seen: a closed screen then
    /// costs no memory, and one that is closed and opened again at once is not made twice.
    static constexpr double releaseAfterSeconds = 2;

    QQuickItem* StagePointer() const { return &stage; }
    /// Makes, places or lets go the canvas's skin, as it is seen or not.
    void SyncLayer(Canvas& canvas);
    std::unique_ptr<ControlItem> Load(Canvas& canvas);
    /// Null while the skin is being compiled or made, and for one that does not load.
    std::unique_ptr<ControlItem> LoadInSlices(Canvas& canvas);
    void Prepare(Canvas& canvas, ControlItem& root);
    /// Whether the canvas's skin is still being compiled or made, so that it is only not there yet.
    bool Waits(const Canvas& canvas) const;
    QQmlComponent& Compiled(const std::string& skin);
    void CompileAhead();
    void Place(const Canvas& canvas, ControlItem& root) const;
    /// Where the texts of the item's skin are drawn, in the item's units.
    std::vector<std::pair<const ControlItem*, QRectF>> TextsAround(const QQuickItem& item) const;

    Engine& engine;
    QQuickItem& stage;
    qreal pixelScale = 1;
    std::set<std::string> problems;
    std::exception_ptr failure;
    /// In the order of their creation, so each comes after those around it.
    std::vector<QPointer<ControlItem>> items;
    QQmlEngine qml;
    std::map<std::string, std::unique_ptr<QQmlComponent>> compiled;
    bool compiledAhead = false;
    std::map<const Canvas*, Layer> layers;
    bool spreadLoading = false;
    Slices slices;
    std::map<const Canvas*, std::unique_ptr<Making>> making;
    /// Runs once the skins have been still for a while, when the work of making and letting them go has been freed.
    QTimer settled;
    /// Since the last time that ran.
    bool screenLetGo = false;
};

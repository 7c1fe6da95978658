#pragma once

#include <QAbstractListModel>
#include <QColor>
#include <QPointer>
#include <QQuickItem>

#include "engine/controls/controls.h"

class SkinHost;

/// A model of `count` rows with nothing in them, for a Repeater over a list's children. Unlike the number itself,
/// which makes a Repeater build every row again whenever it changes, rows are added and taken away at the end.
class RowModel final : public QAbstractListModel {
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows; }
    QVariant data(const QModelIndex&, int) const override { return {}; }
    void Resize(int count);

private:
    int rows = 0;
};

/// The one bridge between the game and its skins: an item that mirrors one scene object, whatever controls that has.
///
/// `control` is a path from the object of the nearest enclosing bound item, or failing that of the next further out.
/// `child` takes that nearest object's n-th child instead. With neither, the item is plain decoration.
class ControlItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QString control MEMBER control NOTIFY targetChanged)
    Q_PROPERTY(int child MEMBER child NOTIFY targetChanged)
    /// A class of behaviour that the object must have.
    Q_PROPERTY(QString expects MEMBER expects NOTIFY targetChanged)

    Q_PROPERTY(bool shown MEMBER shown NOTIFY shownChanged)
    Q_PROPERTY(qreal alpha MEMBER alpha NOTIFY alphaChanged)
    Q_PROPERTY(bool blocks MEMBER blocks NOTIFY blocksChanged)
    Q_PROPERTY(QPointF shift MEMBER shift NOTIFY shiftChanged)
    Q_PROPERTY(qreal zoom MEMBER zoom NOTIFY zoomChanged)
    Q_PROPERTY(qreal turn MEMBER turn NOTIFY turnChanged)
    Q_PROPERTY(int count MEMBER count NOTIFY countChanged)
    /// The same number as a model, for a Repeater: `model: list.rowModel`.
    Q_PROPERTY(QAbstractListModel* rowModel READ Rows CONSTANT)
    Q_PROPERTY(QString text MEMBER text NOTIFY textChanged)
    Q_PROPERTY(QString sprite MEMBER sprite NOTIFY spriteChanged)
    Q_PROPERTY(QColor tint MEMBER tint NOTIFY tintChanged)
    Q_PROPERTY(bool grey MEMBER grey NOTIFY greyChanged)
    Q_PROPERTY(qreal fill MEMBER fill NOTIFY fillChanged)
    Q_PROPERTY(bool interactable MEMBER interactable NOTIFY interactableChanged)
    Q_PROPERTY(bool down MEMBER down NOTIFY downChanged)
    Q_PROPERTY(bool playing MEMBER playing NOTIFY playingChanged)
    /// For a button: window pixels per unit of its own, so that its hit area can be sized for a finger.
    Q_PROPERTY(qreal windowScale MEMBER windowScale NOTIFY windowScaleChanged)

public:
    Q_INVOKABLE void press();
    Q_INVOKABLE void release(bool inside);
    Q_INVOKABLE void reportScroll(qreal position);

    /// Makes this the root of a skin, which stands for the canvas's object and is placed by the host.
    void BindAsRoot(SceneObject& canvasObject);
    /// Takes the game's state over, signalling only what has changed. Enclosing items must have had their turn.
    void Sync();

    SceneObject* Target() const { return target.Get(); }
    /// Whether it and every bound item around it are shown.
    bool IsLive() const { return live; }
    bool Expects(std::string_view className) const { return expects.toStdString() == className; }

Q_SIGNALS:
    void targetChanged();
    void shownChanged();
    void alphaChanged();
    void blocksChanged();
    void shiftChanged();
    void zoomChanged();
    void turnChanged();
    void countChanged();
    void textChanged();
    void spriteChanged();
    void tintChanged();
    void greyChanged();
    void fillChanged();
    void interactableChanged();
    void downChanged();
    void playingChanged();
    void windowScaleChanged();
    void burst();
    void scrollRequested(qreal position);

private:
    struct Behaviours {
        CanvasGroup* group = nullptr;
        Text* text = nullptr;
        Image* image = nullptr;
        Button* button = nullptr;
        ScrollView* scroll = nullptr;
        MeasuredRect* rect = nullptr;
        ParticleEffect* effect = nullptr;
        std::size_t count = 0;
    };

    void classBegin() override;
    void componentComplete() override;
    bool WantsTarget() const { return isRoot || child >= 0 || !control.isEmpty(); }
    ControlItem* FindScope() const;
    SceneObject* FindTarget() const;
    void Bind(SceneObject* object);
    void SyncPlacement();
    void SyncContent();
    void Measure() const;
    QAbstractListModel* Rows();

    template <class T>
    void Change(T& property, const std::type_identity_t<T>& value, void (ControlItem::*changed)()) {
        if (property == value) return;
        property = value;
        Q_EMIT(this->*changed)();
    }

    QString control;
    int child = -1;
    QString expects;

    SkinHost* host = nullptr;
    bool isRoot = false;
    bool live = false;
    QPointer<ControlItem> scope;
    /// What the scope stood for when `target` was looked up.
    Ref<SceneObject> scopeTarget;
    Ref<SceneObject> target;
    Behaviours behaviours;
    std::string sourceText;
    const Sprite* sourceSprite = nullptr;
    int seenBursts = 0;
    int seenJumps = 0;

    bool shown = true;
    qreal alpha = 1;
    bool blocks = true;
    QPointF shift;
    qreal zoom = 1;
    qreal turn = 0;
    int count = 0;
    /// Made when a skin first asks for it.
    RowModel* rowModel = nullptr;
    /// Until its properties are all set, an item could take the wrong scope and keep it.
    bool complete = false;
    QString text;
    QString sprite;
    QColor tint = Qt::white;
    bool grey = false;
    qreal fill = 0;
    bool interactable = true;
    bool down = false;
    bool playing = false;
    qreal windowScale = 1;
};

/// The nearest Flickable around the item, or null.
QQuickItem* EnclosingFlickable(const QQuickItem& item);

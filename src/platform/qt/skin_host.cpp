#include "platform/qt/skin_host.h"

#include <QQmlContext>
#include <QQuickWindow>
#include <QtMath>
#include <algorithm>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/graphics/camera.h"
#include "engine/input/picking.h"
#include "platform/qt/icon_provider.h"

static void RegisterSkinTypes() {
    Q_INIT_RESOURCE(skins);  // Outside any namespace, as the macro needs.
    qmlRegisterType<ControlItem>("TenCities", 1, 0, "ControlItem");
}

namespace {

QUrl SkinUrl(const std::string& skin) {
    return {QString::fromStdString("qrc:/skins/" + skin + ".qml")};
}

}  // namespace

SkinHost::SkinHost(Engine& engine, QQuickItem& stage) : engine(engine), stage(stage) {
    RegisterSkinTypes();
    qml.rootContext()->setContextProperty("Host", this);
    qml.addImageProvider("icon", new IconProvider(engine.assets.Folder() / "icons"));
    qml.setOutputWarningsToStandardError(false);
    qml.setIncubationController(&slices);
    connect(&qml, &QQmlEngine::warnings, this, [this](const QList<QQmlError>& warnings) {
        for (const QQmlError& warning : warnings) Report(warning.toString().toStdString());
    });
    // Opening a skin draws its pictures and lays out its texts, and the renderer keeps what it made for them. What that
    // frees lies scattered over the heap in small pieces, which the C library keeps from the system unless it is
    // asked; so it is asked once the skins have been still for a second, and the renderer too once a screen has gone.
    constexpr int settleMilliseconds = 1000;
    settled.setSingleShot(true);
    settled.setInterval(settleMilliseconds);
    connect(&settled, &QTimer::timeout, this, [this] {
        // Not for labels, which come and go as the view moves: the renderer would only make the same again.
        QQuickWindow* window = this->stage.window();
        if (std::exchange(screenLetGo, false) && window) window->releaseResources();
#if defined(__GLIBC__)
        malloc_trim(0);
#endif
    });
}

SkinHost::~SkinHost() = default;

SkinHost& SkinHost::Of(const QObject& skinObject) {
    return *qmlEngine(&skinObject)->rootContext()->contextProperty("Host").value<SkinHost*>();
}

QString SkinHost::phrase(const QString& key) {
    if (const std::string* text = engine.phrases.Find(key.toStdString())) return QString::fromStdString(*text);
    Report(fmt::format("a skin names the unknown phrase \"{}\"", key.toStdString()));
    return key;
}

namespace {

/// The root of the skin that the item belongs to.
const QQuickItem* SkinOf(const QQuickItem* item, const QQuickItem& stage) {
    while (item && item->parentItem() != &stage) item = item->parentItem();
    return item;
}

/// Whether the renderer draws it: shown and not transparent, nor anything around it.
bool IsDrawn(const QQuickItem& item) {
    for (const QQuickItem* at = &item; at; at = at->parentItem()) {
        if (!at->isVisible() || at->opacity() <= 0) return false;
    }
    return true;
}

/// The frontmost item at the point that takes presses, or null. Children before their parent, higher z first.
QQuickItem* PressableAt(QQuickItem& item, QPointF stagePoint, const QQuickItem& stage) {
    if (!item.isVisible() || !item.isEnabled() || item.opacity() == 0) return nullptr;
    QList<QQuickItem*> children = item.childItems();
    std::ranges::reverse(children);
    std::ranges::stable_sort(children, [](const QQuickItem* a, const QQuickItem* b) { return a->z() > b->z(); });
    for (QQuickItem* child : children) {
        if (QQuickItem* found = PressableAt(*child, stagePoint, stage)) return found;
    }
    const bool takesPresses = (item.acceptedMouseButtons() & Qt::LeftButton) != 0;
    return takesPresses && item.contains(item.mapFromItem(&stage, stagePoint)) ? &item : nullptr;
}

}  // namespace

QRectF SkinHost::placeOf(const QString& path) const {
    const SceneObject* object = engine.scene.Root().Find(path.toStdString());
    const ControlItem* item = object && IsVisible(*object) ? FindPressable(*object) : nullptr;
    if (!item || !item->IsLive()) return {};
    const QRectF place = item->mapRectToItem(&stage, item->boundingRect());
    if (!stage.contains(place.center())) return {};  // Beyond the edge of the window.
    const QQuickItem* top = PressableAt(stage, place.center(), stage);
    if (!top || (top != item && !item->isAncestorOf(top))) return {};
    return place;
}

QRectF SkinHost::areaOf(const QString& path) const {
    const SceneObject* object = engine.scene.Root().Find(path.toStdString());
    if (!object || !IsVisible(*object)) return {};
    for (const ControlItem* item : items) {
        if (!item || item->Target() != object || !item->IsLive()) continue;
        if (IsDrawn(*item)) return item->mapRectToItem(&stage, item->boundingRect());
    }
    return {};
}

QVariant SkinHost::mapPointOf(const QString& path) const {
    const SceneObject* object = engine.scene.Root().Find(path.toStdString());
    const Canvas* canvas = object ? object->GetBehaviourInParents<Canvas>() : nullptr;
    if (!canvas || !canvas->worldSpace || !engine.camera || !IsVisible(*object)) return {};
    const Vector2 point = engine.camera->WorldToScreen(canvas->object.Position());
    return QPointF(point.x, point.y);
}

namespace {

/// The part of `hit` that a tap reaches `item` in or, failing that, a neighbour of the same skin, whose overlap is a
/// fault of the layout to be seen. It is cut from the side where most of the edge is covered, a step at a time.
QRectF Uncovered(QRectF hit, const ControlItem& item, const QQuickItem& stage) {
    const QQuickItem* skin = SkinOf(&item, stage);
    const auto reached = [&](QPointF point) {
        const QQuickItem* top = PressableAt(const_cast<QQuickItem&>(stage), stage.mapFromScene(point), stage);
        if (top == &item || item.isAncestorOf(top)) return true;
        const ControlItem* owner = nullptr;
        for (const QQuickItem* at = top; at && !owner; at = at->parentItem()) {
            const auto* control = qobject_cast<const ControlItem*>(at);
            if (control && control->Expects("Button")) owner = control;
        }
        return owner && SkinOf(owner, stage) == skin;
    };
    // The share of each edge, left, top, right and bottom, that something else covers.
    constexpr qreal step = 3;
    const auto covered = [&](int edge) {
        const bool across = edge % 2 == 1;
        const qreal length = across ? hit.width() : hit.height();
        const int samples = std::max(2, static_cast<int>(length / step) + 1);
        int count = 0;
        for (int sample = 0; sample < samples; ++sample) {
            const qreal along = 0.5 + (length - 1) * sample / (samples - 1);
            const qreal left = hit.left() + 0.5, top = hit.top() + 0.5;
            const qreal right = hit.right() - 0.5, bottom = hit.bottom() - 0.5;
            const QPointF point = edge == 0   ? QPointF(left, top + along - 0.5)
                                  : edge == 1 ? QPointF(left + along - 0.5, top)
                                  : edge == 2 ? QPointF(right, top + along - 0.5)
                                              : QPointF(left + along - 0.5, bottom);
            count += reached(point) ? 0 : 1;
        }
        return static_cast<qreal>(count) / samples;
    };
    while (hit.width() > step && hit.height() > step) {
        int worst = 0;
        qreal share = 0;
        for (int edge = 0; edge < 4; ++edge) {
            const qreal edgeShare = covered(edge);
            if (edgeShare > share) std::tie(worst, share) = std::pair(edge, edgeShare);
        }
        if (share == 0) break;
        const qreal dx = worst == 0 ? step : 0, dy = worst == 1 ? step : 0;
        hit.adjust(dx, dy, worst == 2 ? -step : 0, worst == 3 ? -step : 0);
    }
    return hit;
}

}  // namespace

std::vector<SkinHost::Target> SkinHost::Targets() const {
    std::vector<Target> targets;
    const QRectF window = stage.mapRectToScene(stage.boundingRect());
    for (const ControlItem* item : items) {
        const SceneObject* object = item ? item->Target() : nullptr;
        const auto* button = object ? object->GetBehaviour<Button>() : nullptr;
        if (!button || !button->IsInteractable() || !IsVisible(*object) || FindPressable(*object) != item) continue;
        if (!item->IsLive() || !IsDrawn(*item)) continue;
        const QQuickItem* touch = item->findChild<QQuickItem*>("touch", Qt::FindDirectChildrenOnly);
        const QQuickItem& area = touch ? *touch : *item;
        const QRectF whole = area.mapRectToScene(area.boundingRect());
        // A label on the map goes on under every edge, since the map pans; a row of a list only under the ends of
        // the list's view, since it scrolls, and not past the ends of the list itself.
        const Canvas* canvas = object->GetBehaviourInParents<Canvas>();
        const bool onMap = canvas && canvas->worldSpace;
        bool scrolled = false;
        QRectF hit = whole & window;
        for (const QQuickItem* above = item->parentItem(); above; above = above->parentItem()) {
            if (!above->clip()) continue;
            const auto* content = above->property("contentItem").value<QQuickItem*>();
            const bool list = content && above->inherits("QQuickFlickable");
            if (list) hit &= content->mapRectToScene(content->boundingRect());
            const QRectF inside = hit;
            hit &= above->mapRectToScene(above->boundingRect());
            scrolled = scrolled || (list && hit != inside);
        }
        if (hit.isEmpty()) continue;
        // What a tap reaches of it; whatever of another skin stands in front is cut away.
        const QRectF reached = Uncovered(hit, *item, stage);
        const QQuickItem* top = PressableAt(stage, stage.mapFromScene(reached.center()), stage);
        if (!top || (top != item && !item->isAncestorOf(top))) continue;
        targets.push_back({object, reached, (onMap && reached != whole) || scrolled});
    }
    return targets;
}

namespace {

/// Something that the renderer draws, in the order in which it draws them: its place in window pixels as cut by what
/// clips it, and how much it hides of what lies beneath.
struct Drawing {
    const QQuickItem* item;
    QRectF area;
    QRectF clip;
    qreal cover;
};

/// How much of what lies beneath the item's own drawing hides: 0 for an item that draws nothing of its own, or only
/// an outline, as a ring does.
qreal CoverOf(const QQuickItem& item) {
    if ((item.flags() & QQuickItem::ItemHasContents) == 0) return 0;
    if (item.inherits("QQuickRectangle")) return item.property("color").value<QColor>().alphaF();
    return item.inherits("QQuickText") || item.inherits("QQuickImage") ? 1 : 0;
}

/// Where the letters of a line of text lie within its line, which also holds the room above and below them.
QRectF Letters(QRectF line) {
    constexpr qreal room = 0.2;
    return line.adjusted(0, line.height() * room, 0, -line.height() * room);
}

/// Children in their order of drawing: those below their parent first, then the parent, then the rest, by z.
void Collect(const QQuickItem& item, QRectF clip, qreal opacity, std::vector<Drawing>& order) {
    if (!item.isVisible() || item.opacity() <= 0) return;
    opacity *= item.opacity();
    const QRectF own = item.mapRectToScene(item.boundingRect());
    const QRectF inner = item.clip() ? clip & own : clip;
    QList<QQuickItem*> children = item.childItems();
    std::ranges::stable_sort(children, [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
    const auto below = std::ranges::find_if(children, [](const QQuickItem* child) { return child->z() >= 0; });
    for (auto child = children.begin(); child != below; ++child) Collect(**child, inner, opacity, order);
    if (const qreal cover = CoverOf(item) * opacity; cover > 0 && !(own & clip).isEmpty()) {
        order.push_back({&item, (item.inherits("QQuickText") ? Letters(own) : own) & clip, clip, cover});
    }
    for (auto child = below; child != children.end(); ++child) Collect(**child, inner, opacity, order);
}

/// What a message names a drawn item by: the scene object that it or the nearest item around it stands for.
std::string NameOf(const QQuickItem& item) {
    for (const QQuickItem* at = &item; at; at = at->parentItem()) {
        const auto* bound = qobject_cast<const ControlItem*>(at);
        if (bound && bound->Target()) return bound->Target()->Path();
    }
    return "a skin";
}

/// Whether the item or one around it says so of itself.
bool Declares(const QQuickItem& item, const char* property) {
    for (const QQuickItem* at = &item; at; at = at->parentItem()) {
        if (at->property(property).toBool()) return true;
    }
    return false;
}

}  // namespace

std::vector<std::string> SkinHost::Layering() const {
    // In window pixels: overlaps smaller than this are the rounding of edges and corners.
    constexpr qreal noise = 2;
    // Nor letters nearer than this to the edges of what they are written on.
    constexpr qreal leastRoom = 3;
    // Drawn over this much, a thing is hidden; a shadow or a scrim only dims it.
    constexpr qreal hides = 0.5;
    std::vector<std::string> faults;
    std::vector<Drawing> order;
    const QRectF window = stage.mapRectToScene(stage.boundingRect());
    Collect(stage, window, 1, order);
    const auto overlap = [](QRectF a, QRectF b) {
        const QRectF both = a & b;
        return both.width() > noise && both.height() > noise;
    };
    const auto firstOf = [&](const QQuickItem& item) {
        return std::ranges::find_if(
            order, [&](const Drawing& paint) { return paint.item == &item || item.isAncestorOf(paint.item); });
    };
    const auto whole = [&](QRectF area) { return area.adjusted(-noise, -noise, noise, noise).contains(window); };
    const auto worldSpace = [&](const QQuickItem& item) {
        const QQuickItem* skin = SkinOf(&item, stage);
        return std::ranges::any_of(layers, [&](const auto& layer) {
            return layer.second.root.get() == skin && layer.second.canvas && layer.second.canvas->worldSpace;
        });
    };

    // A text that something drawn above it cuts into. Under a scrim over the whole window a screen waits behind a
    // dialog and is not to be read, except for the guide's words, which hold over any screen; a text wholly hidden is
    // not on the screen at all.
    // Also the phrases of a skin, which stand for no control.
    for (const ControlItem* label : items) {
        if (!label || !IsDrawn(*label)) continue;
        const QRectF inked = label->property("inked").toRectF();
        const auto first = firstOf(*label);
        if (inked.isEmpty() || first == order.end()) continue;
        const QRectF ink = Letters(label->mapRectToScene(inked)) & first->clip;
        if (ink.width() <= noise || ink.height() <= noise) continue;
        std::string value = label->property("value").toString().toStdString();
        std::ranges::replace(value, '\n', ' ');
        const bool guides = Declares(*label, "guides");
        bool hidden = false;
        const QQuickItem* cut = nullptr;
        for (auto above = first + 1; above != order.end() && !hidden; ++above) {
            if (label->isAncestorOf(above->item) || !overlap(above->area, ink)) continue;
            // A copy of the same words over it thickens them, as a flourish.
            if (above->item->inherits("QQuickText") && above->item->property("text") == first->item->property("text")) {
                continue;
            }
            if (whole(above->area)) {
                // Behind a screen that hides all, such as the loading screen, nothing is to be read.
                hidden = !guides || above->cover >= 1;
                cut = cut ? cut : above->item;
            } else if (above->cover >= hides && above->area.adjusted(-noise, -noise, noise, noise).contains(ink)) {
                hidden = true;
            } else if (above->cover >= hides && !cut) {
                cut = above->item;
            }
        }
        if (hidden) continue;
        // The map goes on under the panels over it, as it pans.
        if (cut && !worldSpace(*label))
            faults.push_back(fmt::format("the text \"{}\" lies under {}", value, NameOf(*cut)));
        const QPointF across = label->mapToScene({1, 0}) - label->mapToScene({0, 0});
        const qreal letters = label->property("letters").toReal() * std::hypot(across.x(), across.y());
        if (letters < leastLetters - 0.01) {
            faults.push_back(fmt::format("the text \"{}\" is drawn {:.1f} px high", value, letters));
        }
        // What it is written on: the nearest plate below it, of its own skin, that lies under the whole line. The fill
        // of a bar under part of it is not.
        const QQuickItem* skin = SkinOf(label, stage);
        for (auto below = std::make_reverse_iterator(first); below != order.rend(); ++below) {
            if (below->cover < hides || !below->item->inherits("QQuickRectangle") || !skin->isAncestorOf(below->item) ||
                !below->area.contains(ink.center()) || below->area.left() > ink.left() ||
                below->area.right() < ink.right()) {
                continue;
            }
            if (!whole(below->area) &&
                (ink.left() - below->area.left() < leastRoom || below->area.right() - ink.right() < leastRoom)) {
                faults.push_back(fmt::format("the text \"{}\" touches the edges of {}", value, NameOf(*below->item)));
            }
            break;
        }
    }

    // A mark of the map or the menu drawn over an open panel.
    for (auto panel = order.begin(); panel != order.end(); ++panel) {
        const QQuickItem* slab = panel->item->parentItem();
        if (!slab || !slab->property("slab").toBool() || firstOf(*slab) != panel) continue;
        const QRectF area = slab->mapRectToScene(slab->boundingRect()) & panel->clip;
        for (auto above = panel + 1; above != order.end(); ++above) {
            if (slab->isAncestorOf(above->item) || !overlap(above->area, area)) continue;
            if (worldSpace(*above->item) || Declares(*above->item, "beneathPanels")) {
                faults.push_back(
                    fmt::format("{} is drawn over the open panel {}", NameOf(*above->item), NameOf(*slab)));
                break;
            }
        }
    }

    // A list whose rows would go on under what stands over it: the rows reach to both ends of its view once it is
    // scrolled to each, or only as far down as they go, when they are too few to scroll.
    std::vector<const QQuickItem*> lists;
    for (const Drawing& paint : order) {
        for (const QQuickItem* at = paint.item->parentItem(); at; at = at->parentItem()) {
            if (at->inherits("QQuickFlickable") && std::ranges::find(lists, at) == lists.end()) lists.push_back(at);
        }
    }
    for (const QQuickItem* list : lists) {
        const auto first = firstOf(*list);
        if (first == order.end()) continue;
        const qreal rows = list->property("contentHeight").toReal();
        QRectF view = list->mapRectToScene(list->boundingRect());
        if (rows < list->height()) view.setHeight(view.height() * rows / list->height());
        view &= first->clip;
        const QQuickItem* skin = SkinOf(list, stage);
        for (auto above = first; above != order.end(); ++above) {
            if (list->isAncestorOf(above->item) || !skin->isAncestorOf(above->item) || above->cover < hides) continue;
            if (!overlap(above->area, view) || above->area.adjusted(-noise, -noise, noise, noise).contains(view))
                continue;
            faults.push_back(fmt::format("the list {} runs under {}", NameOf(*list), NameOf(*above->item)));
            break;
        }
    }
    return faults;
}

std::vector<std::pair<const ControlItem*, QRectF>> SkinHost::TextsAround(const QQuickItem& item) const {
    std::vector<std::pair<const ControlItem*, QRectF>> texts;
    const QQuickItem* skin = SkinOf(&item, stage);
    for (const ControlItem* label : items) {
        if (!label || !skin || !skin->isAncestorOf(label) || !IsDrawn(*label)) continue;
        const QRectF inked = label->property("inked").toRectF();
        if (!inked.isEmpty()) texts.emplace_back(label, label->mapRectToItem(&item, inked));
    }
    return texts;
}

QVariantList SkinHost::textAreas(QQuickItem* item) const {
    QVariantList areas;
    if (item) {
        for (const auto& [label, area] : TextsAround(*item)) areas.append(area);
    }
    return areas;
}

QVariantList SkinHost::textAreasBeside(const QString& path) const {
    QVariantList areas;
    const SceneObject* object = engine.scene.Root().Find(path.toStdString());
    const ControlItem* item = object && IsVisible(*object) ? FindPressable(*object) : nullptr;
    if (!item || !item->IsLive() || !IsDrawn(*item)) return areas;
    for (const auto& [label, area] : TextsAround(*item)) areas.append(item->mapRectToItem(&stage, area));
    return areas;
}

void SkinHost::Sync() {
    if (failure) std::rethrow_exception(std::exchange(failure, nullptr));
    std::erase(items, nullptr);
    const std::size_t itemsBefore = items.size();
    std::erase_if(layers, [](const auto& layer) { return !layer.second.canvas; });
    std::erase_if(making, [](const auto& made) {
        if (made.second->Target()) return false;
        if (made.second->isReady()) delete made.second->object();
        return true;
    });
    if (slices.incubatingObjectCount() > 0) slices.Give();
    for (const Ref<Canvas>& canvas : Canvas::All()) {
        if (canvas && !canvas->skin.empty()) SyncLayer(*canvas);
    }
    // By index, because lists make new items as they learn their counts; those are synchronised in this same round.
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (items[index]) items[index]->Sync();
    }
    std::erase(items, nullptr);
    // Items made or gone: the heap and the renderer are tidied once all has been still for a while, so that the
    // work of tidying never falls in a frame that is busy already.
    if (items.size() != itemsBefore || !making.empty()) settled.start();
    if (!std::exchange(compiledAhead, true)) CompileAhead();
}

void SkinHost::SyncLayer(Canvas& canvas) {
    const bool seen = RootAlpha(canvas.object) > 0;
    auto layer = layers.find(&canvas);
    if (layer == layers.end()) {
        if (!seen) return;
        std::unique_ptr<ControlItem> root = spreadLoading ? LoadInSlices(canvas) : Load(canvas);
        if (!root && Waits(canvas)) return;
        layer = layers.emplace(&canvas, Layer{&canvas, std::move(root)}).first;
    }
    Layer& shown = layer->second;
    const double now = engine.time.unscaledTime;
    if (seen) shown.hiddenSince.reset();
    if (!seen && !shown.hiddenSince) shown.hiddenSince = now;
    if (shown.hiddenSince && now - *shown.hiddenSince > releaseAfterSeconds) {
        screenLetGo = screenLetGo || !canvas.worldSpace;
        layers.erase(layer);
        return;
    }
    if (shown.root) Place(canvas, *shown.root);
}

void SkinHost::SetPixelScale(qreal scale) {
    if (std::exchange(pixelScale, scale) != scale) Q_EMIT pixelScaleChanged();
}

void SkinHost::Prepare(Canvas& canvas, ControlItem& root) {
    root.BindAsRoot(canvas.object);
    Place(canvas, root);
}

// Off the stage until it stands, so that no half-made skin is drawn.
void SkinHost::Making::setInitialState(QObject* made) {
    if (auto* root = qobject_cast<ControlItem*>(made); root && canvas) host.Prepare(*canvas, *root);
}

std::unique_ptr<ControlItem> SkinHost::LoadInSlices(Canvas& canvas) {
    QQmlComponent& component = Compiled(canvas.skin);
    if (component.isLoading()) return nullptr;
    if (!component.isReady()) return Load(canvas);  // Which says why.
    auto& incubation = making[&canvas];
    if (!incubation) {
        incubation = std::make_unique<Making>(*this, canvas);
        component.create(*incubation, qml.rootContext());
    }
    if (incubation->isLoading()) return nullptr;
    const std::unique_ptr<Making> done = std::move(making.extract(&canvas).mapped());
    auto* root = qobject_cast<ControlItem*>(done->object());
    if (done->isReady() && root) {
        root->setParentItem(&stage);
        return std::unique_ptr<ControlItem>(root);
    }
    delete done->object();
    Report(fmt::format("the skin {} does not load as a Group", canvas.skin));
    return nullptr;
}

std::unique_ptr<ControlItem> SkinHost::Load(Canvas& canvas) {
    QQmlComponent component(&qml, SkinUrl(canvas.skin));
    std::unique_ptr<QObject> made(component.isReady() ? component.beginCreate(qml.rootContext()) : nullptr);
    auto* root = qobject_cast<ControlItem*>(made.get());
    if (root) {
        root->setParentItem(&stage);
        Prepare(canvas, *root);
    }
    if (made) component.completeCreate();
    if (root) return std::unique_ptr<ControlItem>(static_cast<ControlItem*>(made.release()));
    Report(fmt::format("the skin {} does not load as a Group: {}", canvas.skin, component.errorString().toStdString()));
    return nullptr;
}

bool SkinHost::Waits(const Canvas& canvas) const {
    const auto component = compiled.find(canvas.skin);
    return making.contains(&canvas) || (component != compiled.end() && component->second->isLoading());
}

/// On Qt's loader thread, so that making a skin need only make its items.
QQmlComponent& SkinHost::Compiled(const std::string& skin) {
    std::unique_ptr<QQmlComponent>& component = compiled[skin];
    if (!component) component = std::make_unique<QQmlComponent>(&qml, SkinUrl(skin), QQmlComponent::Asynchronous);
    return *component;
}

/// Behind the loading screen, the skins of every canvas that the game has made so far.
void SkinHost::CompileAhead() {
    for (const Ref<Canvas>& canvas : Canvas::All()) {
        if (canvas && !canvas->skin.empty()) Compiled(canvas->skin);
    }
}

void SkinHost::Place(const Canvas& canvas, ControlItem& root) const {
    if (!canvas.worldSpace || !engine.camera) {
        root.setSize(stage.size());
        root.setZ(canvas.sortingOrder);
        return;
    }
    // Labels shrink as the camera draws back, but only as far as they stay readable: their smallest text no lower in
    // the window than any text may be. Nearer ones lie on top.
    constexpr float designPixelsPerUnit = 16;
    const float pixelsPerUnit = engine.screenSize.y / (2 * engine.camera->orthographicSize);
    const Vector2 point = engine.camera->WorldToScreen(canvas.object.Position());
    const float readable = static_cast<float>(leastLetters / (smallestText * stage.scale()));
    root.setTransformOrigin(QQuickItem::TopLeft);
    root.setScale(std::max({std::min(pixelsPerUnit / designPixelsPerUnit, 1.0f), 0.6f, readable}));
    root.setPosition({point.x, point.y});
    root.setZ(canvas.sortingOrder + std::clamp(point.y / engine.screenSize.y, 0.0f, 0.99f));
}

float SkinHost::RootAlpha(const SceneObject& canvasObject) const {
    constexpr float margin = 200;
    const float alpha = EffectiveAlpha(canvasObject);
    if (alpha == 0 || !engine.camera || !canvasObject.GetBehaviour<Canvas>()->worldSpace) return alpha;
    const Vector2 point = engine.camera->WorldToScreen(canvasObject.Position());
    const Vector2 far = engine.screenSize + margin;
    return point.x > -margin && point.y > -margin && point.x < far.x && point.y < far.y ? alpha : 0;
}

ControlItem* SkinHost::FindPressable(const SceneObject& object) const {
    const auto found = std::ranges::find_if(items, [&object](const ControlItem* item) {
        return item && item->Target() == &object && item->isVisible() && item->Expects("Button");
    });
    return found == items.end() ? nullptr : found->data();
}

std::set<std::string> SkinHost::Problems() const {
    std::set<std::string> all = problems;
    for (const auto& [skin, component] : compiled) {
        if (component->isError()) all.insert(component->errorString().toStdString());
    }
    std::set<const SceneObject*> mirrored;
    // An effect looks at the texts as they are laid out now, rather than at its next round.
    std::set<QQuickItem*> effects;
    for (const ControlItem* item : items) {
        if (item && item->objectName() == "star" && item->parentItem()) effects.insert(item->parentItem());
    }
    for (QQuickItem* effect : effects) {
        if (effect->metaObject()->indexOfMethod("lookAround()") >= 0) QMetaObject::invokeMethod(effect, "lookAround");
    }
    for (const ControlItem* item : items) {
        if (item && item->IsLive()) mirrored.insert(item->Target());
        // Effects play around text: a star of one must not land on a text of its skin.
        if (item && item->objectName() == "star" && item->isVisible() && item->parentItem() &&
            IsDrawn(*item->parentItem())) {
            const QRectF landing = item->property("landing").toRectF();
            for (const auto& [label, area] : TextsAround(*item->parentItem())) {
                if (!landing.intersects(area)) continue;
                all.insert(fmt::format("a star of an effect lands on the text \"{}\"",
                                       label->property("value").toString().toStdString()));
            }
        }
        // Every text stays upright, tilted at most a little for flourish.
        constexpr qreal mostTilt = 45;
        if (item && !item->property("inked").toRectF().isEmpty() && IsDrawn(*item)) {
            const QPointF along = item->mapToScene({1, 0}) - item->mapToScene({0, 0});
            if (std::abs(qRadiansToDegrees(std::atan2(along.y(), along.x()))) > mostTilt) {
                all.insert(
                    fmt::format("the text \"{}\" is not upright", item->property("value").toString().toStdString()));
            }
        }
        if (item && item->property("fits").isValid() && !item->property("fits").toBool() && IsDrawn(*item)) {
            const SceneObject* place = nullptr;
            for (const QQuickItem* at = item; at && !place; at = at->parentItem()) {
                if (const auto* bound = qobject_cast<const ControlItem*>(at)) place = bound->Target();
            }
            all.insert(fmt::format("the text \"{}\" does not fit in {}",
                                   item->property("value").toString().toStdString(),
                                   place ? place->Path() : "its skin"));
        }
    }
    for (const Control* control : engine.scene.Root().GetBehavioursInChildren<Control>()) {
        const SceneObject& object = control->object;
        const Canvas* canvas = object.GetBehaviourInParents<Canvas>();
        if (!canvas && object.GetBehaviour<BoxCollider>()) continue;  // A model that can be tapped.
        const bool inView = IsVisible(object) && (!canvas || RootAlpha(canvas->object) > 0);
        if (inView && !mirrored.contains(&object)) all.insert(fmt::format("no skin shows {}", object.Path()));
    }
    return all;
}

void SkinHost::Report(const std::string& problem) {
    if (problems.insert(problem).second) Log::Warning("[SKIN] {}", problem);
}

void SkinHost::Guard(const std::function<void()>& action) {
    try {
        action();
    } catch (...) {
        failure = std::current_exception();
    }
}

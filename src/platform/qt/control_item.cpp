/*
 * Copies one scene object's state into the properties of a QML item on each Sync, and hands
 * presses, releases and scroll positions back to that object's behaviours. Sync settles which
 * object the item stands for, then its placement, and goes on to its content if it is shown. Items
 * nest through `scope`, the nearest enclosing item that is bound: when that one is not live, those
 * inside it stop before looking anything up. Signals go out where a value differs from the last
 * one seen.
 */
#include "platform/qt/control_item.h"

#include <QtMath>
#include <algorithm>
#include <cmath>

#include "platform/qt/skin_host.h"

void RowModel::Resize(int count) {
    if (count > rows) {
        // Both ends of the range are inclusive: growing from 3 to 5 announces rows 3 and 4. `rows`
        // must change between the begin and end calls, as views ask for the count afterwards.
        beginInsertRows({}, rows, count - 1);
        rows = count;
        endInsertRows();
    } else if (count < rows) {
        beginRemoveRows({}, count, rows - 1);
        rows = count;
        endRemoveRows();
    }
}

QAbstractListModel* ControlItem::Rows() {
    if (!rowModel) {
        rowModel = new RowModel(this);
        rowModel->Resize(count);
    }
    return rowModel;
}

void ControlItem::classBegin() {
    QQuickItem::classBegin();
    host = &SkinHost::Of(*this);
    host->Enlist(*this);
    // Forgetting the scope's object makes the next Sync look the target up again under the new
    // path.
    connect(this, &ControlItem::targetChanged, this, [this] { scopeTarget = nullptr; });
}

void ControlItem::press() {
    if (target && behaviours.button) host->Guard([this] { behaviours.button->OnPointerDown(); });
}

void ControlItem::release(bool inside) {
    if (target && behaviours.button) host->Guard([this, inside] { behaviours.button->OnPointerUp(inside); });
}

void ControlItem::reportScroll(qreal position) {
    // `jumps` is left alone, so SyncContent does not send this position back as a scroll request.
    if (target && behaviours.scroll) behaviours.scroll->position = static_cast<float>(position);
}

void ControlItem::BindAsRoot(SceneObject& canvasObject) {
    isRoot = true;
    Bind(&canvasObject);
}

void ControlItem::componentComplete() {
    QQuickItem::componentComplete();
    complete = true;
}

void ControlItem::Sync() {
    if (!complete) return;
    // A row that its list has let go loses its index on the way out, and with it its place among the scopes.
    if (!WantsTarget()) {
        live = false;
        return;
    }
    if (!isRoot) {
        if (!scope) scope = FindScope();
        live = scope && scope->live;
        if (!live) {
            // What bursts out of sight must not do so again on coming into view.
            if (target && behaviours.effect) seenBursts = behaviours.effect->bursts;
            return;
        }
        // A child is looked up each time, since the list may have shifted under its index. A path
        // is looked up again when it has no target or its scope stands for another object.
        if (child >= 0 || !target || scopeTarget != scope->target) {
            scopeTarget = scope->target;
            Bind(FindTarget());
        }
    }
    // A different number of behaviours means that the gathered pointers are out of date, so the
    // same object is bound again.
    if (target && behaviours.count != target->Behaviours().size()) Bind(target.Get());
    SyncPlacement();
    live = shown;
    if (live) SyncContent();
}

ControlItem* ControlItem::FindScope() const {
    for (QQuickItem* above = parentItem(); above; above = above->parentItem()) {
        auto* item = qobject_cast<ControlItem*>(above);
        if (item && item->WantsTarget()) return item;
    }
    return nullptr;
}

SceneObject* ControlItem::FindTarget() const {
    if (child >= 0) {
        const auto& children = scope->target->Children();
        // An index past the end gives null, which SyncPlacement turns into a hidden item.
        return child < std::ssize(children) ? children[child].get() : nullptr;
    }
    const std::string path = control.toStdString();
    for (const ControlItem* outer = scope; outer; outer = outer->scope) {
        if (SceneObject* found = outer->target->Find(path)) return found;
    }
    host->Report(fmt::format("a skin names the unknown control \"{}\" in {}", path, scope->target->Path()));
    return nullptr;
}

void ControlItem::Bind(SceneObject* object) {
    if (object == target.Get() && (!object || behaviours.count == object->Behaviours().size())) return;
    target = object;
    // `behaviours` still holds the previous object's pointers here, so they may be used only while
    // `target` is set.
    if (!object) return;
    behaviours = {object->GetBehaviour<CanvasGroup>(),    object->GetBehaviour<Text>(),
                  object->GetBehaviour<Image>(),          object->GetBehaviour<Button>(),
                  object->GetBehaviour<ScrollView>(),     object->GetBehaviour<MeasuredRect>(),
                  object->GetBehaviour<ParticleEffect>(), object->Behaviours().size()};
    // Bursts from before the binding count as seen, so they are not played late.
    seenBursts = behaviours.effect ? behaviours.effect->bursts : 0;
    const auto isExpected = [name = expects.toStdString()](const auto& behaviour) { return behaviour->IsA(name); };
    if (!expects.isEmpty() && std::ranges::none_of(object->Behaviours(), isExpected)) {
        host->Report(fmt::format("a skin takes {} for a {}", object->Path(), expects.toStdString()));
    }
}

void ControlItem::SyncPlacement() {
    if (!target) return Change(shown, false, &ControlItem::shownChanged);
    // An item on the same object as its scope is faded and moved along with that already.
    const bool own = !isRoot && target != scope->target;
    const CanvasGroup* group = own || isRoot ? behaviours.group : nullptr;
    const float opacity = isRoot ? host->RootAlpha(*target) : group ? group->alpha : 1;
    // A fully transparent object counts as hidden, which spares it and the items inside it the
    // work on content.
    Change(shown, target->ActiveInHierarchy() && opacity > 0, &ControlItem::shownChanged);
    Change(alpha, opacity, &ControlItem::alphaChanged);
    Change(blocks, !group || group->blocksRaycasts, &ControlItem::blocksChanged);
    if (!own) return;
    const Quaternion& rotation = target->localRotation;
    Change(shift, {target->localPosition.x, target->localPosition.y}, &ControlItem::shiftChanged);
    Change(zoom, target->localScale.x, &ControlItem::zoomChanged);
    // For a rotation about z the quaternion holds the sine and cosine of half the angle: z = w =
    // 0.7071 gives 45 degrees, doubled to 90.
    Change(turn, qRadiansToDegrees(2 * std::atan2(rotation.z, rotation.w)), &ControlItem::turnChanged);
}

void ControlItem::SyncContent() {
    const int rows = static_cast<int>(target->Children().size());
    const int step = host->RowsPerFrame();
    // Spreads the building of a long list over frames: 35 children at 10 a frame give 10, 20, 30,
    // 35. Shrinking happens at once, and a step of 0 sets no limit.
    Change(count, step > 0 && rows > count ? std::min(rows, count + step) : rows, &ControlItem::countChanged);
    if (rowModel) rowModel->Resize(count);
    // Compared in the game's own encoding, so that an unchanged text is not converted on each
    // pass.
    if (behaviours.text && sourceText != behaviours.text->text) {
        sourceText = behaviours.text->text;
        Change(text, QString::fromStdString(sourceText), &ControlItem::textChanged);
    }
    if (const Image* image = behaviours.image) {
        if (std::exchange(sourceSprite, image->sprite) != image->sprite) {
            Change(sprite, sourceSprite ? QString::fromStdString(sourceSprite->name) : "", &ControlItem::spriteChanged);
        }
        const auto [red, green, blue, opacity] = image->color;
        Change(tint, QColor::fromRgbF(red, green, blue, opacity), &ControlItem::tintChanged);
        Change(grey, image->grey, &ControlItem::greyChanged);
        Change(fill, image->FillAmount(), &ControlItem::fillChanged);
    }
    if (const Button* button = behaviours.button) {
        // The difference of two mapped points drops the item's position, and its length is the
        // scale whatever the rotation. The lower bound keeps a collapsed item's scale above zero.
        const QPointF unit = mapToScene({1, 0}) - mapToScene({0, 0});
        Change(windowScale, std::max(1e-3, std::hypot(unit.x(), unit.y())), &ControlItem::windowScaleChanged);
        Change(interactable, button->State() != ButtonState::Disabled, &ControlItem::interactableChanged);
        Change(down, button->State() == ButtonState::Pressed, &ControlItem::downChanged);
    }
    if (const ParticleEffect* effect = behaviours.effect) {
        Change(playing, effect->playing, &ControlItem::playingChanged);
        // Several bursts since the last pass give one signal.
        if (std::exchange(seenBursts, effect->bursts) != effect->bursts) Q_EMIT burst();
    }
    if (const ScrollView* scroll = behaviours.scroll) {
        if (std::exchange(seenJumps, scroll->jumps) != scroll->jumps) Q_EMIT scrollRequested(scroll->position);
    }
    if (behaviours.rect) Measure();
}

void ControlItem::Measure() const {
    const QQuickItem* flickable = EnclosingFlickable(*this);
    // Inside a Flickable the place is measured against the moving content, so scrolling does not
    // change it.
    const QQuickItem* frame = flickable ? flickable->property("contentItem").value<QQuickItem*>() : &host->Stage();
    const QRectF place = mapRectToItem(frame, boundingRect());
    behaviours.rect->position = Vector2(place.x(), place.y());
    behaviours.rect->size = Vector2(place.width(), place.height());
}

QQuickItem* EnclosingFlickable(const QQuickItem& item) {
    // The search starts at the parent, so a Flickable does not find itself. The class is matched
    // by name because Qt keeps its header private.
    QQuickItem* above = item.parentItem();
    while (above && !above->inherits("QQuickFlickable")) above = above->parentItem();
    return above;
}

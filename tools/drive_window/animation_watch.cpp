#include "drive_window/animation_watch.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace {

bool IsAnimation(const QObject& object) {
    return object.inherits("QQuickAbstractAnimation");
}

/// Every animation of its own: not a part of a group, nor one that a behaviour or a transition runs, since those
/// start again at every change of what they follow.
template <typename Visit>
void Walk(const QQuickItem& item, const Visit& visit) {
    for (QObject* child : item.children()) {
        if (IsAnimation(*child)) visit(*child);
    }
    for (const QQuickItem* child : item.childItems()) Walk(*child, visit);
}

/// Seconds from start to end, or nothing for one that repeats for ever.
std::optional<double> Length(const QObject& animation) {
    const int loops = animation.property("loops").toInt();
    if (loops < 1) return std::nullopt;
    double once = 0;
    if (const QVariant duration = animation.property("duration"); duration.isValid()) {
        once = duration.toDouble() / 1000;
    } else {
        const bool together = animation.inherits("QQuickParallelAnimation");
        for (const QObject* part : animation.children()) {
            if (!IsAnimation(*part)) continue;
            const std::optional<double> length = Length(*part);
            if (!length) return std::nullopt;
            once = together ? std::max(once, *length) : once + *length;
        }
    }
    return once * loops;
}

std::string Describe(const QObject* object) {
    for (; object; object = object->parent()) {
        const QVariant control = object->property("control");
        if (control.isValid() && !control.toString().isEmpty()) return control.toString().toStdString();
    }
    return "the stage";
}

}  // namespace

void AnimationWatch::Check(const QQuickItem& stage, std::string& problems) {
    // An animation ends on the first frame past its length; the longest frame is a third of a second.
    constexpr double slack = 0.35;
    const double at = now();
    std::map<const QObject*, Run> running;
    Walk(stage, [&](QObject& animation) {
        const std::optional<double> length = Length(animation);
        if (!length || !animation.property("running").toBool()) return;
        const auto known = runs.find(&animation);
        const bool seen = known != runs.end() && known->second.animation == &animation;
        if (!seen) connect(&animation, SIGNAL(started()), this, SLOT(Started()), Qt::UniqueConnection);
        const Run& run = running.emplace(&animation, seen ? known->second : Run{&animation, at}).first->second;
        if (at - run.startedAt > *length + slack) {
            problems +=
                fmt::format("\n  a {} under {} has run for {:.1f} s of game time, though it lasts {:.2f} s",
                            animation.metaObject()->className(), Describe(&animation), at - run.startedAt, *length);
        }
    });
    runs = std::move(running);
}

void AnimationWatch::Started() {
    const QObject* animation = sender();
    runs.insert_or_assign(animation, Run{const_cast<QObject*>(animation), now()});
}

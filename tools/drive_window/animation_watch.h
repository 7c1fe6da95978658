#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <functional>
#include <map>
#include <optional>
#include <string>

/// Remembers when each animation of the skins last started, in game time, to catch one that runs on past its length:
/// one that follows the wall clock rather than the game's, or that nothing stops.
class AnimationWatch final : public QObject {
    Q_OBJECT

public:
    /// `now` gives the game's time in seconds.
    explicit AnimationWatch(std::function<double()> now) : now(std::move(now)) {}

    /// Adds a line to `problems` for each animation under `stage` that has run longer than it lasts.
    void Check(const QQuickItem& stage, std::string& problems);

private Q_SLOTS:
    void Started();

private:
    struct Run {
        QPointer<QObject> animation;
        double startedAt;
    };

    std::function<double()> now;
    std::map<const QObject*, Run> runs;
};

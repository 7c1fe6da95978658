// The line `follow MOST_SECONDS`: a new player who knows nothing of the game and does only what the tutorial shows.
// They read a speech and press its button; they do what the task says where the screen shows how; they tap what a
// pointer points at once it is in view; otherwise they wait. They never move the camera and never look behind the
// screen: the pointers' targets, the visible texts and the bars are all that they go by. While a screen or a dialog
// is open they look at it alone, whatever else the window might let a tap reach beside it.
//
// Such a player is lost when they have looked for a while and found nothing to do, unless the task box shows how far
// they are towards the end of the step: then the run fails, with what was on the screen.

#include <array>
#include <optional>
#include <utility>

#include "core/camera/camera_movement.h"
#include "core/config/localization.h"
#include "core/worlds/controllers.h"
#include "drive/driver.h"
#include "drive/hands.h"
#include "economy/trading/components.h"
#include "engine/controls/controls.h"
#include "engine/graphics/camera.h"
#include "progression/tutorial/components.h"
#include "ui/framework/ui_system.h"

namespace {

/// Slower than a player who knows the game: each look at the screen comes this long after the last.
constexpr double secondsPerLook = 1.5;
/// How long a speech is read before its button is pressed.
constexpr double readingSeconds = 3;
constexpr double step = 1.0 / 30;
/// Longer than this with nothing to do, outside a wait that the task box counts, and the player is lost.
constexpr double mostSecondsLost = 10;

class Follower {
public:
    explicit Follower(Driver& driver)
        : driver(driver),
          hands(driver),
          speech(hands.Find("TutorialScreen/messageBox/actionButton")),
          task(*hands.Find("TutorialScreen/taskBox/taskText").GetBehaviour<Text>()),
          progress(*hands.Find("TutorialScreen/taskBox/progressText").GetBehaviour<Text>()),
          pointers(hands.Find("TutorialScreen/pointers")),
          city(hands.Find("TradingCityScreen")) {}

    /// Taps what the screen asks for, or nothing. Returns whether it tapped.
    bool Look() {
        if (Hands::Obstacle(speech).empty()) {
            driver.Run(readingSeconds, step);
            hands.Press(speech);
            return true;
        }
        // What the task says comes first where the screen shows how: on a city's screen, the orange part is upgraded
        // as soon as it can be, a level a look, and nothing else is done there. Elsewhere the pointer leads the way.
        if (IsVisible(task.object) && task.text == LocalizeString("tutorial.upgradeMore") && IsVisible(city)) {
            SceneObject* slowest = Slowest();
            if (slowest) hands.Press(*slowest, 0, /*reveal=*/false);
            return slowest != nullptr;
        }
        SceneObject* target = PointedAt();
        if (!target) return false;
        hands.Press(*target, 0, /*reveal=*/false);
        return true;
    }

    /// The task that the player has in front of them, or "no task".
    std::string Task() const { return IsVisible(task.object) ? task.text : "no task"; }

    /// The task box shows how far the step has come, savings against a price or the seconds left: the player waits
    /// for it, and is not lost.
    bool WaitsForProgress() const {
        return IsVisible(task.object) && IsVisible(progress.object) && !progress.text.empty();
    }

    /// The task asks the player to look on while the view rides with something, as it does.
    bool Watches() const {
        const CameraMovementController* camera = driver.GetGame().Region().cameraMovement.Get();
        return IsVisible(task.object) && camera && camera->IsLockedOnElement();
    }

    /// What the player sees of the tutorial, for a failure.
    std::string Shown() const {
        std::string shown = IsVisible(task.object) ? fmt::format("the task \"{}\"", task.text) : "no task";
        for (const auto& pointer : pointers.Children()) {
            if (!IsVisible(*pointer)) continue;
            const SceneObject* target = Target(*pointer);
            shown += fmt::format(", the pointer {} at {} ({})", pointer->Name(),
                                 target ? hands.PathOf(*target) : "nothing", target ? Seen(*target) : "none");
        }
        return shown;
    }

private:
    SceneObject* Target(SceneObject& pointer) const {
        const SceneObject* aim = pointer.Find("aim");
        const auto* path = aim ? aim->GetBehaviour<Text>() : nullptr;
        return path ? driver.GetGame().engine.scene.Root().Find(path->text) : nullptr;
    }

    /// Empty when the player can see the target and tap it.
    std::string Seen(const SceneObject& target) const {
        std::string obstacle = Hands::Obstacle(target);
        if (!obstacle.empty()) return obstacle;
        const EntityView* top = driver.GetGame().Region().uiSystem->TopView();
        if (top && LiesUnder(target, *top)) return "behind " + top->object.Name();
        const Canvas* canvas = target.GetBehaviourInParents<Canvas>();
        if (canvas && !canvas->worldSpace) return {};
        const Engine& engine = driver.GetGame().engine;
        const Vector2 point = engine.camera->WorldToScreen((canvas ? canvas->object : target).Position());
        const bool inView =
            point.x >= 0 && point.y >= 0 && point.x <= engine.screenSize.x && point.y <= engine.screenSize.y;
        return inView ? "" : "out of view";
    }

    /// Of the pointers shown, the last listed whose target can be tapped: they stand in the order in which a player
    /// comes to their controls, as the window shows them.
    SceneObject* PointedAt() const {
        SceneObject* found = nullptr;
        for (const auto& pointer : pointers.Children()) {
            if (!IsVisible(*pointer)) continue;
            SceneObject* target = Target(*pointer);
            if (target && Seen(*target).empty()) found = target;
        }
        return found;
    }

    /// "Upgrade the orange part": on a city's screen, the part whose bar is the shortest while not full, as the
    /// screen marks it. The delivery is upgraded through its lines.
    SceneObject* Slowest() const {
        static constexpr std::pair<const char*, std::array<const char*, 3>> parts[] = {
            {"factory", {"factory/upgradeButton"}},
            {"delivery",
             {"delivery/cars/upgradeButton", "delivery/trains/upgradeButton", "delivery/ships/upgradeButton"}},
            {"city", {"city/upgradeButton"}},
        };
        SceneObject& screen = city;
        const std::array<const char*, 3>* buttons = nullptr;
        double weakest = 1;
        for (const auto& [part, upgrades] : parts) {
            const SceneObject* bar = screen.Find(std::string(part) + "/output");
            const auto* fill = bar ? bar->GetBehaviour<Image>() : nullptr;
            if (fill && IsVisible(*bar) && fill->FillAmount() < weakest) {
                weakest = fill->FillAmount();
                buttons = &upgrades;
            }
        }
        for (const char* path : buttons ? *buttons : std::array<const char*, 3>{}) {
            SceneObject* button = path ? screen.Find(path) : nullptr;
            if (button && Seen(*button).empty()) return button;
        }
        return nullptr;
    }

    Driver& driver;
    Hands hands;
    SceneObject& speech;
    const Text& task;
    const Text& progress;
    SceneObject& pointers;
    SceneObject& city;
};

std::string Follow(Driver& driver, Arguments& arguments) {
    const double most = arguments.Time("MOST_SECONDS", step).seconds;
    Follower follower(driver);
    EntityFilter<With<TutorialComponent>, Without<TutorialCompleteState>> unfinished(driver.Region());
    EntityFilter<With<FactoryBoughtState>> factories(driver.Region());
    const DateTime start = driver.clock.Now();
    const auto played = [&] { return (driver.clock.Now() - start).TotalSeconds(); };
    std::optional<double> secondCity;
    // Since when the player has found nothing to do: from the look before the first that found nothing. And the longest
    // such time, with its task.
    constexpr double notLost = -1;
    double lostSince = notLost;
    double lastLook = 0;
    double longestWait = 0;
    std::string longestTask = "no task";
    while (unfinished.Any()) {
        Require(played() < most, "the tutorial is not over after {} s, with {} on the screen", most, follower.Shown());
        const double now = played();
        const bool tapped = follower.Look();
        if (tapped || follower.Watches() || follower.WaitsForProgress()) {
            lostSince = notLost;
        } else {
            if (lostSince == notLost) lostSince = lastLook;
            const double lost = now - lostSince;
            if (lost > longestWait) std::tie(longestWait, longestTask) = std::pair(lost, follower.Task());
            Require(lost <= mostSecondsLost,
                    "the player has found nothing to do for {:.1f} s at {:.0f} s, with {} on the screen", lost, now,
                    follower.Shown());
        }
        lastLook = now;
        if (tapped) driver.Run(Hands::settleSeconds, step);
        driver.Run(secondsPerLook, step);
        if (!secondCity && factories.EntityCount() >= 2) secondCity = played();
    }
    return fmt::format("second city at {}, tutorial done at {:.0f} s, longest wait {:.1f} s at \"{}\"\n",
                       secondCity ? fmt::format("{:.0f} s", *secondCity) : "never", played(), longestWait, longestTask);
}

}  // namespace

void AddFollowCommand(Driver& driver) {
    driver.commands["follow"] = Follow;
}

// The line `follow MOST_SECONDS`: a new player who knows nothing of the game and does only what the tutorial shows.
// They read a speech and press its button; they do what the task says where the screen shows how; they tap what a
// pointer points at once it is in view; otherwise they wait. They never move the camera and never look behind the
// screen: the pointers' targets, the visible texts and the bars are all that they go by.

#include <array>
#include <utility>

#include "core/config/localization.h"
#include "drive/driver.h"
#include "drive/hands.h"
#include "engine/controls/controls.h"
#include "engine/graphics/camera.h"
#include "progression/tutorial/components.h"

namespace {

/// Slower than a player who knows the game: each look at the screen comes this long after the last.
constexpr double secondsPerLook = 1.5;
/// How long a speech is read before its button is pressed.
constexpr double readingSeconds = 3;
constexpr double step = 1.0 / 30;

class Follower {
public:
    explicit Follower(Driver& driver)
        : driver(driver),
          hands(driver),
          speech(hands.Find("TutorialScreen/messageBox/actionButton")),
          task(*hands.Find("TutorialScreen/taskBox/taskText").GetBehaviour<Text>()),
          pointers(hands.Find("TutorialScreen/pointers")) {}

    /// Taps what the screen asks for, or nothing. Returns whether it tapped.
    bool Look() {
        if (Hands::Obstacle(speech).empty()) {
            driver.Run(readingSeconds, step);
            hands.Press(speech);
            return true;
        }
        // What the task says comes first where the screen shows how; the pointer leads the way there.
        const bool upgrade = IsVisible(task.object) && task.text == LocalizeString("tutorial.saveForCity");
        SceneObject* target = upgrade ? Slowest() : nullptr;
        if (!target) target = PointedAt();
        if (!target) return false;
        hands.Press(*target, 0, /*reveal=*/false);
        return true;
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
        SceneObject& screen = hands.Find("TradingCityScreen");
        if (!IsVisible(screen)) return nullptr;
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
    SceneObject& pointers;
};

std::string Follow(Driver& driver, Arguments& arguments) {
    const double most = arguments.Time("MOST_SECONDS", step).seconds;
    Follower follower(driver);
    EntityFilter<With<TutorialComponent>, Without<TutorialCompleteState>> unfinished(driver.Region());
    const DateTime start = driver.clock.Now();
    while (unfinished.Any()) {
        Require((driver.clock.Now() - start).TotalSeconds() < most,
                "the tutorial is not over after {} s, with {} on the screen", most, follower.Shown());
        if (follower.Look()) driver.Run(Hands::settleSeconds, step);
        driver.Run(secondsPerLook, step);
    }
    return fmt::format("the tutorial is over after {:.0f} s\n", (driver.clock.Now() - start).TotalSeconds());
}

}  // namespace

void AddFollowCommand(Driver& driver) {
    driver.commands["follow"] = Follow;
}

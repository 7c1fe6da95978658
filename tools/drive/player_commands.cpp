// Lines that touch and read the game as a player does.

#include <algorithm>

#include "drive/driver.h"
#include "drive/hands.h"
#include "engine/controls/controls.h"
#include "engine/graphics/camera.h"

namespace {

/// Lets the game answer, and ends or restarts it if that is its answer.
std::string Settle(Driver& driver) {
    // The run comes first, so that a request the game raises a few frames after the touch is still
    // seen below. A restart request wins when both are raised.
    driver.Run(Hands::settleSeconds);
    if (driver.GetGame().engine.RestartRequested()) {
        driver.Kill();
        driver.Start();
    } else if (driver.GetGame().engine.QuitRequested()) {
        driver.Quit();
    }
    return {};
}

std::string Tap(Driver& driver, Arguments& arguments) {
    Hands hands(driver);
    hands.Press(hands.Find(arguments.Word("PATH")));
    return Settle(driver);
}

std::string Hold(Driver& driver, Arguments& arguments) {
    // PATH and SECONDS are read in statements of their own, because C++ leaves open the order in
    // which the arguments of one call are evaluated, and Arguments is read in the order of the
    // line.
    const std::string_view path = arguments.Word("PATH");
    const double seconds = arguments.Time("SECONDS", Driver::defaultStep).seconds;
    Hands hands(driver);
    hands.Press(hands.Find(path), seconds);
    return Settle(driver);
}

std::string Key(Driver& driver, Arguments& arguments) {
    // The word is read and checked before anything is pressed, so `key enter` fails without
    // touching the game.
    Require(arguments.Word("the key") == "back", "the only key is \"back\"");
    Hands(driver).PressBack();
    return Settle(driver);
}

std::string Drag(Driver& driver, Arguments& arguments) {
    // Braces evaluate their elements from left to right, so X is read before Y. Parentheses would
    // not promise that.
    const Vector2 from{arguments.Place("X"), arguments.Place("Y")};
    const Vector2 to{arguments.Place("the second X"), arguments.Place("the second Y")};
    Hands(driver).Drag(from, to);
    return Settle(driver);
}

std::string Wheel(Driver& driver, Arguments& arguments) {
    Hands(driver).Wheel(static_cast<float>(arguments.Place("STEPS")));
    return Settle(driver);
}

// Hands the object's position to Reveal. It does not end in Settle as the touches do, so no
// restart or quit request is acted on here.
std::string Look(Driver& driver, Arguments& arguments) {
    Hands hands(driver);
    hands.Reveal(hands.Find(arguments.Word("PATH")).Position());
    return {};
}

std::string CameraView(Driver& driver, Arguments& /*arguments*/) {
    const Camera& camera = driver.GetCamera();
    // A ray through the middle of the view, followed down to the ground; with no point on the
    // ground the line reads `at 0 0`. Halves round away from zero: x 12.5 and z -3.5 print as `at
    // 13 -4`.
    const Vector3 middle = camera.ViewportPointToRay({0.5f, 0.5f}).OnGround().value_or(Vector3(0));
    return fmt::format("at {} {} size {}\n", std::lround(middle.x), std::lround(middle.z),
                       std::lround(camera.orthographicSize));
}

std::string ReadText(Driver& driver, Arguments& arguments) {
    const SceneObject& object = Hands(driver).Find(arguments.Word("PATH"));
    const auto* text = object.GetBehaviour<Text>();
    Require(text != nullptr, "it is no text");
    // A hidden text is an error here, while `state` takes hiding as an ordinary answer.
    Require(IsVisible(object), "it is hidden");
    return text->text + "\n";
}

// The order of the checks decides the answer: a hidden button is `hidden` whatever else stops it,
// and only a visible button is asked for its obstacle. An empty obstacle means that nothing stops
// a press.
std::string State(Driver& driver, Arguments& arguments) {
    const SceneObject& object = Hands(driver).Find(arguments.Word("PATH"));
    if (!IsVisible(object)) return "hidden\n";
    if (!object.GetBehaviour<Button>()) return "shown\n";
    const std::string obstacle = Hands::Obstacle(object);
    return (obstacle.empty() ? "enabled" : obstacle) + "\n";
}

// Empty for a control that is neither text, image nor button, which Controls takes as the sign to
// leave it out. An image without a sprite is still described, with an empty name: `image "" fill
// 1.00 alpha 0.50`.
std::string Describe(const Control& control) {
    if (const auto* text = dynamic_cast<const Text*>(&control)) return fmt::format("text \"{}\"", text->text);
    if (const auto* image = dynamic_cast<const Image*>(&control)) {
        return fmt::format("image \"{}\" fill {:.2f} alpha {:.2f}", image->sprite ? image->sprite->name : "",
                           image->FillAmount(), image->color.a);
    }
    if (!dynamic_cast<const Button*>(&control)) return {};
    const std::string obstacle = Hands::Obstacle(control.object);
    return "button " + (obstacle.empty() ? "enabled" : obstacle);
}

std::string Controls(Driver& driver, Arguments& /*arguments*/) {
    std::string output;
    // Goes by control, not by object: an object with both an image and a button gets two lines
    // under the same path.
    for (const Control* control : driver.GetGame().engine.scene.Root().GetBehavioursInChildren<Control>()) {
        const std::string description = IsVisible(control->object) ? Describe(*control) : "";
        if (!description.empty()) output += fmt::format("{} {}\n", Hands(driver).PathOf(control->object), description);
    }
    return output;
}

/// The hit areas are the skins', and only the window lays them out.
std::string Targets(Driver& driver, Arguments& /*arguments*/) {
    Require(driver.window != nullptr, "hit areas need --window: only the window lays the skins out");
    driver.GetGame();
    const Hands hands(driver);
    std::vector<std::string> lines;
    for (const TouchTarget& target : driver.window->Targets()) {
        lines.push_back(fmt::format("{} {}x{} at {},{}{}\n", hands.PathOf(*target.object), target.width, target.height,
                                    target.x, target.y, target.inPart ? " in part" : ""));
    }
    // Makes the output independent of the order in which the window lists its targets. Lines
    // compare as text, so for one path `100x40` comes before `90x40`.
    std::ranges::sort(lines);
    std::string output;
    for (const std::string& line : lines) output += line;
    return output;
}

/// Only the window draws the skins, one over another.
std::string Layout(Driver& driver, Arguments& /*arguments*/) {
    Require(driver.window != nullptr, "what covers what needs --window: only the window draws the skins");
    driver.GetGame();
    std::string output;
    for (const std::string& fault : driver.window->Layering()) output += "layout: " + fault + "\n";
    return output;
}

std::string Shot(Driver& driver, Arguments& arguments) {
    Require(driver.window != nullptr, "a picture needs --window");
    driver.GetGame();
    driver.window->Shot(arguments.Word("FILE"));
    return {};
}

}  // namespace

// The key is the word that a line begins with. Assigning to a key that is already there replaces
// its handler, so a new command needs a name of its own.
void AddPlayerCommands(Driver& driver) {
    auto& commands = driver.commands;
    commands["tap"] = Tap;
    commands["hold"] = Hold;
    commands["key"] = Key;
    commands["drag"] = Drag;
    commands["wheel"] = Wheel;
    commands["look"] = Look;
    commands["camera"] = CameraView;
    commands["text"] = ReadText;
    commands["state"] = State;
    commands["controls"] = Controls;
    commands["targets"] = Targets;
    commands["layout"] = Layout;
    commands["shot"] = Shot;
}

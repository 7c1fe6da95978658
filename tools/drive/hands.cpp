/*
 * Turns presses, drags, wheel turns and the back key into input for the running game. Press checks
 * Obstacle, brings things in the world into view, and then goes to PressButton for what lies on a
 * canvas or to PressInWorld for what has colliders. Both hold the finger down by running the
 * driver's frames, in which the game may destroy the very object that is pressed. What must be
 * known about it is therefore read before those frames or through a Ref.
 */
#include "drive/hands.h"

#include "core/camera/camera_movement.h"
#include "drive/driver.h"
#include "engine/controls/controls.h"
#include "engine/input/picking.h"
#include "ui/framework/ui_system.h"

namespace {

SceneObject& InterfaceRoot(const Driver& driver) {
    return driver.GetGame().Region().uiSystem->object;
}

}  // namespace

SceneObject& Hands::Find(std::string_view path) const {
    // The interface is searched first, so it wins when the same path also exists from the top of
    // the scene.
    SceneObject* object = InterfaceRoot(driver).Find(path);
    if (!object) object = driver.GetGame().engine.scene.Root().Find(path);
    Require(object != nullptr, "there is no \"{}\"", path);
    return *object;
}

std::string Hands::PathOf(const SceneObject& object) const {
    // With the slash, only what lies below the root is shortened, not a neighbour whose name
    // merely begins the same way.
    const std::string root = InterfaceRoot(driver).Path() + "/";
    const std::string path = object.Path();
    return path.starts_with(root) ? path.substr(root.size()) : path;
}

std::string Hands::Obstacle(const SceneObject& object) {
    const auto* button = object.GetBehaviour<Button>();
    // An object in the world counts when it, or something below it, has a box collider. On a
    // canvas only a Button will do.
    const bool pickable =
        !object.GetBehaviourInParents<Canvas>() && !object.GetBehavioursInChildren<BoxCollider>().empty();
    if (!button && !pickable) return "nothing to tap";
    if (!IsVisible(object)) return "hidden";
    if (button && !button->IsInteractable()) return "disabled";
    const Canvas* cover = CoveringCanvas(object);
    return cover ? "covered by " + cover->object.Name() : "";
}

void Hands::Press(SceneObject& object, double seconds, bool reveal) {
    // Reveal runs frames, and the object may be gone after them.
    const Ref<SceneObject> alive = &object;
    const Canvas* canvas = object.GetBehaviourInParents<Canvas>();
    // Only what stands in the world moves with the camera. An object that could not be pressed
    // anyway does not move the view.
    if (reveal && Obstacle(object).empty() && (!canvas || canvas->worldSpace))
        Reveal((canvas ? canvas->object : object).Position());
    // Asked again, since the frames that Reveal ran may have changed the answer.
    const std::string obstacle = alive ? Obstacle(object) : "gone";
    Require(obstacle.empty(), "it is {}", obstacle);
    // On a canvas an empty obstacle means that there is a Button, as Obstacle lets nothing else on
    // a canvas pass.
    if (canvas) return PressButton(*object.GetBehaviour<Button>(), seconds);
    PressInWorld(object, seconds);
}

void Hands::PressButton(Button& button, double seconds) {
    const Ref<Button> held = &button;
    if (!driver.window) {
        button.OnPointerDown();
        driver.Run(seconds);
        if (held) held->OnPointerUp(true);
        return;
    }
    const Vector2 point = driver.window->Locate(button);
    Pointer(PointerAction::Down, point);
    // Read before the frames run, as the button may not outlive them. The check waits until the
    // finger is up, so that a failure does not leave it down.
    const bool reached = button.State() == ButtonState::Pressed;
    driver.Run(seconds);
    Pointer(PointerAction::Up, point);
    Require(reached, "it is covered by something in the skins");
}

void Hands::PressInWorld(SceneObject& object, double seconds) {
    Engine& engine = driver.GetGame().engine;
    // Takes the first collider whose centre, as seen on the screen, picks that collider's own
    // object. If another object hides the first centre, the second is tried.
    for (const BoxCollider* collider : object.GetBehavioursInChildren<BoxCollider>()) {
        const Vector2 point = driver.GetCamera().WorldToScreen(collider->WorldCenter());
        if (PickObject(engine, point) != &collider->object) continue;
        Pointer(PointerAction::Down, point);
        const bool reached = engine.gestures.TouchCount() > 0;
        driver.Run(seconds);
        Pointer(PointerAction::Up, point);
        return Require(reached, "it is covered by the interface");
    }
    Fail("it is covered by another object, or cannot be picked");
}

void Hands::Drag(Vector2 from, Vector2 to) {
    constexpr int steps = 12;
    Pointer(PointerAction::Down, from);
    for (int step = 1; step <= steps; ++step) {
        // One move a frame, so the drag takes 12 frames or 0.2 s. From x 100 to 220, step 3 is at
        // 130.
        Pointer(PointerAction::Move, from + (to - from) * (static_cast<float>(step) / steps));
        driver.Frame();
    }
    driver.Run(settleSeconds);  // The finger rests before it lifts, so nothing glides on.
    Pointer(PointerAction::Up, to);
}

void Hands::Wheel(float steps) {
    Engine& engine = driver.GetGame().engine;
    if (driver.window) return driver.window->Wheel(engine.screenSize / 2.0f, steps);
    engine.gestures.Wheel(engine.screenSize / 2.0f, steps);
}

void Hands::PressBack() {
    Engine& engine = driver.GetGame().engine;  // The window has nothing to give it to otherwise.
    if (driver.window) return driver.window->PressBack();
    engine.keys.Press(KeyCode::Escape);
}

void Hands::Reveal(Vector3 point) {
    Game& game = driver.GetGame();
    const Vector2 share = driver.GetCamera().WorldToScreen(point) / game.engine.screenSize;
    CameraMovementController& camera = *game.Region().cameraMovement;
    // `share` runs from 0 to 1 across the screen. A point between 0.25 and 0.75 across and between
    // 0.3 and 0.7 down is left where it is, and a locked camera is never moved.
    if (camera.IsLocked() || (std::abs(share.x - 0.5f) < 0.25f && std::abs(share.y - 0.5f) < 0.2f)) return;
    camera.FocusOnWorldPointAnimated(point, 0.2f);
    // 15 frames, a little more than the 0.2 given to the movement, so the caller finds the camera
    // at rest.
    driver.Run(0.25);
}

void Hands::Pointer(PointerAction action, Vector2 point) {
    Gestures& gestures = driver.GetGame().engine.gestures;  // The window has nothing to give it to otherwise.
    if (driver.window) {
        if (action == PointerAction::Down) driver.window->Refresh();
        return driver.window->Pointer(action, point);
    }
    switch (action) {
        // Each touch is finger 0, so one press must be lifted before the next begins.
        case PointerAction::Down: return gestures.PointerDown(0, point, /*overInterface=*/false);
        case PointerAction::Move: return gestures.PointerMove(0, point);
        case PointerAction::Up: return gestures.PointerUp(0, point);
    }
}

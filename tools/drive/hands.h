#pragma once

#include <string>
#include <string_view>

#include "drive/presenter.h"

class Driver;
class SceneObject;

/// Does to the game what a player's fingers would: through the real window when there is one, else directly.
class Hands {
public:
    /// After a tap or a key, the time in which a screen opens or closes.
    static constexpr double settleSeconds = 0.35;

    explicit Hands(Driver& driver) : driver(driver) {}

    /// An object below the interface's root, or else from the top of the scene. Throws when there is none.
    SceneObject& Find(std::string_view path) const;
    /// The path by which `Find` finds it.
    std::string PathOf(const SceneObject& object) const;

    /// Why a player could not press that button or pickable object now; empty when they could.
    static std::string Obstacle(const SceneObject& object);

    /// Brings the object into view unless told not to, presses it for that long and lets go. Nothing runs after the
    /// release. Throws when it is hidden, disabled or covered.
    void Press(SceneObject& object, double seconds = 0, bool reveal = true);
    /// A finger on the world, from one screen point to another.
    void Drag(Vector2 from, Vector2 to);
    void Wheel(float steps);
    void PressBack();

    /// Moves the camera to a point of the world, unless that is well in view.
    void Reveal(Vector3 point);

private:
    void PressButton(Button& button, double seconds);
    void PressInWorld(SceneObject& object, double seconds);
    void Pointer(PointerAction action, Vector2 point);

    Driver& driver;
};

#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"

class Button;
class ISoundOutput;
class Engine;
class SceneObject;

enum class PointerAction { Down, Move, Up };

/// Where a tap reaches a button, in window pixels.
struct TouchTarget {
    const SceneObject* object;
    int x, y, width, height;
    /// Cut by an edge that panning or scrolling moves it from under: the rest of it is there to be brought into view.
    bool inPart;
};

/// The real window, as the driver uses it. Points are in design pixels.
class Presenter {
public:
    virtual ~Presenter() = default;

    /// Null lets go of the game.
    virtual void SetEngine(Engine* engine) = 0;
    /// Brings the skins up to date. Throws on a QML warning, an unknown control, or a control that no skin shows.
    virtual void Refresh() = 0;
    /// Moves the skins' animations on by a frame of the game's time, then brings the skins up to date with it.
    virtual void Advance(double seconds) = 0;

    /// Scrolls the button into view and returns its middle. Throws when it is not on the screen.
    virtual Vector2 Locate(const Button& button) = 0;
    virtual void Pointer(PointerAction action, Vector2 point) = 0;
    virtual void Wheel(Vector2 point, float steps) = 0;
    virtual void PressBack() = 0;
    /// Every button that a tap on the window would reach now, with the part of its hit area that it reaches.
    virtual std::vector<TouchTarget> Targets() = 0;
    /// What stands wrongly over or under what on the screen now, a line each; none when all can be seen and read.
    virtual std::vector<std::string> Layering() = 0;
    virtual void Shot(const std::filesystem::path& file) = 0;
};

/// Only the driver's program defines these, so that the tests need not link Qt.
std::unique_ptr<Presenter> OpenWindow(int width, int height);
/// The desktop's sound device, once the window is open.
ISoundOutput& WindowSoundOutput();

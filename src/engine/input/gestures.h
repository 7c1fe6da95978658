#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/signal.h"

class Engine;
class SceneObject;

/// Positions are screen points, in design pixels.
struct Gesture {
    Vector2 position{0};
    Vector2 startPosition{0};
    /// By how much the distance between two fingers has changed; never negative.
    float deltaPinch = 0;
    int touchCount = 1;
    /// The object under `position`, for taps and drags.
    Ref<SceneObject> pickedObject;
    bool isOverInterface = false;
};

/// Recognises gestures in what the platform reports between frames. A finger that came down on the interface can
/// tap and pinch, flagged as such, but never swipes, drags or picks.
class Gestures {
public:
    explicit Gestures(Engine& engine) : engine(engine) {}

    void PointerDown(int id, Vector2 position, bool overInterface);
    /// These three ignore a pointer that is not down.
    void PointerMove(int id, Vector2 position);
    void PointerUp(int id, Vector2 position);
    /// Lifts the finger without a tap: something else has taken it over.
    void PointerCancel(int id);
    /// Acts as a pinch. Positive steps, away from the user, spread the fingers.
    void Wheel(Vector2 position, float steps, bool overInterface = false);

    int TouchCount() const { return static_cast<int>(fingers.size()); }

    Signal<const Gesture&> onSimpleTap;
    /// After the second of two quick simple taps on empty ground. Quick taps on a control or an object mean that thing.
    Signal<const Gesture&> onDoubleTap;
    Signal<const Gesture&> onSwipeStart;
    Signal<const Gesture&> onSwipe;
    Signal<const Gesture&> onSwipeEnd;
    /// Each move of a lone finger that came down on an object.
    Signal<const Gesture&> onDrag;
    /// The fingers close, and spread.
    Signal<const Gesture&> onPinchIn;
    Signal<const Gesture&> onPinchOut;

    /// When off, a finger that came down on an object only drags.
    bool alwaysSendSwipe = true;

private:
    struct Finger {
        int id;
        Vector2 start;
        Vector2 position;
        bool overInterface;
        bool onObject = false;
        bool mayTap = true;
        bool moving = false;
        bool swiping = false;
    };

    Finger* Find(int id);
    Gesture GestureOf(const Finger& finger) const;
    void MoveAlone(Finger& finger);
    void EndSwipe(Finger& finger);
    void Pinch(Gesture gesture, float spread) const;
    void Tap(Gesture gesture);

    Engine& engine;
    std::vector<Finger> fingers;
    Vector2 lastTapPosition{0};
    /// Until when another tap makes a double tap, in unscaled time.
    double doubleTapDeadline = -1;
};

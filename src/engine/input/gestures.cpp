/*
 * Turns pointer reports into taps, swipes, drags and pinches by tracking the fingers that are
 * down. Their number decides what a move means: a lone finger goes to `MoveAlone`, two make a
 * pinch, and with more only the positions are kept. A tap is decided on lifting, if the finger has
 * neither gone beyond the slack nor been down together with another. The signals are sent from
 * within these calls.
 */
#include "engine/input/gestures.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/controls/controls.h"
#include "engine/input/picking.h"

namespace {

/// How far a finger may slip and still tap.
constexpr float tapSlack = 10;
constexpr float doubleTapSlack = 40;
constexpr double doubleTapSeconds = 0.3;
constexpr float pinchPerWheelStep = 75;

}  // namespace

void Gestures::PointerDown(int id, Vector2 position, bool overInterface) {
    // An id reported down again would otherwise be in the list twice; a swipe it had begun is
    // ended first.
    PointerCancel(id);
    fingers.push_back({id, position, position, overInterface, !overInterface && PickObject(engine, position)});
    if (fingers.size() == 1) return;
    for (Finger& finger : fingers) {
        // This lasts until the finger lifts, so the last finger of a pinch cannot tap.
        finger.mayTap = false;
        EndSwipe(finger);
    }
}

void Gestures::PointerMove(int id, Vector2 position) {
    Finger* finger = Find(id);
    if (!finger || finger->position == position) return;
    const Vector2 previous = std::exchange(finger->position, position);
    if (fingers.size() == 1) return MoveAlone(*finger);
    if (fingers.size() > 2) return;
    const Finger& other = fingers[finger == &fingers[0] ? 1 : 0];
    // With the other finger at 0, moving this one from 100 to 130 gives a spread of 30 and sends
    // `onPinchOut`.
    Pinch({.position = (position + other.position) / 2.0f,
           .isOverInterface = finger->overInterface || other.overInterface},
          glm::distance(position, other.position) - glm::distance(previous, other.position));
}

void Gestures::PointerUp(int id, Vector2 position) {
    // The last stretch of travel counts too, so a lone finger lifted 50 pixels from where it came
    // down does not tap.
    PointerMove(id, position);
    const Finger* finger = Find(id);
    if (!finger) return;
    const bool tapped = finger->mayTap;
    // Copied before `PointerCancel` erases the finger, so `touchCount` still includes it.
    const Gesture gesture = GestureOf(*finger);
    PointerCancel(id);
    if (tapped) Tap(gesture);
}

void Gestures::PointerCancel(int id) {
    Finger* finger = Find(id);
    if (!finger) return;
    EndSwipe(*finger);
    fingers.erase(fingers.begin() + (finger - fingers.data()));
    // What a pinch leaves behind swipes from where it is now.
    for (Finger& other : fingers) other.start = other.position;
}

void Gestures::Wheel(Vector2 position, float steps, bool overInterface) {
    Pinch({.position = position, .isOverInterface = overInterface}, steps * pinchPerWheelStep);
}

Gestures::Finger* Gestures::Find(int id) {
    const auto match = std::ranges::find(fingers, id, &Finger::id);
    return match == fingers.end() ? nullptr : &*match;
}

Gesture Gestures::GestureOf(const Finger& finger) const {
    return {.position = finger.position,
            .startPosition = finger.start,
            .touchCount = TouchCount(),
            .isOverInterface = finger.overInterface};
}

void Gestures::MoveAlone(Finger& finger) {
    // Stays set once the slack is passed: on empty ground, going 8 pixels sends nothing, 12 starts
    // a swipe, and coming back to 3 continues it.
    finger.moving = finger.moving || glm::distance(finger.start, finger.position) > tapSlack;
    if (!finger.moving) return;
    finger.mayTap = false;
    if (finger.overInterface) return;

    Gesture gesture = GestureOf(finger);
    if (finger.swiping) {
        onSwipe(gesture);
    } else if (alwaysSendSwipe || !finger.onObject) {
        finger.swiping = true;
        onSwipeStart(gesture);
    }
    if (!finger.onObject) return;
    gesture.pickedObject = PickObject(engine, finger.position);
    onDrag(gesture);
}

void Gestures::EndSwipe(Finger& finger) {
    if (std::exchange(finger.swiping, false)) onSwipeEnd(GestureOf(finger));
}

void Gestures::Pinch(Gesture gesture, float spread) const {
    gesture.touchCount = 2;
    gesture.deltaPinch = std::abs(spread);
    if (spread != 0) (spread < 0 ? onPinchIn : onPinchOut)(gesture);
}

void Gestures::Tap(Gesture gesture) {
    if (!gesture.isOverInterface) gesture.pickedObject = PickObject(engine, gesture.position);
    const double now = engine.time.unscaledTime;
    const bool onGround = !gesture.isOverInterface && !gesture.pickedObject;
    const bool second =
        onGround && now <= doubleTapDeadline && glm::distance(lastTapPosition, gesture.position) <= doubleTapSlack;
    // A second tap clears the deadline, so a third begins a new pair: taps at 1.0, 1.2 and 1.4
    // seconds in one place give one double tap, at 1.2.
    doubleTapDeadline = onGround && !second ? now + doubleTapSeconds : -1;
    lastTapPosition = gesture.position;

    onSimpleTap(gesture);
    if (second) onDoubleTap(gesture);
    Button* button = gesture.pickedObject ? gesture.pickedObject->GetBehaviourInParents<Button>() : nullptr;
    if (!button) return;
    button->OnPointerDown();
    button->OnPointerUp(true);
}

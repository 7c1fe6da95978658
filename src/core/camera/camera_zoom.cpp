/*
 * Turns pinches and double taps into the camera's orthographic size. A pinch goes through
 * `SetZoom`, which moves the factor and derives the size from it; a double tap goes through
 * `SetZoomAnimated`, which moves the size and reads the factor back at the end. `listening` guards
 * against subscribing to pinches twice.
 */
#include "core/camera/camera_zoom.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/engine.h"

void CameraZoomController::EnableZoom() {
    if (listening) return;
    EnableZoomFromTutorial();
    Signal<const Gesture&>& onDoubleTap = GetEngine().gestures.onDoubleTap;
    // `DisableZoomFromTutorial` clears `listening` but leaves this subscription, so one may still
    // stand here.
    onDoubleTap.Unsubscribe(*this);
    onDoubleTap.Subscribe(*this, [this](const Gesture&) {
        constexpr float seconds = 0.4f;
        SetZoomAnimated(factor > 0.5f ? MinZoom() : MaxZoom(), seconds);
    });
}

void CameraZoomController::DisableZoom() {
    if (!listening) return;
    DisableZoomFromTutorial();
    GetEngine().gestures.onDoubleTap.Unsubscribe(*this);
}

void CameraZoomController::EnableZoomFromTutorial() {
    if (std::exchange(listening, true)) return;
    Gestures& gestures = GetEngine().gestures;
    gestures.onPinchIn.Subscribe(*this, [this](const Gesture& gesture) { OnPinch(gesture, 1); });
    gestures.onPinchOut.Subscribe(*this, [this](const Gesture& gesture) { OnPinch(gesture, -1); });
}

void CameraZoomController::DisableZoomFromTutorial() {
    listening = false;
    GetEngine().gestures.onPinchIn.Unsubscribe(*this);
    GetEngine().gestures.onPinchOut.Unsubscribe(*this);
}

void CameraZoomController::SetZoom(float zoomFactor) {
    factor = std::clamp(zoomFactor, 0.0f, 1.0f);
    Camera->orthographicSize = std::lerp(MinZoom(), MaxZoom(), factor);
    OnZoomed(factor);
}

void CameraZoomController::SetZoomAnimated(float size, float duration, std::function<void()> callback) {
    const auto step = [this, size, from = Camera->orthographicSize](float share) {
        Camera->orthographicSize = std::lerp(from, size, share);
    };
    GetEngine().tweens.Start(*this, {.duration = duration}, step).OnComplete([this, callback = std::move(callback)] {
        // The factor is stale while the tween runs; it is read before the callback, which thus
        // sees the new one.
        ReadFactor();
        if (callback) callback();
    });
}

void CameraZoomController::Start() {
    // `ReadFactor` divides by the difference of the two.
    if (MaxZoom() == MinZoom()) object.FailData("the two sizes of the zoom must differ");
    ReadFactor();
}

void CameraZoomController::OnPinch(const Gesture& gesture, float direction) {
    // With the default 750, a pinch of 75 pixels moves the factor by 0.1.
    if (!gesture.isOverInterface) SetZoom(factor + direction * gesture.deltaPinch / ZOOM_INVERSE_SPEED);
}

void CameraZoomController::ReadFactor() {
    // The inverse of the `lerp` in `SetZoom`, but not clamped: between sizes 4 and 10, a size of 7
    // gives 0.5.
    factor = (Camera->orthographicSize - MinZoom()) / (MaxZoom() - MinZoom());
}

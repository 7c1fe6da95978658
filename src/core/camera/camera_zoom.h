#pragma once

#include <functional>

#include "engine/graphics/camera.h"
#include "engine/scene/signal.h"

struct Gesture;

/// Zooms a camera by pinches and double taps. The zoom factor runs from 0, the nearest view, to 1, the widest.
class CameraZoomController final : public Behaviour {
    BEHAVIOUR(CameraZoomController, Behaviour, Camera, _zoom, ZOOM_INVERSE_SPEED);

    void EnableZoom();
    void DisableZoom();
    /// These two leave double taps as they are.
    void EnableZoomFromTutorial();
    void DisableZoomFromTutorial();
    bool ListeningEvents() const { return listening; }

    float CurrentZoomFactor() const { return factor; }
    float MaxZoom() const { return _zoom.x; }
    float MinZoom() const { return _zoom.y; }
    void SetZoom(float zoomFactor);
    /// To an orthographic size. It does not raise `OnZoomed`.
    void SetZoomAnimated(float size, float duration, std::function<void()> callback = {});

    void Start() override;
    void OnEnable() override { EnableZoom(); }
    void OnDisable() override { DisableZoom(); }

    Signal<float> OnZoomed;
    Ref<::Camera> Camera;
    /// The orthographic sizes at the factors 1 and 0.
    Vector2 _zoom{1, 0};
    /// The pixels of pinching that span all factors.
    float ZOOM_INVERSE_SPEED = 750;

private:
    void OnPinch(const Gesture& gesture, float direction);
    void ReadFactor();

    float factor = 1;
    bool listening = false;
};

#pragma once

#include <array>
#include <functional>
#include <list>

#include "engine/graphics/camera.h"
#include "engine/tween/tween.h"

struct Gesture;

enum class enumStatus { NONE, SWIPE, INTERTIA, AUTOMOVE };
enum class enumAxis { BOTH, HORIZONTAL, VERTICAL };
ENUM(enumAxis, BOTH, HORIZONTAL, VERTICAL);

/// Pans the camera of its object: by swipes, with a glide; to a point; or after an object. Systems get it injected.
class CameraMovementController final : public Behaviour {
    BEHAVIOUR(CameraMovementController, Behaviour, Axis, inertia, force, _cameraBound1, _cameraBound2, priorityBound1,
              priorityBound2);

    /// Brings the point to the middle of the view. The move ends early, without `onFinished`, when the view leaves the
    /// bounds.
    void FocusOnWorldPointAnimated(Vector3 worldPoint, float duration, std::function<void()> onFinished = {});

    /// While locked, swipes are recorded but move nothing.
    void Lock() { LockOnElement(nullptr); }
    void LockOnElement(Ref<SceneObject> element);
    void Unlock();
    bool IsLocked() const { return locked; }
    Ref<SceneObject> ElementLockedOn() const { return lockedOn; }
    bool IsLockedOnElement() const { return static_cast<bool>(lockedOn); }

    void OnEnableFromTutorial();
    void OnDisableFromTutorial();
    bool ListeningEvents() const { return listening; }
    bool DisabledEventsFromTutorial() const { return disabledFromTutorial; }

    void Initialize();
    bool IsInitialized() const { return initialized; }
    Ref<Camera> CurrentCamera() const { return currentCamera; }
    void SetCurrentCamera(const Ref<Camera>& camera);
    Ref<SceneObject> CameraBound1() const { return priorityBound1 ? priorityBound1 : _cameraBound1; }
    Ref<SceneObject> CameraBound2() const { return priorityBound2 ? priorityBound2 : _cameraBound2; }

    void SetCameraPosition(Vector3 position);
    /// Puts the view back within the bounds.
    void RepositionCamera();
    /// One frame of a smooth, unbounded approach.
    void FocusOnElementDynamic(Vector3 worldPoint);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    enumStatus status = enumStatus::NONE;
    enumAxis Axis = enumAxis::BOTH;
    /// How fast a glide dies down, and how fast the camera follows the finger; both per second.
    float inertia = 5;
    float force = 15;
    /// The corners, with the lower and the upper x and z, of the rectangle that holds the view.
    Ref<SceneObject> _cameraBound1;
    Ref<SceneObject> _cameraBound2;
    Ref<SceneObject> priorityBound1;
    Ref<SceneObject> priorityBound2;

private:
    void Subscribe();
    void Unsubscribe();
    void OnSwipeStart(const Gesture& gesture);
    void OnSwipe(const Gesture& gesture);
    Vector3 PositionCentring(Vector3 worldPoint) const;
    /// The lowest and the highest position that keep the view within the bounds; nothing without both corners.
    std::optional<std::array<Vector3, 2>> AllowedPositions() const;
    bool HasLeftBounds() const;

    Ref<Camera> currentCamera;
    Ref<SceneObject> currentCameraTransform;
    Ref<SceneObject> lockedOn;
    /// A list, because each move refers to its own entry.
    std::list<Tween> focusMoves;
    Vector2 lastTouch{0};
    Vector3 targetPosition{0};
    /// Per frame.
    Vector3 lastMove{0};
    Vector3 _velocity{0};
    bool lastSwipeStartOk = false;
    bool listening = false;
    bool disabledFromTutorial = false;
    bool initialized = false;
    bool locked = false;
};

/// Moves two bounds with the size of the view, so that its middle may reach the same rectangle of the map at every
/// zoom and in every shape of window. Fixed bounds would stop a wide window short of the coast.
class CameraRange final : public Behaviour {
    BEHAVIOUR(CameraRange, Behaviour, lower, upper, lowerBound, upperBound);

    static constexpr int executionOrder = -1;

    void Update() override;

    /// As [x, z].
    Vector2 lower{0};
    Vector2 upper{0};
    Ref<SceneObject> lowerBound;
    Ref<SceneObject> upperBound;
};

class GameScene final : public Behaviour {
    BEHAVIOUR(GameScene, Behaviour, camera);

    Ref<Camera> camera;
};

/*
 * Moves the camera over the ground and keeps its view within two corner objects. Gesture callbacks
 * only record the target and the state; Update then moves the camera, first after the finger and
 * afterwards in a glide that dies down. A locked element takes precedence over swipes, and an
 * animated move runs in a tween of its own. The limits are worked out afresh from the corners and
 * the view size, and CameraRange shifts its corners as that size changes.
 */
#include "core/camera/camera_movement.h"

#include <algorithm>
#include <glm/common.hpp>

#include "core/camera/camera_zoom.h"
#include "core/catalog.h"
#include "core/helpers/math_helpers.h"
#include "engine/engine.h"
#include "engine/input/picking.h"

namespace {

constexpr float _smoothTime = 0.3f;
// In world units per frame: a glide whose step is shorter than this ends.
constexpr float slowestGlide = 0.05f;
constexpr float boundsTolerance = 0.5f;
constexpr Plane ground{{0, 1, 0}, 0};

Vector3 HalfView(const Camera& camera) {
    return {camera.orthographicSize * camera.Aspect(), 0, camera.orthographicSize};
}

/// One exact step of a critically damped spring.
Vector3 SmoothDamp(Vector3 from, Vector3 to, Vector3& velocity, float seconds) {
    const float stiffness = 2 / _smoothTime;
    const float decay = std::exp(-stiffness * seconds);
    // From rest 10 units away, 0.3 seconds make the decay about 0.135 and the pull 20, which
    // leaves (10 + 20) * 0.135, about 4 units. The pull needs the old velocity, so it comes before
    // the next line.
    const Vector3 pull = (velocity + stiffness * (from - to)) * seconds;
    velocity = (velocity - stiffness * pull) * decay;
    return to + (from - to + pull) * decay;
}

}  // namespace

void CameraMovementController::FocusOnWorldPointAnimated(Vector3 worldPoint, float duration,
                                                         std::function<void()> onFinished) {
    Start();
    // A move that a bound has ended rests beyond it, from where no other could begin.
    if (HasLeftBounds()) RepositionCamera();
    const Vector3 from = currentCameraTransform->Position(), to = PositionCentring(worldPoint);
    // Entries still playing must stay, as their callbacks hold references to them.
    focusMoves.remove_if([](const Tween& earlier) { return !earlier.IsPlaying(); });
    Tween& move = focusMoves.emplace_back();
    move = GetEngine().tweens.Start(*this, {.duration = duration}, [this, from, to, &move](float share) {
        SetCameraPosition(glm::mix(from, to, share));
        if (HasLeftBounds()) move.Kill();
    });
    move.OnComplete(std::move(onFinished));
}

void CameraMovementController::LockOnElement(Ref<SceneObject> element) {
    locked = true;
    lockedOn = std::move(element);
}

void CameraMovementController::Unlock() {
    locked = false;
    lockedOn = nullptr;
}

void CameraMovementController::OnEnableFromTutorial() {
    if (std::exchange(disabledFromTutorial, false)) Subscribe();
}

void CameraMovementController::OnDisableFromTutorial() {
    if (!std::exchange(disabledFromTutorial, true)) Unsubscribe();
}

void CameraMovementController::Initialize() {
    initialized = true;
    SetCurrentCamera(object.GetBehaviour<Camera>());
    targetPosition = object.Position();
    Unlock();
}

void CameraMovementController::SetCurrentCamera(const Ref<Camera>& camera) {
    currentCamera = camera;
    currentCameraTransform = camera ? &camera->object : nullptr;
}

void CameraMovementController::SetCameraPosition(Vector3 position) {
    currentCameraTransform->SetPosition(position);
}

void CameraMovementController::RepositionCamera() {
    const auto allowed = AllowedPositions();
    if (!allowed) return;
    const auto& [lowest, highest] = *allowed;
    Vector3 position = currentCameraTransform->Position();
    // Not std::clamp: a view wider than the bounds makes the limits cross.
    for (const int axis : {0, 2}) {
        position[axis] = position[axis] < lowest[axis] ? lowest[axis] : std::min(position[axis], highest[axis]);
    }
    SetCameraPosition(position);
}

void CameraMovementController::FocusOnElementDynamic(Vector3 worldPoint) {
    SetCameraPosition(SmoothDamp(currentCameraTransform->Position(), PositionCentring(worldPoint), _velocity,
                                 GetEngine().time.deltaTime));
}

void CameraMovementController::Start() {
    if (!initialized) Initialize();
}

void CameraMovementController::OnEnable() {
    if (!disabledFromTutorial && !std::exchange(listening, true)) Subscribe();
}

void CameraMovementController::OnDisable() {
    if (disabledFromTutorial) return;
    Unsubscribe();
    listening = false;
}

void CameraMovementController::Update() {
    if (lockedOn) return FocusOnElementDynamic(lockedOn->Position());
    if (locked || (status != enumStatus::SWIPE && status != enumStatus::INTERTIA)) return;

    const float seconds = GetEngine().time.unscaledDeltaTime;
    const Vector3 position = currentCameraTransform->Position();
    // With a force of 15, a frame of 1/60 second covers a quarter of the remaining way; the clamp
    // keeps a long frame from overshooting. The step is kept because the glide starts from it.
    if (status == enumStatus::SWIPE) lastMove = (targetPosition - position) * std::clamp(force * seconds, 0.0f, 1.0f);
    SetCameraPosition(position + lastMove);
    if (status == enumStatus::INTERTIA) {
        // At an inertia of 5 and 60 frames a second, each step is 11/12 of the last, so a step of
        // 1 unit takes 35 frames to fall below `slowestGlide`.
        lastMove *= 1 - std::clamp(inertia * seconds, 0.0f, 1.0f);
        if (glm::length(lastMove) < slowestGlide) status = enumStatus::NONE;
    }
    // The target itself is not held within the bounds, so the camera is put back after each step.
    RepositionCamera();
}

void CameraMovementController::Subscribe() {
    Gestures& gestures = GetEngine().gestures;
    gestures.onSwipeStart.Subscribe(*this, [this](const Gesture& gesture) { OnSwipeStart(gesture); });
    gestures.onSwipe.Subscribe(*this, [this](const Gesture& gesture) { OnSwipe(gesture); });
    gestures.onSwipeEnd.Subscribe(*this, [this](const Gesture&) { status = enumStatus::INTERTIA; });
}

void CameraMovementController::Unsubscribe() {
    Gestures& gestures = GetEngine().gestures;
    for (auto* signal : {&gestures.onSwipeStart, &gestures.onSwipe, &gestures.onSwipeEnd}) signal->Unsubscribe(*this);
}

void CameraMovementController::OnSwipeStart(const Gesture& gesture) {
    if (!currentCamera) return;
    lastSwipeStartOk = true;
    targetPosition = currentCameraTransform->Position();
    status = enumStatus::SWIPE;
    // Beginning at the gesture's start position lets the call below take in the way covered before
    // this callback.
    lastTouch = gesture.startPosition;
    OnSwipe(gesture);
}

void CameraMovementController::OnSwipe(const Gesture& gesture) {
    if (!lastSwipeStartOk || !currentCamera || gesture.touchCount > 1) return;
    // Both touches are projected with the camera as it stands now; a ground point stored earlier
    // would add the camera's own motion to the drag.
    Vector3 drag = MathVelmora::GetPointInPlane(*currentCamera, gesture.position, ground) -
                   MathVelmora::GetPointInPlane(*currentCamera, lastTouch, ground);
    if (Axis == enumAxis::HORIZONTAL) drag.z = 0;
    if (Axis == enumAxis::VERTICAL) drag.x = 0;
    lastTouch = gesture.position;
    targetPosition -= drag;
}

Vector3 CameraMovementController::PositionCentring(Vector3 worldPoint) const {
    // The shift is measured on the ground: if the middle of the view shows x = 4 and the point
    // lies at x = 10, the camera moves by 6 and keeps its height.
    const Vector3 offset = worldPoint - currentCamera->ViewportPointToRay({0.5f, 0.5f}).OnGround().value_or(Vector3(0));
    return currentCameraTransform->Position() + Vector3(offset.x, 0, offset.z);
}

std::optional<std::array<Vector3, 2>> CameraMovementController::AllowedPositions() const {
    if (!CameraBound1() || !CameraBound2() || !currentCamera) return std::nullopt;
    const Vector3 half = HalfView(*currentCamera);
    // Corners at x = -50 and 50 with a half view of 15 allow positions from -35 to 35.
    return std::array{CameraBound1()->Position() + half, CameraBound2()->Position() - half};
}

bool CameraMovementController::HasLeftBounds() const {
    const auto allowed = AllowedPositions();
    if (!allowed) return false;
    const Vector3 position = currentCameraTransform->Position();
    const Vector3 excess = glm::max((*allowed)[0] - position, position - (*allowed)[1]);
    return excess.x > boundsTolerance || excess.z > boundsTolerance;
}

void CameraRange::Update() {
    if (!GetEngine().camera) return;
    const Vector3 half = HalfView(*GetEngine().camera);
    // Widening by the half view cancels what AllowedPositions takes off: a lower x of -20 with a
    // half of 15 puts the corner at -35, which allows -20 again. This holds while the engine's
    // camera is the controller's current one.
    lowerBound->SetPosition(Vector3(lower.x, 0, lower.y) - half);
    upperBound->SetPosition(Vector3(upper.x, 0, upper.y) + half);
}

void RegisterCamera(Catalog& catalog) {
    catalog.AddBehaviour<CameraMovementController>();
    catalog.AddBehaviour<CameraZoomController>();
    catalog.AddBehaviour<CameraRange>();
    catalog.AddBehaviour<GameScene>();
    catalog.AddBehaviour<BoxCollider>();
}

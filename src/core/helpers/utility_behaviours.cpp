/*
 * Registers small behaviours with the catalog and implements two of them: a splash screen that
 * fades frame by frame, and a one-time camera sizing.
 */
#include "core/helpers/utility_behaviours.h"

#include "core/catalog.h"
#include "core/helpers/image_extensions.h"
#include "engine/graphics/camera.h"

void RegisterUtilityBehaviours(Catalog& catalog) {
    catalog.AddBehaviour<SplashScreen>();
    catalog.AddBehaviour<ScalableCamera>();
    catalog.AddBehaviour<ColliderEvents>();
    catalog.AddBehaviour<TriggerColliderEvents>();
    catalog.AddBehaviour<PointerEventsTrigger>();
    catalog.AddBehaviour<ApplicationEventsSystem>();
    catalog.AddBehaviour<EffectsController>();
    catalog.AddBehaviour<CellGrid>();
    catalog.AddBehaviour<GridGizmo>();
    catalog.AddBehaviour<LayoutRect>();
}

Routine SplashScreen::Play() {
    // Held by reference, so each pass after a wait reads the new frame's `deltaTime`.
    const FrameTime& time = GetEngine().time;
    Hide(*image);
    while (image->color.a < 1) {
        image->color.a += fadeOut * time.deltaTime;
        co_await NextFrame();
    }
    co_await WaitForSeconds(delay);
    while (image->color.a > 0) {
        // Divides where the fade in multiplies: a `fadeIn` of 2 takes two seconds, a `fadeOut` of
        // 2 half a second.
        const float step = time.deltaTime / fadeIn;
        image->color.a -= step;
        backgroundImage->color.a -= step;
        co_await NextFrame();
    }
    object.SetActive(false);
}

void ScalableCamera::Start() {
    constexpr float designAspect = 9.0f / 16;
    constexpr float designSize = 5.0526314f;
    Engine& engine = GetEngine();
    Require(static_cast<bool>(engine.camera), "{} has no camera to scale", object.Path());
    const float aspect = engine.screenSize.x / engine.screenSize.y;
    // At 9:18 the factor is 0.5625 / 0.5 = 1.125, so the size grows to about 5.68 and the visible
    // width stays that of 9:16.
    engine.camera->orthographicSize = aspect >= designAspect ? designSize : designAspect / aspect * designSize;
}

// Turns raw input into events of the region world.

#include "core/catalog.h"
#include "engine/input/gestures.h"
#include "engine/input/keys.h"
#include "entities/operations.h"
#include "persistence/services/components.h"

namespace {

/// Taps arrive between passes, so the whole next pass sees the event.
class TouchInputInitSystem final : public IInitSystem {
public:
    void Init() override {
        gestures->onSimpleTap.Subscribe(subscription, [this](const Gesture& tap) {
            // The event stands for a tap that hit nothing: one that picked an object or landed on
            // the interface raises none.
            if (tap.pickedObject || tap.isOverInterface) return;
            EcsWorldExtensions::NewEventEntity(World()).Set<EmptySimpleTapEvent>();
        });
    }

private:
    Injected<Gestures> gestures{this};
    // The tap handler captures the system's `this`, so it must not be called once the system is
    // gone.
    Object subscription;
};

// Each listed key reported down gets an event entity of its own: Escape and N in one run give two,
// Escape first.
class InputSystem final : public IRunSystem {
public:
    void Run() override {
        if (!keys->AnyKeyDown()) return;
        // A key missing from this list never raises a `KeyDownEvent`.
        for (const KeyCode key : {KeyCode::Escape, KeyCode::N}) {
            if (keys->GetKeyDown(key)) EcsWorldExtensions::NewEventEntity(World()).Set(KeyDownEvent{key});
        }
    }

private:
    Injected<Keys> keys{this};
};

}  // namespace

void RegisterInput(Catalog& catalog) {
    catalog.systems.Add<TouchInputInitSystem>(ServiceSystemGroupType::TouchInput);
    catalog.systems.Add<InputSystem>(EngineSystemGroupType::Input);
}

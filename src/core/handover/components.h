#pragma once

// The start-up in the global world: choosing a save, starting the region world, and the loading screen's timer.

#include <vector>

#include "engine/ecs/component.h"
#include "engine/text/text_key.h"

/// On the chosen save, or on an otherwise empty entity when there is none.
TAG(SendSaveDataEvent, Marks::EventComponent);
TAG(ActivateRegionControllerEvent, Marks::EventComponent);
/// The hand-over has happened; no save is chosen again.
TAG(GameLoadedState, Marks::None);
TAG(GameLoadingState, Marks::None);

/// On a source that is not ready: the loading timer stops when it reaches `value` seconds.
struct GameLoadingPauseState {
    float value = 0;
};
COMPONENT(GameLoadingPauseState, Marks::None, value);

/// The tips of the loading screen.
struct LoadingDescriptionsComponent {
    std::vector<TextKey> descriptions;
};
COMPONENT(LoadingDescriptionsComponent, Marks::None, descriptions);

/// Seconds between tips.
struct TimeFrequency {
    float value = 0;
};
COMPONENT(TimeFrequency, Marks::None, value);

TAG(LoadingScreenHideEvent, Marks::EventComponent);

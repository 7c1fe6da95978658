#pragma once

#include <utility>

#include "engine/engine.h"
#include "engine/scene/signal.h"

/// Whether a rewarded video of this run is under way: from the request that shows it (or grants it at once) until its
/// completion or skip has been handed out. That outlasts the advert by a moment, between its end and the next pass, in
/// which a tap on a button that asks for a video would ask for a second one. A waiting state that a save brought back
/// belongs to no advert of this run, and holds nothing back.
class VideoWait {
public:
    static VideoWait& Of(Engine& engine) { return engine.PerGame<VideoWait>(); }

    bool UnderWay() const { return underWay; }
    void SetUnderWay(bool value) {
        if (std::exchange(underWay, value) != value) changed();
    }

    Signal<> changed;

private:
    bool underWay = false;
};

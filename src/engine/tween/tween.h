#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/object.h"
#include "engine/tween/curves.h"

struct FrameTime;

struct TweenTiming {
    float duration = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    /// The interface keeps moving while the game is frozen.
    bool unscaled = false;
};

/// A handle to a change that is spread over time. Dropping the handle does not stop the change.
class Tween {
public:
    bool IsPlaying() const;
    /// Replaces what runs when the tween reaches its end. It does not run when the tween is killed.
    void OnComplete(std::function<void()> action) const;
    /// Jumps to the end.
    void Complete() const;
    /// Stops where it is. A tween may kill itself while it applies a step.
    void Kill() const;

private:
    friend class Tweens;
    struct State;

    std::shared_ptr<State> state;
};

/// Advances the tweens of a game once a frame, after the worlds' passes.
class Tweens {
public:
    /// `apply` gets the eased progress, 0 to 1, from the next update on. The tween dies with `owner`.
    Tween Start(const Object& owner, TweenTiming timing, std::function<void(float)> apply);
    void Update(const FrameTime& time);

private:
    std::vector<Tween> playing;
};

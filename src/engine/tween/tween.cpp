/*
 * Advances running changes frame by frame through state that the caller's handle and the list of
 * playing tweens share. Start puts a handle in that list, Update feeds it time, and the end, a
 * kill or a dead owner makes Update drop it again.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <utility>

#include "engine/time/frame_time.h"

struct Tween::State {
    RefBase owner;
    TweenTiming timing;
    std::function<void(float)> apply;
    std::function<void()> onComplete;
    float elapsed = 0;
    bool ended = false;
};

bool Tween::IsPlaying() const {
    return state && !state->ended && state->owner;
}

void Tween::OnComplete(std::function<void()> action) const {
    if (state) state->onComplete = std::move(action);
}

void Tween::Complete() const {
    if (!IsPlaying()) return;
    const std::shared_ptr<State> own = state;  // A callback may replace this very handle.
    own->apply(1);
    // The last step may itself have ended the tween, by Kill for instance, and then onComplete
    // must not run.
    if (std::exchange(own->ended, true)) return;
    if (const auto action = std::exchange(own->onComplete, nullptr)) action();
}

void Tween::Kill() const {
    if (state) state->ended = true;
}

Tween Tweens::Start(const Object& owner, TweenTiming timing, std::function<void(float)> apply) {
    Tween tween;
    tween.state = std::make_shared<Tween::State>(Tween::State{RefBase(&owner), timing, std::move(apply)});
    return playing.emplace_back(tween);
}

void Tweens::Update(const FrameTime& time) {
    // By index and only up to the present count, because callbacks start further tweens.
    for (std::size_t index = 0, count = playing.size(); index < count; ++index) {
        // A copy, since a callback that starts a tween can reallocate `playing` and would leave a
        // reference dangling.
        const Tween tween = playing[index];
        if (!tween.IsPlaying()) continue;
        Tween::State& state = *tween.state;
        state.elapsed += state.timing.unscaled ? time.unscaledDeltaTime : time.deltaTime;
        const float running = state.elapsed - state.timing.delay;
        // With a duration of 0 this branch is taken once the delay is over, so the division below
        // never sees zero.
        if (running >= state.timing.duration) {
            tween.Complete();
        } else if (running >= 0) {
            state.apply(Eased(state.timing.ease, running / state.timing.duration));
        }
    }
    std::erase_if(playing, [](const Tween& tween) { return !tween.IsPlaying(); });
}

#pragma once

#include "core/helpers/video_wait.h"
#include "engine/controls/controls.h"

/// A button that asks for a rewarded video. While any video is under way it is disabled, whatever its own flag says,
/// until the outcome has been handed out: one advert at a time, and no tap in the moment after an advert's end.
class VideoButton final : public Button {
    BEHAVIOUR(VideoButton, Button);

    void Awake() override {
        VideoWait::Of(GetEngine()).changed.Subscribe(*this, [this] { RefreshState(); });
        Button::Awake();
    }

    bool IsInteractable() const override { return Button::IsInteractable() && !VideoWait::Of(GetEngine()).UnderWay(); }

private:
    void DoStateTransition(ButtonState next) override {
        Button::DoStateTransition(VideoWait::Of(GetEngine()).UnderWay() ? ButtonState::Disabled : next);
    }
};

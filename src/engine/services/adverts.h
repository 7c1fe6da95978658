#pragma once

#include "engine/scene/signal.h"

/// Rewarded video adverts. Each showing ends in exactly one of the two notices, between passes.
class IAdvertService {
public:
    virtual ~IAdvertService() = default;

    virtual bool IsRewardedAdReady() const = 0;
    /// The application may or may not be paused while it plays.
    virtual void ShowRewardedAd() = 0;

    /// Watched to the end.
    Signal<> rewardedAdCompleted;
    /// Closed before its end.
    Signal<> rewardedAdSkipped;
};

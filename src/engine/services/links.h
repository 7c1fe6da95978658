#pragma once

#include <string>

#include "engine/scene/signal.h"

/// Opens web links outside the game.
class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;

    /// Only http and https links open, in the browser; anything else is refused, and the refusal logged.
    virtual void OpenURL(const std::string& url) = 0;

    /// Once for each link asked for, between passes: whether it reached the browser. False for a refused link too.
    Signal<bool> answered;
};

/// The platform's own request for a rating in its store.
class IInAppReviewManager {
public:
    virtual ~IInAppReviewManager() = default;

    virtual void RequestReview() = 0;

    /// False when the review could not be shown; a review that was shown says nothing. Between passes.
    Signal<bool> OnReviewRequested;
};

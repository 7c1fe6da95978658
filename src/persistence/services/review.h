#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/helpers/singletons.h"
#include "engine/ecs/world.h"
#include "engine/services/links.h"
#include "persistence/services/components.h"

/// Asks the platform for a rating on behalf of an entity. When the platform cannot show one, the entity gets
/// `ReviewRequestRejectedState`.
class InAppReview final : public SceneSingleton<InAppReview> {
    BEHAVIOUR(InAppReview, SceneSingleton<InAppReview>, IsNativeReviewEnable);

    void RequestReview(EntityHandle requester);

    /// No system reads or sets it.
    bool IsNativeReviewEnable = false;

private:
    void Init() override;

    IInAppReviewManager* reviewManager = nullptr;
    EntityHandle entity;
};

/// The channel whose cultures list `cultureName`; else the first channel of the first list that is the default, or
/// that list's first channel; empty with no list at all.
std::string CommunityChannelUrl(std::span<const CommunityChannelsComponent* const> channels,
                                std::string_view cultureName);

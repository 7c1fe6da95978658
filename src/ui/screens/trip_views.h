#pragma once

// The views of one trip and of one manager who may go on it. The screens of trips share them.

#include <string>

#include "core/bridge/entity_view.h"
#include "engine/time/date_time.h"
#include "ui/framework/extensions.h"
#include "ui/framework/reward_views.h"
#include "ui/screens/manager_views.h"

/// "1h 5m", or "0m 42s" in the last minute. Days are not shown: no trip lasts that long.
std::string TripTimerText(TimeSpan remaining);

/// An offer, or the trip under way. Bound to a trip entity.
class TripView final : public EntityView {
    BEHAVIOUR(TripView, EntityView);

    void Show() override;
    void Hide() override;
    void Update() override;
    void UpdateTimer();

    /// Set before `Show`; the portrait appears only with one.
    EntityHandle managerEntity;
    bool isManager = false;
    /// Values money for the basic reward.
    EntityHandle globalEntity;

private:
    Image& icon = Child<Image>("icon");
    Text& nameText = Child<Text>("nameText");
    SceneObject& sampleIconState = Child("sampleIconState");
    SceneObject& rareIconState = Child("rareIconState");
    SceneObject& sampleBackgroundState = Child("sampleBackgroundState");
    SceneObject& rareBackgroundState = Child("rareBackgroundState");
    SceneObject& sampleLabelState = Child("sampleLabelState");
    SceneObject& rareLabelState = Child("rareLabelState");
    Text& timerText = Child<Text>("timerText");
    Image& progressFill = Child<Image>("progressFill");
    RewardView& basicReward = Child<RewardView>("basicReward");
    ManagerIconView& managerIconView = Child<ManagerIconView>("managerIconView");
};

/// A manager who can be sent, with what the manager does for a trip. Bound to a manager entity.
class ManagerAssignView final : public EntityView {
    BEHAVIOUR(ManagerAssignView, EntityView, bluePrintsValueString);

    void Show() override;

    Button& button = Child<Button>("button");

private:
    ManagerIconView& managerIconView = Child<ManagerIconView>("managerIconView");
    Text& nameText = Child<Text>("nameText");
    SceneObject& timeBonusState = Child("timeBonusState");
    Text& timeBonusText = Child<Text>("timeBonusState/timeBonusText");
    Text& bonusCaptionText = Child<Text>("bonusCaptionText");
    Text& bonusValueText = Child<Text>("bonusValueText");
    /// Takes the number of blueprints.
    TextKey bluePrintsValueString;
};

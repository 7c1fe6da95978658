#pragma once

// The level and the upgrade button of a part of a trading city.

#include "ui/framework/widgets.h"

/// A part's level, how far that is through its quality step, and the reward that waits at the end of the step.
class ValueProgressBar final : public EntityView {
    BEHAVIOUR(ValueProgressBar, EntityView, lockString);

    void Show() override;

private:
    ProgressBar& progressBar = Child<ProgressBar>("progressBar");
    Text& progressValueText = Child<Text>("progressValueText");
    SceneObject& lockState = Child("lockState");
    SceneObject& qualityRewardState = Child("qualityRewardState");
    Image& qualityRewardIcon = Child<Image>("qualityRewardState/icon");
    TextKey lockString;
};

class UpgradePanel final : public EntityView {
    BEHAVIOUR(UpgradePanel, EntityView);

    void Show() override;
    void OnMoney() const;

    UpgradeButton& upgradeButton = Child<UpgradeButton>("upgradeButton");
    /// The owner sets it before `Show`.
    EntityHandle globalEntity;

private:
    ValueProgressBar& valueProgressBar = Child<ValueProgressBar>("level");
};

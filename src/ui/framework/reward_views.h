#pragma once

// Views of one reward. The skin for all of them is `RewardTile`.

#include "core/bridge/entity_view.h"
#include "engine/controls/controls.h"

/// A reward entity's amount; empty when it has none. Money that has not been valued yet reads as minutes of production.
std::string RewardAmountText(EntityHandle reward);
/// Empty for a reward without a name.
std::string RewardName(EntityHandle reward);
/// What the first building of a reward of parts does for the player; empty for any other reward.
std::string BuildingBonusText(const EntityPreset& reward);
/// What a buff does, in words; empty for none.
std::string BuffText(const EntityPreset* buff);

class RewardView : public EntityView {
    BEHAVIOUR(RewardView, EntityView);

    void Show() override;

    /// With it, money that has not been valued yet reads as what it would pay now.
    EntityHandle GlobalEntity;

private:
    Image& icon = Child<Image>("icon");
    Text& amount = Child<Text>("amount");
};

class RewardBigView : public RewardView {
    BEHAVIOUR(RewardBigView, RewardView);

    void Show() override;

private:
    Text& nameText = Child<Text>("nameText");
};

class RewardPresetView : public EntityPresetView {
    BEHAVIOUR(RewardPresetView, EntityPresetView);

    void Show() override;

    /// With it, money reads as what it would pay now; without it, as minutes of production.
    EntityHandle GlobalEntity;

private:
    Image& icon = Child<Image>("icon");
    Text& amount = Child<Text>("amount");
};

class RewardBigPresetView : public RewardPresetView {
    BEHAVIOUR(RewardBigPresetView, RewardPresetView);

    void Show() override;

private:
    Text& nameText = Child<Text>("nameText");
};

/// Adds a `View` of the preset to the list, and shows it.
template <std::derived_from<RewardPresetView> View = RewardPresetView>
View& AddRewardView(ChildList& list, const EntityPreset* preset, EntityHandle global = EntityHandle::Null) {
    View& view = list.Add<View>();
    view.GlobalEntity = global;
    view.SetPreset(preset);
    view.Show();
    return view;
}

#pragma once

// The cards of the city builder's catalogue. `Show` fills a card anew, and may be called while it is shown.

#include "ui/framework/widgets.h"

/// A building's picture, name and buff.
class BuildingSummary final : public Behaviour {
    BEHAVIOUR(BuildingSummary, Behaviour);

    void Fill(EntityHandle preset) const;

    Image& buildingIconImage = Child<Image>("icon");

private:
    Text& buildingNameText = Child<Text>("nameText");
    Text& buildingBuffText = Child<Text>("buffText");
};

class BaseBuildingView : public EntityView {
    BEHAVIOUR(BaseBuildingView, EntityView, iconLockedColor, iconDefaultColor);

    void OnStartBuild() const;

protected:
    virtual void UpdateState();
    void UpdateInfo(EntityHandle preset);
    void SetAvailable(bool available) { icon.color = available ? iconDefaultColor : iconLockedColor; }
    /// Says, in the button's place, that no bought expansion has room for the building. Returns whether it does.
    bool TellIfNoRoom(bool offered) const;

    CanvasGroup& buttonCanvasGroup = Child<CanvasGroup>("button");
    Button& buildButton = Child<Button>("button/buildButton").OnClick(*this, &BaseBuildingView::OnStartBuild);
    /// The building's preset.
    EntityHandle buildingEntity;

private:
    RefusalNote& refusal = Child<RefusalNote>("refusal");
    BuildingSummary& summary = object.GetOrAddBehaviour<BuildingSummary>();
    Image& icon = summary.buildingIconImage;
    Text& cellsCountText = Child<Text>("cellsCountText");
    Color iconLockedColor;
    Color iconDefaultColor = white;
};

/// Bound to a building's preset.
class SimpleBuildingView final : public BaseBuildingView {
    BEHAVIOUR(SimpleBuildingView, BaseBuildingView, lockString);

    void Show() override;

    EntityHandle cityBuilderEntity;

private:
    void UpdateState() override;

    Text& costText = Child<Text>("button/buildButton/costText");
    CanvasGroup& progressionCanvasGroup = Child<CanvasGroup>("progression");
    Text& lockText = Child<Text>("progression/lockText");
    TextKey lockString;
};

/// Bound to a collection item, whose parts and level it shows.
class CollectedBuildingView : public BaseBuildingView {
    BEHAVIOUR(CollectedBuildingView, BaseBuildingView, levelString);

    void Show() override;

protected:
    bool IsPlaced() const;
    bool IsUnlocked() const;

private:
    ProgressBar& progressBar = Child<ProgressBar>("progressBar");
    Text& progressText = Child<Text>("progressBar/progressText");
    CanvasGroup& progressCanvasGroup = Child<CanvasGroup>("progressBar");
    CanvasGroup& levelCanvasGroup = Child<CanvasGroup>("level");
    Text& levelText = Child<Text>("level/levelText");
    TextKey levelString;
};

class SpecialBuildingView final : public CollectedBuildingView {
    BEHAVIOUR(SpecialBuildingView, CollectedBuildingView, builtString, buildString, collectPartsString);

private:
    void UpdateState() override;

    Text& buttonText = Child<Text>("buttonText");
    /// Takes the button's place once the building stands.
    CanvasGroup& lockCanvasGroup = Child<CanvasGroup>("lock");
    TextKey builtString;
    TextKey buildString;
    TextKey collectPartsString;
};

class UniqueBuildingView final : public CollectedBuildingView {
    BEHAVIOUR(UniqueBuildingView, CollectedBuildingView);

    void Show() override;

private:
    void UpdateState() override;

    Text& descriptionText = Child<Text>("descriptionText");
    /// The look of a landmark that is unlocked, placed or not.
    CanvasGroup& buildedState = Child<CanvasGroup>("builded");
    CanvasGroup& notCollectedState = Child<CanvasGroup>("notCollected");
    CanvasGroup& checkCanvasGroup = Child<CanvasGroup>("check");
    CanvasGroup& lockCanvasGroup = Child<CanvasGroup>("lock");
};

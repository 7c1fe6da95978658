#pragma once

// The buttons of the main menu. `Hide` locks one of the bottom bar, and takes any other off the screen.

#include "core/bridge/entity_view.h"
#include "ui/framework/extensions.h"

class MainScreenBottomButton : public EntityView {
    BEHAVIOUR(MainScreenBottomButton, EntityView, defaultColor, disabledColor, selectedBGColor, defaultBGColor);

    void Show() override;
    void Hide() override;
    /// Its screen calls these as it opens and closes.
    void OnSelected() { bgImage.color = selectedBGColor; }
    void OnDeselected() { bgImage.color = defaultBGColor; }

    Button& button = object.GetOrAddBehaviour<Button>();

private:
    void SetLocked(bool locked);

    Image& lockImage = Child<Image>("lockImage");
    Image& icon = Child<Image>("icon");
    Image& bgImage = Child<Image>("bgImage");
    Color defaultColor = white;
    Color disabledColor;
    Color selectedBGColor;
    Color defaultBGColor;
};

/// Also shows the time that the running trip has left, and a tick when it is over.
class BusinessTripButtonView final : public MainScreenBottomButton {
    BEHAVIOUR(BusinessTripButtonView, MainScreenBottomButton);

    void Show() override;
    void UpdateTimer();

private:
    CanvasGroup& valueCanvasGroup = Child<CanvasGroup>("value");
    Text& timerText = Child<Text>("value/timerText");
    CanvasGroup& indicatorCanvasGroup = Child<CanvasGroup>("value/completed");
};

/// Also shows the project's currency, while there is any.
class SpecialProjectButtonView final : public MainScreenBottomButton {
    BEHAVIOUR(SpecialProjectButtonView, MainScreenBottomButton);

    void SetValue(int amount);

private:
    CanvasGroup& valueCanvasGroup = Child<CanvasGroup>("value");
    Text& valueText = Child<Text>("value/valueText");
};

/// A button at the side of the map.
class MainScreenAdditionalButton : public EntityView {
    BEHAVIOUR(MainScreenAdditionalButton, EntityView);

    void Show() override;
    void Hide() override;

private:
    CanvasGroup& canvasGroup = object.GetOrAddBehaviour<CanvasGroup>();
};

/// The one that heads its column.
class MainScreenTopButton : public MainScreenAdditionalButton {
    BEHAVIOUR(MainScreenTopButton, MainScreenAdditionalButton);
};

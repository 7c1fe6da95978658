#pragma once

#include <vector>

#include "ui/framework/screen_view.h"
#include "ui/screens/components.h"
#include "ui/screens/main_menu_buttons.h"

/// A view that is shown and hidden under that type. Several may share a type.
struct MainActionButtonsCanvasGroup {
    MainActionButtons buttonType = MainActionButtons::None;
    Ref<EntityView> entityView;
};
RECORD(MainActionButtonsCanvasGroup, buttonType, entityView);

struct MainScreenIndicator {
    MainActionButtons buttonType = MainActionButtons::None;
    Ref<Image> indicatorImage;
};
RECORD(MainScreenIndicator, buttonType, indicatorImage);

/// The balances and buttons that always lie over the map. It is bound to the global entity and shown once, without a
/// request, so it is never the active screen. The buttons that have no handler here are `ECSButton`s of the scene.
class MainMenuScreen final : public ScreenView {
    BEHAVIOUR(MainMenuScreen, ScreenView, actionButtons, mainIndicators, topButtonsTradingCitySortingOrder,
              topButtonsDefaultSortingOrder);

    void UpdateContent() override;
    void OnMoney();
    void OnDiamonds();
    void OnStars();
    void OnIncome();
    void OnResearchPoints();

    /// These two also record the choice on the global entity, which is saved.
    void SetShowMainActionButton(MainActionButtons button, bool isShow);
    void SetShowMainActionButtons(MainActionButtons buttons, bool isShow);

    /// Lights or puts out a button's dot. A hidden button ignores it.
    void SetActiveButtonIndicator(MainActionButtons indicatorType, bool isActive);
    bool IsIndicatorActive(MainActionButtons indicatorType) const;

    /// The bottom bar and the side buttons together.
    void SetShowButtons(bool isShow);
    void SetTopButtonsSortingOrderToMax() { topButtonsCanvas.sortingOrder = topButtonsTradingCitySortingOrder; }
    void ResetTopButtonsSortingOrder() { topButtonsCanvas.sortingOrder = topButtonsDefaultSortingOrder; }

    void OnCityBuilderScreenShow() const;
    void OnResearchScreenShow() const;
    void OnBusinessTripScreenShow() const;
    void OnSpecialProjectScreenShow() const;
    void OnQuestScreenShow() const;
    void OnNoAdsScreenShow() const;
    void OnTotalIncomeScreenShow() const;
    void OnShopScreenShow() const;

    void Awake() override;

    SceneObject& bottomButtons = Child("bottomButtons");
    MainScreenBottomButton& cityBuilderButton = Child<MainScreenBottomButton>("bottomButtons/cityBuilderButton");
    MainScreenBottomButton& researchButton = Child<MainScreenBottomButton>("bottomButtons/researchButton");
    BusinessTripButtonView& businessTripButton = Child<BusinessTripButtonView>("bottomButtons/businessTripButton");
    SpecialProjectButtonView& specialProjectButtonView =
        Child<SpecialProjectButtonView>("bottomButtons/specialProjectButton");
    MainScreenBottomButton& shopButton = Child<MainScreenBottomButton>("bottomButtons/shopButton");
    CanvasGroup& specialOfferButtonState = Child<CanvasGroup>("sideButtons/specialOfferButton");
    CanvasGroup& cruiseShipButtonState = Child<CanvasGroup>("sideButtons/cruiseShipButton");

    /// Set before the menu is shown. It may be null.
    EntityHandle businessTripsEntity;

private:
    MainActionButtons HiddenButtons() const;

    Canvas& topButtonsCanvas = Child<Canvas>("topButtons");
    Text& moneyText = Child<Text>("topButtons/moneyText");
    Text& incomeText = Child<Text>("topButtons/incomeText");
    Text& diamondsText = Child<Text>("topButtons/diamondsText");
    Text& researchPointsText = Child<Text>("topButtons/researchPointsText");
    CanvasGroup& bottomButtonsCanvasGroup = Child<CanvasGroup>("bottomButtons");
    CanvasGroup& additionalButtonsCanvasGroup = Child<CanvasGroup>("sideButtons");

    std::vector<MainActionButtonsCanvasGroup> actionButtons;
    std::vector<MainScreenIndicator> mainIndicators;
    /// Of the top bar while the shop is open, and otherwise.
    int topButtonsTradingCitySortingOrder = 0;
    int topButtonsDefaultSortingOrder = 0;
    MainActionButtons enabledIndicators = MainActionButtons::None;
};

#pragma once

#include <vector>

#include "ui/framework/screen_view.h"
#include "ui/screens/components.h"
#include "ui/screens/manager_views.h"
#include "ui/screens/trading_city_panels.h"

struct TradingCityTransportViewType {
    TransportType type = TransportType::None;
    Ref<TradingCityTransportView> view;
};
RECORD(TradingCityTransportViewType, type, view);

/// Where the player finds a city's bottleneck and upgrades it. The one screen serves all cities in turn, and between
/// showings it is bound to none.
class TradingCityScreen final : public ScreenView {
    BEHAVIOUR(TradingCityScreen, ScreenView, transportViews);

    void UpdateContent() override;
    void OnScreenHide() override;
    void OnProduction() const;
    /// The city's manager has changed.
    void OnStatus() const;

    // Each of these four binds a panel to a part of the screen's city.
    TradingCityDeliveryView* GetTradingCityDeliveryView(EntityHandle part) const { return Bind(&delivery, part); }
    TradingCityFactoryView* GetTradingCityFactoryView(EntityHandle part) const { return Bind(&factory, part); }
    TradingCityView* GetTradingCityView(EntityHandle part) const { return Bind(&city, part); }
    TradingCityTransportView* CreateTradingCityTransportView(EntityHandle line);

    /// The panel for lines of that type, or null.
    TradingCityTransportView* TransportView(TransportType type) const;
    void ClearTransportViews() const;
    /// Lets go of the city and its parts, if it has one.
    void ClearScreen();

    void SetActiveSwitchPanel(bool isActive) const { SetShow(switchPanelCanvasGroup, isActive); }
    void SetActiveNextSwitch(bool isActive) const { SetShow(nextSwitchPanelCanvasGroup, isActive); }
    void SetActivePrevSwitch(bool isActive) const { SetShow(previousSwitchPanelCanvasGroup, isActive); }

    ManagerIconAssignView& managerIconAssign = Child<ManagerIconAssignView>("managerButton");
    TradingCityType tradingCityType = TradingCityType::None;
    EntityHandle globalEntity;
    EntityHandle managerEntity;
    EntityHandle screenConfigEntity;

private:
    template <class Panel>
    Panel* Bind(Panel* panel, EntityHandle part) const {
        panel->SetEntity(part);
        panel->globalEntity = globalEntity;
        panel->tradingCityEntity = entity;
        return panel;
    }

    void ScreenButtonsUpdate() const;
    void OnNextButtonClicked() const;
    void OnPrevButtonClicked() const;
    void OnSalesManagerScreenShow() const;

    Text& nameText = Child<Text>("nameText");
    Text& productionText = Child<Text>("productionText");
    TradingCityFactoryView& factory = Child<TradingCityFactoryView>("factory");
    TradingCityDeliveryView& delivery = Child<TradingCityDeliveryView>("delivery");
    TradingCityView& city = Child<TradingCityView>("city");
    ProgressBar& factoryProgress = Child<ProgressBar>("factory/output");
    ProgressBar& deliveryProgress = Child<ProgressBar>("delivery/output");
    ProgressBar& cityProgress = Child<ProgressBar>("city/output");

    CanvasGroup& switchPanelCanvasGroup = Child<CanvasGroup>("switchPanel");
    CanvasGroup& nextSwitchPanelCanvasGroup = Child<CanvasGroup>("switchPanel/next");
    CanvasGroup& previousSwitchPanelCanvasGroup = Child<CanvasGroup>("switchPanel/previous");
    Button& nextButton = Child<Button>("switchPanel/next").OnClick(*this, &TradingCityScreen::OnNextButtonClicked);
    Button& previousButton =
        Child<Button>("switchPanel/previous").OnClick(*this, &TradingCityScreen::OnPrevButtonClicked);
    Button& managerButton = Child<Button>("managerButton").OnClick(*this, &TradingCityScreen::OnSalesManagerScreenShow);
    Button& closeButton = Child<Button>("closeButton").OnClick(*this, &TradingCityScreen::Hide);

    std::vector<TradingCityTransportViewType> transportViews;
    /// Those of `transportViews` that are bound.
    std::vector<TradingCityTransportView*> transports;
};

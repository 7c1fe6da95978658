#pragma once

// The panels of the trading-city screen. The entity of each is a part of the city that is shown.

#include "ui/framework/upgrade_panel.h"

class TradingCityUpgradePanel : public EntityView {
    BEHAVIOUR(TradingCityUpgradePanel, EntityView);

    void Show() override;
    /// The part's level or its price has changed.
    virtual void OnChanged();
    void OnMoney() const;

    void Awake() override;

    EntityHandle globalEntity;
    EntityHandle tradingCityEntity;

private:
    void OnUpgrade() const;

    /// The one on the same object. Delivery has none: it is upgraded through its lines.
    Ref<UpgradePanel> upgradePanel;
};

/// One of the three parts whose weakest sets the city's income.
class TradingCityCategoryView : public TradingCityUpgradePanel {
    BEHAVIOUR(TradingCityCategoryView, TradingCityUpgradePanel);

    void OnChanged() override;
    /// Shows and returns the income per minute that this part alone would allow.
    double OnProduction() const;

protected:
    Image& iconImage = Child<Image>("iconImage");

private:
    Text& productionText = Child<Text>("productionText");
};

class TradingCityDeliveryView final : public TradingCityCategoryView {
    BEHAVIOUR(TradingCityDeliveryView, TradingCityCategoryView);
};

class TradingCityFactoryView final : public TradingCityCategoryView {
    BEHAVIOUR(TradingCityFactoryView, TradingCityCategoryView);

    void Show() override;
};

class TradingCityView final : public TradingCityCategoryView {
    BEHAVIOUR(TradingCityView, TradingCityCategoryView);
};

class TradingCityTransportView final : public TradingCityUpgradePanel {
    BEHAVIOUR(TradingCityTransportView, TradingCityUpgradePanel);

    void OnChanged() override;

private:
    Image& iconImage = Child<Image>("iconImage");
};

/// "1.2K/m".
std::string PerMinuteText(double amount);

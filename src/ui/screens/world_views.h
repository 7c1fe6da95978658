#pragma once

// The labels that float over factories, towns and vehicles. Each is a world-space canvas below `WorldLabels`.

#include <vector>

#include "core/bridge/entity_view.h"
#include "economy/trading/components.h"
#include "ui/framework/extensions.h"

class WorldView : public EntityView {
    BEHAVIOUR(WorldView, EntityView, offset);

    void Show() override;
    void Hide() override;
    /// Stays where it is when the entity has no scene object.
    void SetPositionFromEntity();

protected:
    /// Null when the entity has none.
    SceneObject* EntityObject() const;
    void PlaceAt(const SceneObject& subject) { object.SetPosition(subject.Position() + offset); }

private:
    /// From the thing that it labels, in world units.
    Vector3 offset{0};
};

/// What the labels of a town and of a factory share: the stock, which opens the city's screen when tapped.
class StockWorldView : public WorldView {
    BEHAVIOUR(StockWorldView, WorldView);

    /// Also moves to the entity's model, and answers taps on that from now on.
    void SetEntity(EntityHandle shown) override;
    void Show() override;
    void OnCapacity();
    virtual void OnLockStatus();
    void OnTradingCityShow() const;

    EntityHandle tradingCityEntity;

protected:
    /// The button that a tap on the model presses if it can, rather than the stock.
    virtual Button& ActionButton() const = 0;

    SceneObject& unlockState = Child("unlockState");

private:
    void OnModelTap() const;

    Image& cargoIcon = Child<Image>("unlockState/cargoIcon");
    Button& cityButton = Child<Button>("unlockState/cityButton").OnClick(*this, &StockWorldView::OnTradingCityShow);
    Text& capacityText = Child<Text>("unlockState/capacityText");
    Image& progressFill = Child<Image>("unlockState/progressFill");
};

class CityWorldView final : public StockWorldView {
    BEHAVIOUR(CityWorldView, StockWorldView);

    void Show() override;
    void OnCollectChanged();
    void OnCollect() const { entity.Set<CollectEvent>(); }

private:
    Button& ActionButton() const override { return collectButton; }

    SceneObject& coinsState = Child("coinsState");
    Button& collectButton = Child<Button>("coinsState/collectButton").OnClick(*this, &CityWorldView::OnCollect);
    Text& coinsText = Child<Text>("coinsState/coinsText");
    ParticleEffect& moneyParticleSystem = Child<ParticleEffect>("moneyParticleSystem");
};

/// Until the factory is bought, the offer to buy it.
class FactoryWorldView final : public StockWorldView {
    BEHAVIOUR(FactoryWorldView, StockWorldView, unaffordableAlpha);

    void Show() override;
    void OnLockStatus() override;
    void OnMoney();
    void OnBuy() const;
    /// Reveals or conceals the label. Once revealed it stays so.
    void SetActive(bool active);

    EntityHandle globalEntity;

private:
    Button& ActionButton() const override { return buyButton; }
    double FactoryCost() const { return tradingCityEntity.Get<TradingCityComponent>().factoryCost; }

    CanvasGroup& canvasGroup = object.GetOrAddBehaviour<CanvasGroup>();
    SceneObject& lockState = Child("lockState");
    Button& buyButton = Child<Button>("lockState/buyButton").OnClick(*this, &FactoryWorldView::OnBuy);
    Text& costText = Child<Text>("lockState/costText");
    Image& offeredCargoIcon = Child<Image>("lockState/cargoIcon");
    float unaffordableAlpha = 0.5f;
    bool isActive = false;
};

/// Shows only while its vehicle stands at a stop, so it need not follow it.
class VehicleWorldView final : public WorldView {
    BEHAVIOUR(VehicleWorldView, WorldView);

    void Show() override;
    void OnLoadingStatus();
    void OnUnloadingStatus();
    void OnPosition();

    void Update() override;

private:
    SceneObject& loadingState = Child("loadingState");
    SceneObject& unloadingState = Child("unloadingState");
    Image& loadingProgressFill = Child<Image>("loadingState/progressFill");
    Image& unloadingProgressFill = Child<Image>("unloadingState/progressFill");
    bool isLoading = false;
    bool isUnloading = false;
};

struct CityWorldViewType {
    TradingCityType type = TradingCityType::None;
    Ref<CityWorldView> view;
};
RECORD(CityWorldViewType, type, view);

struct FactoryWorldViewType {
    TradingCityType type = TradingCityType::None;
    Ref<FactoryWorldView> view;
};
RECORD(FactoryWorldViewType, type, view);

/// On the parent of the labels: which label serves which city.
class WorldLabels final : public Behaviour {
    BEHAVIOUR(WorldLabels, Behaviour, cityWorldViews, factoryWorldViews, vehicleWorldViewTemplate);

    std::vector<CityWorldViewType> cityWorldViews;
    std::vector<FactoryWorldViewType> factoryWorldViews;
    const SceneTemplate* vehicleWorldViewTemplate = nullptr;
};

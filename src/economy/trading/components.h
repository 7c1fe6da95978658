#pragma once

#include "engine/ecs/component.h"

// Trading cities

TAG(MaxUpgradeState, Marks::None);
TAG(CapacityComponent, Marks::None);
TAG(CapacityLimitFromVehicleComponent, Marks::None);
TAG(CargoIconComponent, Marks::SharedDataComponent);
TAG(CityComponent, Marks::IdentifierMainComponent | Marks::AutoInitFilter);
TAG(CityTypeComponent, Marks::IdentifierComponent);
TAG(CityViewProgressionListComponent, Marks::SharedDataComponent | Marks::UnSavableComponent);
TAG(CollectComponent, Marks::None);
TAG(CostLevelsComponent, Marks::SharedDataComponent);
TAG(DeliveryComponent, Marks::IdentifierMainComponent);
TAG(BuyFactoryEvent, Marks::EventComponent | Marks::AutoInitFilter);
TAG(CapacityChangedEvent, Marks::EventComponent);
TAG(CargoAddedEvent, Marks::EventComponent | Marks::AutoInitFilter);
TAG(CargoRemovedEvent, Marks::EventComponent);
TAG(CollectChangedEvent, Marks::EventComponent);
TAG(CollectEvent, Marks::EventComponent | Marks::AutoInitFilter);
TAG(LevelUpEvent, Marks::EventComponent | Marks::AutoInitFilter);
TAG(LoadingChangedEvent, Marks::EventComponent);
TAG(ProductivityChangedEvent, Marks::EventComponent);
TAG(TradingCityPartMaxUpgradedEvent, Marks::EventComponent);
TAG(UnloadingChangedEvent, Marks::EventComponent);
TAG(UpgradeEvent, Marks::EventComponent);
TAG(ViewProgressionChangeEvent, Marks::EventComponent);
TAG(FactoryComponent, Marks::IdentifierMainComponent | Marks::AutoInitFilter);
TAG(FactoryTypeComponent, Marks::IdentifierComponent);
TAG(LevelComponent, Marks::None);
TAG(NeedBuyComponent, Marks::RemoveInLoading);
TAG(ProductivityComponent, Marks::None);
TAG(ProductivityLevelsComponent, Marks::SharedDataComponent);
TAG(QualityLevelComponent, Marks::None);
TAG(QualityRewardsComponent, Marks::SharedDataComponent | Marks::UnSavableComponent);
TAG(FactoryBoughtState, Marks::None);
TAG(LoadingState, Marks::UnSavableComponent);
TAG(TransportLevelLockState, Marks::RemoveInLoading);
TAG(UnloadingState, Marks::UnSavableComponent);
TAG(WaitLoadingState, Marks::UnSavableComponent);
TAG(WaitUnloadingState, Marks::UnSavableComponent);
TAG(TradingCityComponent, Marks::SharedDataComponent | Marks::IdentifierMainComponent | Marks::AutoInitFilter);
TAG(TradingCityParamsComponent, Marks::SharedDataComponent | Marks::UnSavableComponent);
TAG(TradingCityRefComponent, Marks::SharedDataComponent);
TAG(TradingCityTypeComponent, Marks::None);
TAG(TradingCityTypeIdentifierComponent, Marks::IdentifierComponent | Marks::IdentifierStatComponent);
TAG(ImplementationLevel, Marks::None);
TAG(TrainViewComponent, Marks::SharedDataComponent | Marks::UnSavableComponent);
TAG(TransportComponent, Marks::IdentifierMainComponent);
TAG(TransportLevelLockComponent, Marks::None);
TAG(TransportTypeComponent, Marks::IdentifierComponent);
TAG(VehicleComponent, Marks::IdentifierMainComponent | Marks::AutoInitFilter);
TAG(VehicleDirectionComponent, Marks::None);
TAG(VehicleStopPointsComponents, Marks::SharedDataComponent);
TAG(VehicleTypeComponent, Marks::IdentifierComponent | Marks::IdentifierStatComponent);
TAG(VehicleViewProgressionListComponent, Marks::SharedDataComponent);
TAG(VehicleViewTemplateComponent, Marks::SharedDataComponent);

// The wallet and offline income

TAG(DiamondsChangedEvent, Marks::EventComponent);
TAG(DiamondsComponent, Marks::None);
TAG(AddDiamondsEvent, Marks::EventComponent);
TAG(AddMoneyEvent, Marks::EventComponent);
TAG(OfflineIncomeCollectEvent, Marks::EventComponent);
TAG(OfflineIncomeEvent, Marks::EventComponent);
TAG(LastOfflineIncomeComponent, Marks::None);
TAG(MoneyChangedEvent, Marks::EventComponent | Marks::AutoInitFilter);
TAG(MoneyComponent, Marks::None);
TAG(MoneySpentComponent, Marks::UnSavableComponent);
TAG(OfflineComponent, Marks::IdentifierMainComponent);
TAG(ProductionChangedEvent, Marks::EventComponent);
TAG(ProductionComponent, Marks::None);
TAG(ResearchPointChangedEvent, Marks::EventComponent);
TAG(ResearchPointComponent, Marks::None);
TAG(SPCurrencyChangedEvent, Marks::EventComponent);
TAG(SPCurrencyComponent, Marks::None);
TAG(OfflineIncomeDoubleState, Marks::None);
TAG(OfflineIncomeState, Marks::None);

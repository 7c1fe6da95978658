#pragma once

#include "economy/trading/components.h"
#include "engine/ecs/component.h"
#include "engine/scene/object.h"

// Settings

TAG(SettingsComponent, Marks::IdentifierMainComponent);
TAG(SettingsScreenShowEvent, Marks::EventComponent);
TAG(TechOfflineEvent, Marks::EventComponent);
/// On the settings: the support id has been put on the clipboard.
TAG(TextCopiedEvent, Marks::EventComponent);

// Business trips

class BusinessTripsScreen;
class RewardReceiveScreen;
class SelectManagerScreen;
class SelectTripScreen;

struct BusinessTripsScreenRef {
    Ref<BusinessTripsScreen> value;
};
COMPONENT(BusinessTripsScreenRef, Marks::SharedDataComponent, value);

TAG(BusinessTripsScreenShowEvent, Marks::EventComponent);

/// On the trips entity: choose a manager for this offer.
struct SelectManagerScreenShowEvent {
    EntityHandle tripEntity;
};
COMPONENT(SelectManagerScreenShowEvent, Marks::EventComponent | Marks::SharedDataComponent, tripEntity);

TAG(SelectTripScreenShowEvent, Marks::EventComponent);

/// On the trip under way.
struct RewardReceiveScreenRef {
    Ref<RewardReceiveScreen> value;
};
COMPONENT(RewardReceiveScreenRef, Marks::SharedDataComponent, value);

struct SelectManagerScreenRef {
    Ref<SelectManagerScreen> value;
};
COMPONENT(SelectManagerScreenRef, Marks::SharedDataComponent, value);

struct SelectTripScreenRef {
    Ref<SelectTripScreen> value;
};
COMPONENT(SelectTripScreenRef, Marks::SharedDataComponent, value);

// The city builder

TAG(BuildingCreatingScreenRef, Marks::SharedDataComponent);
TAG(CityBuilderScreenRef, Marks::SharedDataComponent);
TAG(CityBuilderScreenHideEvent, Marks::EventComponent);
TAG(CityBuilderScreenShowEvent, Marks::EventComponent);
TAG(CityBuilderShowSimpleTabEvent, Marks::EventComponent);
TAG(CityBuilderShowSpecialTabEvent, Marks::EventComponent);
TAG(CityBuilderShowUniqueTabEvent, Marks::EventComponent);
TAG(UniqueState, Marks::None);

// Daily packs

TAG(DailyOfferScreenShowEvent, Marks::EventComponent);
TAG(DailyPackScreenShowEvent, Marks::EventComponent);

// Boosts

class BoostView;
class BoostsView;

/// On a boost: its icon on the panel, or null when no panel was bound as it came.
struct BoostViewRef {
    Ref<BoostView> value;
};
COMPONENT(BoostViewRef, Marks::SharedDataComponent, value);

struct BoostsViewRef {
    Ref<BoostsView> value;
};
COMPONENT(BoostsViewRef, Marks::SharedDataComponent, value);

// The main menu

class MainMenuScreen;

/// One bit each.
enum class MainActionButtons {
    None = 0,
    Builder = 1,
    Quests = 2,
    Research = 4,
    BusinessTrip = 8,
    NoAds = 16,
    ExtraOffline = 32,
    ExtraIncome = 64,
    DailyBonus = 128,
    ExtraIncomeAd = 256,
    Roulette = 512,
    Shop = 1024,
    CrossPromo = 2048,
};
ENUM(MainActionButtons, None, Builder, Quests, Research, BusinessTrip, NoAds, ExtraOffline, ExtraIncome, DailyBonus,
     ExtraIncomeAd, Roulette, Shop, CrossPromo);

constexpr MainActionButtons operator|(MainActionButtons left, MainActionButtons right) {
    return static_cast<MainActionButtons>(static_cast<int>(left) | static_cast<int>(right));
}

TAG(HideMainMenuButtonsEvent, Marks::EventComponent);
TAG(HideMainMenuScreenEvent, Marks::EventComponent);

/// Each sender adds its buttons to those already listed.
struct SetShowMainActionButtonEvent {
    MainActionButtons buttons = MainActionButtons::None;
    bool isShow = false;

    /// Joins what others have asked for in this pass.
    void AlsoShow(MainActionButtons button) { *this = {.buttons = buttons | button, .isShow = true}; }
};
COMPONENT(SetShowMainActionButtonEvent, Marks::EventComponent, buttons, isShow);

TAG(ShowMainMenuButtonsEvent, Marks::EventComponent);
TAG(ShowMainMenuScreenEvent, Marks::EventComponent);

struct MainMenuScreenRef {
    Ref<MainMenuScreen> value;
};
COMPONENT(MainMenuScreenRef, Marks::SharedDataComponent, value);

/// On the global entity: the buttons that are hidden or locked.
struct MainActionButtonsHidedState {
    MainActionButtons hidedButtons = MainActionButtons::None;
};
COMPONENT(MainActionButtonsHidedState, Marks::None, hidedButtons);

// Managers and research

class ResearchCargoView;
class ResearchScreen;
class SalesManagerScreen;

struct SalesManagerScreenShowEvent {
    TradingCityType tradingCityType = TradingCityType::None;
};
COMPONENT(SalesManagerScreenShowEvent, Marks::EventComponent, tradingCityType);

struct SalesManagerScreenRef {
    Ref<SalesManagerScreen> value;
};
COMPONENT(SalesManagerScreenRef, Marks::SharedDataComponent, value);

/// Opens the screen, or closes it when it is open.
TAG(ResearchScreenShowEvent, Marks::EventComponent);

struct ResearchScreenRef {
    Ref<ResearchScreen> value;
};
COMPONENT(ResearchScreenRef, Marks::SharedDataComponent, value);

struct ResearchCargoViewRef {
    Ref<ResearchCargoView> value;
};
COMPONENT(ResearchCargoViewRef, Marks::SharedDataComponent, value);

// Roulette, shop and purchases

TAG(RouletteScreenShowEvent, Marks::EventComponent);

enum class ShopTransitionType { Bottom, Top, InApp };
ENUM(ShopTransitionType, Bottom, Top, InApp);

/// Opens the shop, or closes it when it is open. Only analytics asks where the player came from.
struct ShopScreenShowEvent {
    ShopTransitionType transitionType = ShopTransitionType::Bottom;
};
COMPONENT(ShopScreenShowEvent, Marks::EventComponent, transitionType);

enum class ShopTabType { None, SpecialAndPacks, Diamond, Money, Briefcases, Managers };
ENUM(ShopTabType, None, SpecialAndPacks, Diamond, Money, Briefcases, Managers);

/// In the pass that opens the shop: the tab to open it on.
struct ShopScreenTabSelectEvent {
    ShopTabType Type = ShopTabType::None;
};
COMPONENT(ShopScreenTabSelectEvent, Marks::EventComponent, Type);

/// For analytics: the player has tapped that tab.
struct ShopTabShowEvent {
    std::string tabName;
};
COMPONENT(ShopTabShowEvent, Marks::EventComponent, tabName);

struct ExtraIncomeShowEvent {
    bool disableStoreButton = false;
};
COMPONENT(ExtraIncomeShowEvent, Marks::EventComponent, disableStoreButton);

struct ExtraOfflineShowEvent {
    bool disableStoreButton = false;
};
COMPONENT(ExtraOfflineShowEvent, Marks::EventComponent, disableStoreButton);

TAG(SpecialOfferScreenShowEvent, Marks::EventComponent);
TAG(NoAdsShowEvent, Marks::EventComponent);

// The special project and quests

TAG(SpecialProjectScreenHideEvent, Marks::EventComponent);
TAG(SpecialProjectScreenShowEvent, Marks::EventComponent);
TAG(QuestScreenHideEvent, Marks::EventComponent);
TAG(QuestScreenShowEvent, Marks::EventComponent);

// Trading cities

TAG(TotalIncomeScreenShowEvent, Marks::EventComponent);

class TradingCityDeliveryView;
class TradingCityFactoryView;
class TradingCityScreen;
class TradingCityTransportView;
class TradingCityView;

/// Moves the camera to that city's factory.
struct TradingCityNavigateEvent {
    TradingCityType type = TradingCityType::None;
};
COMPONENT(TradingCityNavigateEvent, Marks::EventComponent, type);

// On a trading city: show it, it is no longer shown, and go on from it to a neighbour.
TAG(TradingCityScreenShowEvent, Marks::EventComponent);
TAG(TradingCityScreenHideEvent, Marks::EventComponent);
TAG(TradingCityScreenShowNextEvent, Marks::EventComponent);
TAG(TradingCityScreenShowPreviousEvent, Marks::EventComponent);

/// On every trading city.
struct TradingCityScreenRef {
    Ref<TradingCityScreen> value;
};
COMPONENT(TradingCityScreenRef, Marks::SharedDataComponent, value);

// Only the parts of the city that is shown have these four.

struct TradingCityDeliveryViewRef {
    Ref<TradingCityDeliveryView> value;
};
COMPONENT(TradingCityDeliveryViewRef, Marks::SharedDataComponent, value);

struct TradingCityFactoryViewRef {
    Ref<TradingCityFactoryView> value;
};
COMPONENT(TradingCityFactoryViewRef, Marks::SharedDataComponent, value);

struct TradingCityTransportViewRef {
    Ref<TradingCityTransportView> value;
};
COMPONENT(TradingCityTransportViewRef, Marks::SharedDataComponent, value);

struct TradingCityViewRef {
    Ref<TradingCityView> value;
};
COMPONENT(TradingCityViewRef, Marks::SharedDataComponent, value);

/// One bit each.
enum class TradingCityScreenButtonType { None = 0, ManagerButton = 1 };
ENUM(TradingCityScreenButtonType, None, ManagerButton);

TAG(TradingCityScreenConfigComponent, Marks::IdentifierMainComponent);

/// On the configuration entity: the buttons to hide when the screen is next filled.
struct TradingCityScreenShowHideButtonsComponent {
    TradingCityScreenButtonType buttons = TradingCityScreenButtonType::None;

    bool Hides(TradingCityScreenButtonType button) const {
        return (static_cast<int>(buttons) & static_cast<int>(button)) != 0;
    }
};
COMPONENT(TradingCityScreenShowHideButtonsComponent, Marks::None, buttons);

// The tutorial

TAG(TutorialMessageBoxHideEvent, Marks::EventComponent);
TAG(TutorialMessageBoxShowEvent, Marks::EventComponent);
TAG(TutorialTaskBoxHideEvent, Marks::EventComponent);
TAG(TutorialTaskBoxShowEvent, Marks::EventComponent);

// World labels

TAG(HideWorldUIEvent, Marks::EventComponent);
TAG(ShowWorldUIEvent, Marks::EventComponent);

class CityWorldView;
class FactoryWorldView;

struct CityWorldViewRef {
    Ref<CityWorldView> value;
};
COMPONENT(CityWorldViewRef, Marks::SharedDataComponent, value);

struct FactoryWorldViewRef {
    Ref<FactoryWorldView> value;
};
COMPONENT(FactoryWorldViewRef, Marks::SharedDataComponent, value);

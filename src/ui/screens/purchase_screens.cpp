// The three screens that sell one single purchase each.

#include "core/catalog.h"
#include "entities/operations.h"
#include "persistence/services/components.h"
#include "progression/rewards/shop/components.h"
#include "ui/framework/ref_init_system.h"
#include "ui/framework/screen_view.h"
#include "ui/framework/store_price.h"
#include "ui/screens/components.h"

namespace {

class IAPPurchaseScreen : public ScreenView {
    BEHAVIOUR(IAPPurchaseScreen, ScreenView, storeTab);

    void UpdateContent() override {
        uiParticle.Play();
        titleText.text = entity.Get<NameComponent>().Name();
        icon.sprite = entity.Get<IconComponent>().icon;
        descriptionText.text = entity.Get<DescriptionTextComponent>().Description();
        const bool owned = entity.Has<PurchasedState>();
        SetShow(completeCanvasGroup, owned);
        SetShow(notCompleteCanvasGroup, !owned);
        if (!owned) costText.text = StorePriceText(entity);
    }

    void SetActiveStoreButton(bool isActive) { storeButton.object.SetActive(isActive); }
    void OnPurchaseButtonClicked() const { entity.Set<PurchaseRequestEvent>(); }
    /// The scene's component button opens the shop; this only picks its tab.
    void OnShopButtonClicked() const { NewEventEntity(entity.World()).Set(ShopScreenTabSelectEvent{storeTab}); }

private:
    Text& titleText = Child<Text>("titleText");
    Image& icon = Child<Image>("icon");
    Text& descriptionText = Child<Text>("descriptionText");
    Button& buyButton = Child<Button>("buyButton").OnClick(*this, &IAPPurchaseScreen::OnPurchaseButtonClicked);
    Text& costText = Child<Text>("buyButton/costText");
    CanvasGroup& notCompleteCanvasGroup = Child<CanvasGroup>("buyButton");
    CanvasGroup& completeCanvasGroup = Child<CanvasGroup>("complete");
    Button& storeButton = Child<Button>("storeButton").OnClick(*this, &IAPPurchaseScreen::OnShopButtonClicked);
    ParticleEffect& uiParticle = Child<ParticleEffect>("uiParticle");
    Button& closeButton = Child<Button>("closeButton").OnClick(*this, &IAPPurchaseScreen::Hide);
    Button& backdrop = Child<Button>("backdrop").OnClick(*this, &IAPPurchaseScreen::Hide);
    ShopTabType storeTab = ShopTabType::None;
};

class NoAdsScreen final : public IAPPurchaseScreen {
    BEHAVIOUR(NoAdsScreen, IAPPurchaseScreen);
};

class ExtraIncomeScreen final : public IAPPurchaseScreen {
    BEHAVIOUR(ExtraIncomeScreen, IAPPurchaseScreen);
};

class ExtraOfflineScreen final : public IAPPurchaseScreen {
    BEHAVIOUR(ExtraOfflineScreen, IAPPurchaseScreen);
};

class NoAdsScreenInitSystem final : public BindEachInitSystem<NoAdsScreen, NoAdsPurchaseComponent> {};
class ExtraIncomeScreenInitSystem final : public BindEachInitSystem<ExtraIncomeScreen, ExtraIncomePurchaseComponent> {};
class ExtraOfflineScreenInitSystem final
    : public BindEachInitSystem<ExtraOfflineScreen, ExtraOfflinePurchaseComponent> {};

template <class Screen, class ShowEvent, MainActionButtons menuButton>
class PurchaseScreenSystem : public IRunSystem {
public:
    void Run() override {
        for (const EntityHandle event : showEvents.Entities()) {
            for (auto [product, screen] : screens) Open(*screen.Value, event.Get<ShowEvent>());
        }
        for (auto [product, screen] : bought) {
            screen.Value->UpdateContent();
            for (const EntityHandle menu : menus.Entities())
                menu.GetOrAdd<SetShowMainActionButtonEvent>().AlsoShow(menuButton);
        }
    }

private:
    static void Open(Screen& screen, [[maybe_unused]] const ShowEvent& event) {
        if (!screen.IsShow()) screen.Entity().template Set<ScreenShowRequest>();
        if constexpr (!std::is_empty_v<ShowEvent>) screen.SetActiveStoreButton(!event.disableStoreButton);
    }

    EntityFilter<ShowEvent> showEvents{this};
    EntityFilter<RefComponent<Screen>> screens{this};
    EntityFilter<RefComponent<Screen>, PurchaseCompleteEvent> bought{this};
    EntityFilter<MainMenuScreenRef> menus{this};
};

class NoAdsScreenSystem final : public PurchaseScreenSystem<NoAdsScreen, NoAdsShowEvent, MainActionButtons::NoAds> {};
class ExtraIncomeScreenSystem final
    : public PurchaseScreenSystem<ExtraIncomeScreen, ExtraIncomeShowEvent, MainActionButtons::ExtraIncome> {};
class ExtraOfflineScreenSystem final
    : public PurchaseScreenSystem<ExtraOfflineScreen, ExtraOfflineShowEvent, MainActionButtons::ExtraOffline> {};

}  // namespace

void RegisterPurchaseScreens(Catalog& catalog) {
    catalog.AddBehaviour<NoAdsScreen>();
    catalog.AddBehaviour<ExtraIncomeScreen>();
    catalog.AddBehaviour<ExtraOfflineScreen>();
    SystemRegistry& systems = catalog.systems;
    systems.Add<NoAdsScreenInitSystem>(UISystemGroupType::UI);
    systems.Add<ExtraOfflineScreenInitSystem>(UISystemGroupType::UI);
    systems.Add<ExtraIncomeScreenInitSystem>(UISystemGroupType::UI);
    systems.Add<NoAdsScreenSystem>(UISystemGroupType::Default).Handler();
    systems.Add<ExtraOfflineScreenSystem>(UISystemGroupType::Default).Handler();
    systems.Add<ExtraIncomeScreenSystem>(UISystemGroupType::Default).Handler();
}

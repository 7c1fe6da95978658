/*
 * Lets the player confirm buying a factory. The system gives each new factory a reference to the
 * dialog, and a show event on a factory makes the dialog serve it. The dialog then reads the
 * factory and its trading city, and a confirmed purchase goes out as an event on the city.
 */
#include "core/catalog.h"
#include "core/helpers/idle_number.h"
#include "economy/trading/components.h"
#include "engine/text/format.h"
#include "ui/framework/modal_view.h"

namespace {

/// Confirms the purchase of the factory whose label was tapped.
class BuyFactoryModal final : public ModalView {
    BEHAVIOUR(BuyFactoryModal, ModalView, costString);

    void Show() override {
        // Kept for OnBuy, which therefore relies on Show having run for the present factory.
        tradingCityEntity = entity.Get<TradingCityRefComponent>().tradingCityEntity;
        titleText.text = entity.Get<NameComponent>().Name();
        icon.sprite = entity.Get<IconComponent>().icon;
        cityText.text = tradingCityEntity.Get<NameComponent>().Name();
        // The price belongs to the city and not to the factory.
        const double cost = tradingCityEntity.Get<TradingCityComponent>().factoryCost;
        costText.text = Format(LocalizeString(costString), "<sprite=0>" + ToIdleNumber(cost));
        ModalView::Show();
    }

    void OnBuy() {
        // Only announces the purchase: no money is taken and no factory is changed here.
        tradingCityEntity.Set<BuyFactoryEvent>();
        Hide();
    }

private:
    Text& titleText = Child<Text>("titleText");
    Image& icon = Child<Image>("icon");
    Text& cityText = Child<Text>("cityText");
    Text& costText = Child<Text>("costText");
    Button& buyButton = Child<Button>("buyButton").OnClick(*this, &BuyFactoryModal::OnBuy);
    Button& closeButton = Child<Button>("closeButton").OnClick(*this, &BuyFactoryModal::Hide);
    TextKey costString;
    EntityHandle tradingCityEntity;
};

class BuyFactoryModalSystem final : public IRunSystem {
public:
    void Run() override {
        for (const EntityHandle factory : unbound) {
            // Setting the reference takes the factory out of the unbound filter, so this happens
            // once for each.
            factory.Set(RefComponent<BuyFactoryModal>{&uiSystem->GetEntityView<BuyFactoryModal>()});
        }
        for (auto [factory, modal] : requests) modal.Value->Serve(factory);
    }

private:
    EntityFilter<With<FactoryComponent>, Without<RefComponent<BuyFactoryModal>>> unbound{this};
    EntityFilter<RefComponent<BuyFactoryModal>, With<ModalShowEvent>> requests{this};
    Injected<UISystem> uiSystem{this};
};

}  // namespace

void RegisterBuyFactoryModal(Catalog& catalog) {
    catalog.AddBehaviour<BuyFactoryModal>();
    catalog.systems.Add<BuyFactoryModalSystem>(UISystemGroupType::UI).Handler();
}

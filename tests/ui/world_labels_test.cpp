/*
 * Checks the labels that float over factories and vehicles, and the purchase dialog that they and
 * the models open. Opacity tells a factory label's state: 1 for a bought factory or an offer that
 * can be paid, 0.5 for the next offer while money is short, and 0 for those further on. Helpers
 * change money or buy, then run one frame before the labels are read.
 */
#include "economy/trading/components.h"
#include "support/test_support.h"
#include "ui/framework/modal_view.h"
#include "ui/screens/components.h"
#include "ui/screens/world_views.h"

namespace {

class Labels : public GameTest {
protected:
    void SetUp() override { driver.Start(); }

    EntityHandle Part(const std::string& component, int city) {
        return Find(fmt::format(R"({}+TradingCityTypeIdentifierComponent{{"type":"City{}"}})", component, city));
    }

    /// Of the first four factories' labels.
    std::vector<float> Alphas() {
        std::vector<float> alphas;
        for (int city = 1; city <= 4; ++city) {
            // Hidden labels are read as well, so all four factories need a bound view.
            alphas.push_back(EffectiveAlpha(Part("FactoryComponent", city).Get<FactoryWorldViewRef>().value->object));
        }
        return alphas;
    }

    void SetMoney(double money) {
        const EntityHandle global = Find("GlobalComponent");
        global.Set(MoneyComponent{money});
        global.Set<MoneyChangedEvent>();
        driver.Frame();
    }

    double Price(int city) { return Part("TradingCityComponent", city).Get<TradingCityComponent>().factoryCost; }

    void Buy(int city) {
        // Pays with exactly the price, so nothing is left over and the next offer shows faded.
        SetMoney(Price(city));
        Part("TradingCityComponent", city).Set<BuyFactoryEvent>();
        driver.Frame();
    }
};

using testing::ElementsAre;

TEST_F(Labels, EachPurchaseRevealsTheNextOfferFadedUntilItIsAffordable) {
    EXPECT_THAT(Alphas(), ElementsAre(1, 0, 0, 0));
    Buy(1);
    EXPECT_THAT(Alphas(), ElementsAre(1, 0.5, 0, 0));
    SetMoney(Price(2));
    EXPECT_THAT(Alphas(), ElementsAre(1, 1, 0, 0));
    Buy(2);
    // The same picture has to come out of a loaded save, with no purchase event to trigger it.
    Script("quit\nstart");
    EXPECT_THAT(Alphas(), ElementsAre(1, 1, 0.5, 0));
}

TEST_F(Labels, AFactoryThatIsUnlockedWhenBoundRevealsTheNextOffer) {
    const EntityHandle factory = Part("FactoryComponent", 2);
    // Unlocks the factory without a purchase and drops its view, so the next frame binds it again
    // in the unlocked state. Binding alone must then reveal the third label.
    factory.Remove<LockComponent>();
    factory.Remove<FactoryWorldViewRef>();
    driver.Frame();
    EXPECT_THAT(Alphas(), ElementsAre(1, 1, 0.5, 0));
}

TEST_F(Labels, AModelAnswersOnlyWhileItsLabelWould) {
    SetMoney(0);
    Script("tap Cities/City1/Factory\nexpect state BuyFactoryModal == hidden");
    // The money would do for the second factory, but its label is still hidden because the first
    // is not bought.
    SetMoney(Price(2));
    Script("tap Cities/City2/Factory\nexpect state BuyFactoryModal == hidden");

    // When both arrive together the hiding wins, so the model does not answer until a lone show
    // event follows.
    Spawn(ShowWorldUIEvent{}, HideWorldUIEvent{});
    Script("run 0.02\ntap Cities/City1/Factory\nexpect state BuyFactoryModal == hidden");
    Spawn(ShowWorldUIEvent{});
    Script("run 0.02\ntap Cities/City1/Factory\nexpect state BuyFactoryModal == shown");
}

TEST_F(Labels, AWaitingRequestLeavesTheOpenDialogWithItsFactory) {
    SetMoney(Price(2));
    Script("tap WorldLabels/Factory1/lockState/buyButton");
    // The dialog is already open for factory 1, "Flour Mill", so this request has to wait. The
    // purchase must go to city 1, and only afterwards does the title change to "Sawmill".
    ModalShow(Part("FactoryComponent", 2));
    Script("run 0.1\nexpect text BuyFactoryModal/titleText == Flour Mill\ntap BuyFactoryModal/buyButton");

    EXPECT_EQ(Find("FactoryBoughtState"), Part("TradingCityComponent", 1));
    EXPECT_EQ(Script("text BuyFactoryModal/titleText"), "Sawmill");
}

TEST_F(Labels, AVehiclesBarFillsOverItWhileItLoads) {
    Buy(1);
    driver.Run(0.5);
    const EntityHandle car = Find("VehicleComponent+LoadingState");
    SceneObject& label = car.Get<RefComponent<VehicleWorldView>>().Value->object;
    const Image& bar = *label.Find("loadingState/progressFill")->GetBehaviour<Image>();
    // Copied as a number, since the bar itself goes on filling during the next run.
    const float before = bar.FillAmount();
    driver.Run(0.2);

    EXPECT_TRUE(IsVisible(bar.object));
    EXPECT_GT(bar.FillAmount(), before);
    EXPECT_FLOAT_EQ(label.Position().z, car.Get<EntityObjectComponent>().gameObject->Position().z);
    while (car.Has<LoadingState>()) driver.Frame();
    EXPECT_FALSE(IsVisible(bar.object));
}

}  // namespace

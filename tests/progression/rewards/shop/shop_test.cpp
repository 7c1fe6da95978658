#include "core/lifecycle/components.h"
#include "core/mechanics/locks.h"
#include "economy/modifiers/components.h"
#include "persistence/services/fake_services.h"
#include "progression/rewards/drop_object.h"
#include "progression/rewards/rewards_fixture.h"
#include "progression/rewards/shop/offers.h"
#include "ui/screens/main_menu_screen.h"
#include "ui/screens/shop_screen.h"

namespace {

class Shop : public RewardsTest {
protected:
    EntityHandle Product(std::string_view id) {
        for (auto [product, sold] : EntityFilter<ProductIdComponent>(driver.Region())) {
            if (sold.productId == id) return product;
        }
        return EntityHandle::Null;
    }

    void Buy(std::string_view id) {
        Raise<PurchaseRequestEvent>(Product(id));
        Script("tap Store/confirmButton");
    }

    /// The product ids, joined.
    template <class Family>
    std::string OnSale() {
        driver.Run(0.5);
        std::string ids;
        for (const EntityHandle offer : OffersOnSale<Family>(driver.Region())) {
            ids += offer.Get<ProductIdComponent>().productId;
        }
        return ids;
    }

    std::string Premium() { return OnSale<SpecialOfferPremiumPackComponent>(); }
    std::string Single() { return OnSale<SpecialOfferIAPManagerPackComponent>(); }
    int& Day() { return Wallet<DayComponent>().day; }
    int& Diamonds() { return Wallet<DiamondsComponent>().diamonds; }
    void ToggleShop() { Script("tap MainMenuScreen/bottomButtons/shopButton"); }
    void EndOffer(std::string_view id) { Product(id).Get<DelayState>() = {}; }

    template <class View>
    View& ViewOf() {
        return driver.GetGame().Region().uiSystem->GetEntityView<View>();
    }
};

TEST_F(Shop, DiamondsBuyOnlyWhatTheyCover) {
    driver.Start();
    const EntityHandle box = Find("LootBoxPremiumComponent");
    const EntityHandle pack = Find(R"(MoneyPackTypeComponent{"type":"Pack1"})");
    const int boxPrice = box.Get<CostIntComponent>().value;
    Diamonds() = boxPrice - 1;
    Raise<LootBoxBuyEvent, LootBoxOpenEvent>(box);
    EXPECT_EQ(Diamonds(), boxPrice - 1);
    EXPECT_EQ(box.Get<DropPoolComponent>().currentIndex, 0);

    Diamonds() = boxPrice;
    Raise<LootBoxBuyEvent>(box);
    EXPECT_EQ(box.Get<DropPoolComponent>().currentIndex, box.Get<DropComponent>().dropData->rewardCount);
    EXPECT_EQ(box.Get<AmountIntComponent>().value, 0);

    Wallet<MoneyComponent>() = {};
    Wallet<ProductionComponent>().production = 10;
    Diamonds() = pack.Get<CostIntComponent>().value - 1;
    Raise<ShopPackBuyEvent>(pack);
    EXPECT_EQ(Wallet<MoneyComponent>().money, 0);
    ++Diamonds();
    Raise<ShopPackBuyEvent>(pack);
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_GT(Wallet<MoneyComponent>().money, 0);
}

TEST_F(Shop, APoolOfBriefcasesPaysItsExactTotalAcrossRestarts) {
    for (const char* box : {"LootBoxComponent", "LootBoxPremiumComponent"}) {
        driver.Start();
        const DropObject& drop = *Find(box).Get<DropComponent>().dropData;
        const int boxes = drop.poolSize / drop.rewardCount;
        int diamonds = Diamonds();
        for (const DropReward& reward : drop.rewards) {
            if (!reward.rewardPreset->HasComponent<HardCurrencyComponent>()) continue;
            diamonds += reward.count * reward.rewardPreset->GetComponent<AmountIntComponent>().value;
        }
        Find(box).Set(AmountIntComponent{boxes});
        for (int opened = 0; opened < boxes; ++opened) {
            Raise<LootBoxOpenEvent>(Find(box));
            Script("quit\nstart");
        }
        EXPECT_EQ(Diamonds(), diamonds) << box;
        EXPECT_EQ(Find(box).Get<AmountIntComponent>().value, 0);
        driver.Quit();
    }
}

TEST_F(Shop, WithNoAdvertReadyNothingIsPaidAndTheButtonsStay) {
    FakeAdverts adverts;
    adverts.ready = false;
    driver.onLaunch = [&](LocalPlatform& platform) { platform.services.Provide<IAdvertService>(&adverts); };
    driver.Start();
    ToggleShop();
    Script(R"(tap ShopScreen/diamonds/gift/video/watchButton
        tap ShopScreen/briefcases/lootBox/empty/video/watchButton
        expect state LootBoxModal == hidden
        expect state ShopScreen/diamonds/gift/video/watchButton == enabled
        expect get GlobalComponent DiamondsComponent == {"diamonds":0}
        tap ShopScreen/closeButton
        kill)");
}

TEST_F(Shop, TwoBriefcasesOpenedTogetherShareOneDialog) {
    driver.Start();
    for (const char* box : {"LootBoxComponent", "LootBoxPremiumComponent"}) {
        Find(box).Set(AmountIntComponent{1});
        Find(box).Set<LootBoxOpenEvent>();
    }
    Script(R"(run 1
        expect state LootBoxModal/rewards/4 == shown
        tap LootBoxModal/closeButton
        run 1
        expect state LootBoxModal == hidden)");
}

TEST_F(Shop, TheCircleGoesRoundAndDropsWhatIsOwned) {
    driver.Start();
    for (const char* id : {"offer_extra_income", "offer_extra_offline", "offer_no_ads", "offer_extra_income"}) {
        ASSERT_EQ(Single(), id);
        EndOffer(id);
    }
    Buy("extra_offline");
    Script("kill\nstart");
    EXPECT_EQ(Single(), "offer_no_ads");
    Buy("offer_no_ads");
    EXPECT_TRUE(Product("no_ads").Has<RewardedVideoUnlockedState>());
    EXPECT_EQ(Single(), "offer_extra_income");
    EndOffer("offer_extra_income");
    EXPECT_EQ(Single(), "offer_extra_income");

    EXPECT_FALSE(Product("combo").Has<PurchasedState>());
    Buy("offer_extra_income");
    EXPECT_EQ(Single(), "");
    EXPECT_TRUE(Product("combo").Has<PurchasedState>());
}

TEST_F(Shop, TheSalesDirectorDoublesPricesOnceAndForGood) {
    const std::string city = R"(TradingCityComponent+TradingCityTypeIdentifierComponent{"type":1})";
    driver.Start();
    const double price = Find(city).Get<CargoCostComponent>().CurrentValue;
    Buy("extra_income");
    Buy("combo");
    Script("kill\nstart");
    Raise<CargoCostChangedEvent>(Find(city));
    EXPECT_EQ(Find(city).Get<CargoCostComponent>().CurrentValue, 2 * price);
}

TEST_F(Shop, TheFirstOfferWaitsForTheSecondCityAndThenForItsTime) {
    driver.Start();
    Product("offer_welcome").Get<ProcessingComponent>().processingTime = 2;
    driver.Run(3);
    EXPECT_EQ(Premium(), "");
    SetLocked(Find(R"(TradingCityComponent+TradingCityTypeIdentifierComponent{"type":2})"), false);
    EXPECT_EQ(Premium(), "");
    driver.Run(2);
    EXPECT_EQ(Premium(), "offer_welcome");
    EXPECT_EQ(Script("state SpecialOfferScreen"), "shown");

    EndOffer("offer_welcome");
    EXPECT_EQ(Premium(), "");
    EXPECT_EQ(Script("state SpecialOfferScreen"), "hidden");
}

TEST_F(Shop, AnOfferWaitsUntilTheOfflineIncomeIsSpentAndNoScreenIsOpen) {
    driver.Start();
    Wallet<LastOfflineIncomeComponent>().offlineIncome = 1200;
    Wallet<MoneySpentComponent>().moneySpent = 1000;
    Day() = Product("offer_advanced").Get<ShowDayComponent>().day;
    EXPECT_EQ(Premium(), "");
    ToggleShop();
    Wallet<MoneySpentComponent>().moneySpent = 1200;
    EXPECT_EQ(Premium(), "");
    ToggleShop();
    EXPECT_EQ(Premium(), "offer_advanced");
    Script("quit\nstart");
    EXPECT_EQ(Premium(), "offer_advanced");
}

TEST_F(Shop, OfTwoOffersDueAtOnceTheSecondHasItsTurnLater) {
    driver.Start();
    Day() = Product("offer_return").Get<ShowDayComponent>().day;
    Product("offer_advanced").Set(ShowDayComponent{Day()});
    EXPECT_EQ(Premium(), "offer_advanced");
    EndOffer("offer_advanced");
    EXPECT_EQ(Premium(), "offer_return");
    EXPECT_EQ(Script("state SpecialOfferScreen"), "shown");
}

TEST_F(Shop, AMissedOfferMovesOnAndABoughtOneEndsItsSeries) {
    driver.Start();
    const EntityHandle missed = Product("offer_return");
    const int laterDay = missed.Get<ShowDayComponent>().day + missed.Get<RepeatDaysComponent>().days;
    Day() = Product("offer_growth").Get<ShowDayComponent>().day;
    EXPECT_EQ(Premium(), "offer_growth");
    EXPECT_EQ(missed.Get<ShowDayComponent>().day, laterDay);

    Buy("offer_growth");
    EXPECT_EQ(Diamonds(), Preset("goods.beginners.diamonds")->GetComponent<AmountIntComponent>().value);
    EXPECT_EQ(Product("offer_advanced").Get<ShowDayComponent>().day, Day() + 1);
    Day() = laterDay;
    EXPECT_EQ(Premium(), "");
}

TEST_F(Shop, AShowEventLeavesAnOpenScreenOpen) {
    driver.Start();
    Day() = Product("offer_return").Get<ShowDayComponent>().day;
    driver.Run(1);
    Spawn(SpecialOfferScreenShowEvent{});
    Script("run 1\nexpect state SpecialOfferScreen == shown");
    for (const bool disableStoreButton : {true, false}) {
        Spawn(ExtraIncomeShowEvent{disableStoreButton});
        Script("run 1\nexpect state ExtraIncomeScreen == shown");
        EXPECT_EQ(Script("state ExtraIncomeScreen/storeButton"), disableStoreButton ? "hidden" : "enabled");
    }
}

TEST_F(Shop, ScrollingMovesTheHighlightAndLagsUpwards) {
    driver.Start();
    ToggleShop();
    driver.Run(1);
    SceneObject& shop = ViewOf<ShopScreen>().object;
    const float money = shop.Find("tabs/money")->GetBehaviour<ShopTabView>()->Offset();
    const float diamonds = shop.Find("tabs/diamonds")->GetBehaviour<ShopTabView>()->Offset();
    for (const auto& [position, tab] : {std::pair{money - 1, "diamonds"},
                                        {money + 1, "money"},
                                        {diamonds + 1, "money"},
                                        {diamonds - 1, "diamonds"}}) {
        shop.Find("scrollRect")->GetBehaviour<ScrollView>()->position = position;
        driver.Run(0.1);
        EXPECT_EQ(Script(fmt::format("state ShopScreen/tabs/{}/selectState", tab)), "shown") << position;
    }
}

TEST_F(Shop, ANewBriefcaseLightsTheDotUntilTheShopIsOpened) {
    driver.Start();
    Raise<RewardsReceiveEvent>(Spawn(ours, RewardPresetComponent{Preset("prize.briefcase.1")}));
    EXPECT_TRUE(ViewOf<MainMenuScreen>().IsIndicatorActive(MainActionButtons::Shop));
    ToggleShop();
    EXPECT_FALSE(ViewOf<MainMenuScreen>().IsIndicatorActive(MainActionButtons::Shop));
}

}  // namespace

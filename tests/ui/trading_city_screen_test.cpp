/*
 * Checks the trading city screen by changing entities behind it and reading what it then shows.
 * The fixture's helpers set a component or send an event, then run the game briefly so that the
 * systems can react before the next check. Each test buys its cities before it opens the screen on
 * one of them. Parts of a city are found by component and city number, and parts of the screen by
 * their path.
 */
#include "ui/screens/trading_city_screen.h"

#include "drive/hands.h"
#include "economy/modifiers/components.h"
#include "entities/operations.h"
#include "support/test_support.h"

namespace {

class TradingCityScreenTest : public GameTest {
protected:
    TradingCityScreenTest() { Script("start"); }

    // Joins two components into one query: kind "CityComponent" and city 2 give
    // CityComponent+TradingCityTypeIdentifierComponent{"type":"City2"}. The doubled braces are
    // fmt's way to write single ones.
    EntityHandle Member(std::string_view kind, int city) {
        return Find(fmt::format(R"({}+TradingCityTypeIdentifierComponent{{"type":"City{}"}})", kind, city));
    }
    EntityHandle City(int city) { return Member("TradingCityComponent", city); }

    // The amount alone tells nobody that it changed, so the event goes with it, and the short run
    // lets the listeners answer.
    void SetMoney(double money) {
        Find("GlobalComponent").Set(MoneyComponent{money});
        Find("GlobalComponent").Set<MoneyChangedEvent>();
        Script("run 0.05");
    }

    // The huge sum stays on the account afterwards, so a test that depends on a price sets its own
    // amount later.
    void Buy(std::initializer_list<int> cities) {
        SetMoney(1e40);
        for (const int city : cities) City(city).Set<BuyFactoryEvent>();
        Script("run 0.05");
    }

    void Open(int city) {
        City(city).Set<TradingCityScreenShowEvent>();
        Script("run 0.4");
    }

    // Levels count from one here and from zero in the component, so level 30 is stored as 29. One
    // event is sent, however many levels are jumped.
    void SetLevel(EntityHandle part, int level) {
        part.Get<LevelComponent>().levelIndex = level - 1;
        part.Set<LevelUpEvent>();
        Script("run 0.05");
    }

    std::string On(std::string_view verb, std::string_view path) {
        return Script(fmt::format("{} TradingCityScreen/{}", verb, path));
    }
    float Fill(const std::string& path) {
        return Hands(driver).Find("TradingCityScreen/" + path).GetBehaviour<Image>()->FillAmount();
    }
};

TEST_F(TradingCityScreenTest, BarsCompareThePartsAndTheWeakestIsTheIncome) {
    Buy({1});
    Open(1);
    SetLevel(Member("FactoryComponent", 1), 30);
    SetLevel(Member("CityComponent", 1), 5);
    const auto output = [this](std::string_view kind) {
        return Member(kind, 1).Get<ProductivityComponent>().productivity;
    };
    // The bars are measured against the strongest part. The factory at level 30 fills its own, and
    // the other two show their share of its output.
    EXPECT_EQ(Fill("factory/output"), 1);
    EXPECT_FLOAT_EQ(Fill("city/output"), output("CityComponent") / output("FactoryComponent"));
    EXPECT_FLOAT_EQ(Fill("delivery/output"), output("DeliveryComponent") / output("FactoryComponent"));
    // Delivery was not raised, so it is the weakest part and its text is also the total.
    EXPECT_EQ(On("text", "productionText"), "<sprite=0>" + On("text", "delivery/productionText"));
}

TEST_F(TradingCityScreenTest, AnUpgradeIsOfferedFromItsExactPriceAndUntilTheLastLevel) {
    Buy({1});
    Open(1);
    const EntityHandle factory = Member("FactoryComponent", 1);
    const double price = factory.Get<UpgradeCostComponent>().CurrentValue;
    // A thousandth short of the price disables the button, and the exact price is enough, so the
    // comparison must include equality.
    SetMoney(price * 0.999);
    EXPECT_EQ(On("state", "factory/upgradeButton"), "disabled");
    SetMoney(price);
    On("tap", "factory/upgradeButton");
    EXPECT_EQ(On("text", "factory/level/progressValueText"), "2");
    EXPECT_FLOAT_EQ(Fill("factory/level/progressBar"), 2.0f / factory.Get<QualityLevelComponent>().frequency);
    EXPECT_EQ(On("state", "factory/level/qualityRewardState"), "shown");

    SetMoney(1e50);
    // Leaves three levels to go, so the held button has to buy repeatedly to reach the last one.
    SetLevel(factory, factory.Get<LevelComponent>().maxLevel - 3);
    On("hold", "factory/upgradeButton 1");
    EXPECT_TRUE(factory.Get<LevelComponent>().IsLast());
    EXPECT_EQ(On("state", "factory/upgradeButton/maxState"), "shown");
    EXPECT_EQ(On("text", "factory/upgradeButton/maxState/reasonText"), "MAX");
    EXPECT_EQ(On("state", "factory/level/qualityRewardState"), "hidden");
}

TEST_F(TradingCityScreenTest, ArrowsLeadOnlyToAdjacentOpenCitiesAndTheCameraFollows) {
    Buy({1});
    Open(1);
    EXPECT_EQ(On("state", "switchPanel"), "hidden");

    // City 3 stays unbought between these two, so the arrows have a gap to deal with.
    Buy({2, 4});
    Open(1);
    EXPECT_EQ(On("state", "switchPanel/previous"), "hidden");
    EXPECT_EQ(On("state", "delivery/trains"), "hidden");
    const std::string before = Script("camera");
    On("tap", "switchPanel/next");
    EXPECT_NE(Script("camera"), before);
    // The view reference sits on the entity being shown, so it must have moved to the second
    // city's factory.
    EXPECT_EQ(Find("TradingCityFactoryViewRef"), Member("FactoryComponent", 2));
    EXPECT_EQ(On("text", "delivery/trains/level/progressValueText"), "Closed");

    On("tap", "switchPanel/next");
    EXPECT_EQ(On("text", "nameText"), "Pinecrest");
    On("tap", "switchPanel/previous");
    EXPECT_EQ(On("text", "nameText"), "Millbrook");
    // After three moves one reference is left, so each city that was left has given up its own.
    EXPECT_EQ(Script("count TradingCityTransportViewRef"), "1");
}

TEST_F(TradingCityScreenTest, ReopenedWhileClosingItStillWorks) {
    Buy({1, 2});
    Open(1);
    // The hide event gets only a short run before the screen is asked to show another city. The
    // upgrade below must then reach city 2.
    NewEventEntity(driver.Region()).Set<ActiveScreenHideEvent>();
    Script("run 0.05");
    Open(2);
    On("tap", "city/upgradeButton");
    EXPECT_EQ(Member("CityComponent", 2).Get<LevelComponent>().Number(), 2);

    On("tap", "closeButton");
    EXPECT_EQ(Script("count TradingCityViewRef\ncount TradingCityTransportViewRef"), "0\n0");
}

TEST_F(TradingCityScreenTest, TheConfigurationCanHideTheManagerButton) {
    Buy({1});
    // The configuration is set before the screen opens.
    Find("TradingCityScreenConfigComponent")
        .Set(TradingCityScreenShowHideButtonsComponent{TradingCityScreenButtonType::ManagerButton});
    Open(1);
    EXPECT_EQ(On("state", "managerButton"), "hidden");
}

}  // namespace

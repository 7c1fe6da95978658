#include <nlohmann/json.hpp>

#include "economy/trading/components.h"
#include "engine/base/files.h"
#include "entities/preset.h"
#include "persistence/save/binary_form.h"
#include "persistence/save/save_fixture.h"
#include "progression/rewards/shop/components.h"
#include "progression/tutorial/components.h"
#include "support/systems_fixture.h"

namespace {

using testing::AllOf;
using testing::Ge;
using testing::HasSubstr;
using testing::Le;

template <class... Items>
std::string Tuple(const Items&... items) {
    Json tuple;
    int number = 0;
    ((tuple["Item" + std::to_string(++number)] = items), ...);
    return tuple.dump();
}

std::string StoredForm(const std::vector<std::pair<std::string, std::string>>& elements) {
    Json list = Json::array({7});  // No element at all.
    for (const auto& [key, text] : elements) list.push_back({{"key", key}, {"jsonString", text}});
    return Tuple(list, true);
}

class Import : public SaveTest {
protected:
    void StartWith(const std::vector<std::pair<std::string, std::string>>& elements) {
        Script("store set SavedData " + StoredForm(elements) + "\nstart");
    }

    template <class T>
    T Wallet() {
        return Find("GlobalComponent").Get<T>();
    }
    EntityHandle Part(const std::string& kind, int city) {
        return Find(fmt::format("{}+TradingCityTypeIdentifierComponent{{\"type\":{}}}", kind, 1 << (city - 1)));
    }
    int Level(const std::string& kind, int city) { return Part(kind, city).Get<LevelComponent>().levelIndex; }
};

TEST_F(Import, TheCurrenciesArriveOnceWhereverTheGameIsKilled) {
    Script("store set SavedData " +
           StoredForm({{"Donate", "120"},
                       {"Donate2", "12x"},
                       {"Donate3", "99999999999"},
                       {"PlayerCity", R"({"Item1":{"value":637000000000000000},"Item2":5000.5,"Item3":0.5,"Item4":3})"},
                       {"PlayerCity2", "{broken"},
                       {"SpecialProject", R"({"amount":10,"upgradeAmount":3,"totalUpgradesNumber":5})"},
                       {"SpecialProject12", R"({"amount":1000})"},
                       {"Weather", "sunny"}}));
    // Killed with the import done and nothing saved.
    driver.Launch();
    while (!driver.GetGame().Region().SystemsAreRunning()) driver.Frame();
    for (int start = 0; start < 2; ++start) {
        Script("kill\nstart");
        EXPECT_EQ(Wallet<DiamondsComponent>().diamonds, 120);
        EXPECT_EQ(Wallet<MoneyComponent>().money, 100 + 5000.5);
        EXPECT_EQ(Wallet<SPCurrencyComponent>().amount, 10 + 3 * 5 + 2 * 3 + 4);
        EXPECT_THAT(Store().GetString("SavedData"), AllOf(HasSubstr("sunny"), testing::EndsWith("\"Item2\":false}")));
    }
}

TEST_F(Import, CitiesOpenWithoutChargeAtLevelsThatTheTablesHave) {
    StartWith({{"City2", Tuple(30, 0.0, 0.0)},
               {"City10", Tuple(2147483647, 0.0, 0.0)},
               {"City3", Tuple(0, 0.0, 0.0)},
               {"City4", Tuple("high")}});
    for (int start = 0; start < 2; ++start) {
        for (int city = 1; city <= 10; ++city) {
            EXPECT_EQ(Part("TradingCityComponent", city).Has<FactoryBoughtState>(), city == 2 || city == 10) << city;
        }
        EXPECT_EQ(Level("CityComponent", 1), 0);
        EXPECT_EQ(Level("CityComponent", 2), 30);
        EXPECT_THAT(Level("FactoryComponent", 2), AllOf(Ge(40), Le(69)));
        EXPECT_THAT(Level("TransportComponent+TransportTypeComponent{\"transportType\":1}", 2), AllOf(Ge(40), Le(69)));
        EXPECT_TRUE(Part("FactoryComponent", 10).Has<MaxUpgradeState>());
        EXPECT_GT(Part("TradingCityComponent", 2).Get<ProductionComponent>().production, 0);
        EXPECT_GE(Wallet<MoneyComponent>().money, 100);
        Script("kill\nstart");
    }
}

TEST_F(Import, AFactoryBringsTheResearchOfItsQualitySteps) {
    Script("store set SavedData " + StoredForm({{"City1", Tuple(65, 0.0, 0.0)}}) + "\nlaunch");
    while (!driver.GetGame().Region().SystemsAreRunning()) driver.Frame();
    const int steps = Level("FactoryComponent", 1) / 25 + 1;
    double expected = 0;
    for (const auto& [step, reward] : Part("FactoryComponent", 1).Get<QualityRewardsComponent>().rewards) {
        if (step < steps) expected += reward->GetComponent<AmountIntComponent>().value;
    }
    EXPECT_GT(expected, 0);
    EXPECT_EQ(Wallet<ResearchPointComponent>().researchPoint, expected);
}

TEST_F(Import, TheCloudsCopyIsTakenOnlyByADeviceWithoutASave) {
    const auto cloud = driver.options.platform.home / "cloud";
    const auto putInCloud = [&] {
        std::filesystem::create_directories(cloud);
        ReplaceFile(cloud / "ten-cities.saved", VelmoraExtensions::Serialize(StoredForm({{"Donate", "7"}})));
    };
    putInCloud();
    driver.Start();
    EXPECT_EQ(Wallet<DiamondsComponent>().diamonds, 7);
    driver.Quit();
    EXPECT_GT(VelmoraExtensions::Deserialize<SaveSnapshot>(ReadFile(cloud / "ten-cities.saved")).playingTime, 0);

    PlantSave(Store().GetString("save"));
    putInCloud();
    driver.Start();
    EXPECT_EQ(Wallet<DiamondsComponent>().diamonds, 7);
    EXPECT_FALSE(Store().HasKey("SavedData"));
}

TEST_F(SystemsTest, AnImportBringsBriefcasesAndEndsTheTutorial) {
    const EntityHandle regular = Make(LootBoxComponent{}, AmountIntComponent{1});
    const EntityHandle premium = Make(LootBoxPremiumComponent{}, AmountIntComponent{});
    const EntityHandle tutorial = Make(TutorialComponent{}, TutorialStepsContainer{});
    const std::string boxes = R"({"Item3":[{"type":0,"amount":2},{"type":1,"amount":5},{"type":2,"amount":50}]})";
    Make(VRKOldSaveFoundedEvent{{{"LootBox Controller", boxes}}});
    Use({"LoadCurrenciesInitSystem", "SaveLoad::Adapter::LoadTutorialInitSystem"});
    EXPECT_EQ(regular.Get<AmountIntComponent>().value, 3);
    EXPECT_EQ(premium.Get<AmountIntComponent>().value, 5);
    EXPECT_TRUE(tutorial.Has<TutorialCompleteState>() && tutorial.Has<TutorialSkipEvent>());
}

}  // namespace

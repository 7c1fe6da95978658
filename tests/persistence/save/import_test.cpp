/*
 * Checks how a game takes over progress from the old save form, which lies in the store under
 * SavedData or in the cloud. The helpers build that text, the fixture plants it and starts the
 * game, and the tests then look up entities and compare them with what the text should bring.
 * Several tests kill and restart the game and repeat their checks, because an import must be
 * neither lost nor applied twice. The two SystemsTest cases skip the store and hand the elements
 * to the systems as an event.
 */
#include <nlohmann/json.hpp>

#include "economy/citybuilder/components.h"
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

// Numbers its arguments from left to right, which the comma fold guarantees: Tuple(30, 0.0) gives
// {"Item1":30,"Item2":0.0}. The result is text, so a tuple within a tuple becomes a string that
// holds JSON and has to be parsed a second time.
template <class... Items>
std::string Tuple(const Items&... items) {
    Json tuple;
    int number = 0;
    ((tuple["Item" + std::to_string(++number)] = items), ...);
    return tuple.dump();
}

using Texts = std::vector<std::string>;

// The first number is the second coordinate of the cell: a cottage made with 2, 1 is expected at
// {1, 2} below.
std::string Building(const char* tag, int a, int b, const char* expansion) {
    return Tuple(tag, true, Tuple(a, b, expansion));
}

// Item1 is the list of elements and Item2 a flag that is true here and that the import turns to
// false.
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
    // City types are single bits: city 1 has type 1, city 3 has 4 and city 10 has 512. The kind
    // may itself be several parts joined by a plus, as for the transport below.
    EntityHandle Part(const std::string& kind, int city) {
        return Find(fmt::format("{}+TradingCityTypeIdentifierComponent{{\"type\":{}}}", kind, 1 << (city - 1)));
    }
    int Level(const std::string& kind, int city) { return Part(kind, city).Get<LevelComponent>().levelIndex; }
    EntityHandle Item(const std::string& tag) {
        return Find("CollectableItemComponent+CollectableBuildingComponent{\"value\":\"" + tag + "\"}");
    }
    std::string BoughtExpansions() { return Script("count ExpansionComponent+UnlockedState"); }
    int ExpansionLevel() { return Find("ExpansionComponent+LevelComponent").Get<LevelComponent>().levelIndex; }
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
    // The first round starts after a kill that left no save, the second after the kill of a game
    // that has imported. Both must show the same sums.
    for (int start = 0; start < 2; ++start) {
        Script("kill\nstart");
        // Donate alone counts: "12x" is no number and 99999999999 does not fit 32 bits.
        EXPECT_EQ(Wallet<DiamondsComponent>().diamonds, 120);
        EXPECT_EQ(Wallet<MoneyComponent>().money, 100 + 5000.5);
        // This comes to 35, so the 1000 of SpecialProject12 is not in it.
        EXPECT_EQ(Wallet<SPCurrencyComponent>().amount, 10 + 3 * 5 + 2 * 3 + 4);
        // An element that nothing reads stays in the text, and the flag at its end is now false.
        EXPECT_THAT(Store().GetString("SavedData"), AllOf(HasSubstr("sunny"), testing::EndsWith("\"Item2\":false}")));
    }
}

TEST_F(Import, CitiesOpenWithoutChargeAtLevelsThatTheTablesHave) {
    // One ordinary level, the largest int, a zero and a text in place of a number. The last two
    // must leave their cities closed.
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
        // The largest int is cut down to the top level instead of running past the table.
        EXPECT_TRUE(Part("FactoryComponent", 10).Has<MaxUpgradeState>());
        EXPECT_GT(Part("TradingCityComponent", 2).Get<ProductionComponent>().production, 0);
        // A lower bound, since an open city has production that may add to the 100; a charge would
        // take it below.
        EXPECT_GE(Wallet<MoneyComponent>().money, 100);
        Script("kill\nstart");
    }
}

TEST_F(Import, AFactoryBringsTheResearchOfItsQualitySteps) {
    Script("store set SavedData " + StoredForm({{"City1", Tuple(65, 0.0, 0.0)}}) + "\nlaunch");
    while (!driver.GetGame().Region().SystemsAreRunning()) driver.Frame();
    // Whole division: a level from 50 to 74 gives 3, so the rewards of steps 0, 1 and 2 are
    // expected.
    const int steps = Level("FactoryComponent", 1) / 25 + 1;
    double expected = 0;
    for (const auto& [step, reward] : Part("FactoryComponent", 1).Get<QualityRewardsComponent>().rewards) {
        if (step < steps) expected += reward->GetComponent<AmountIntComponent>().value;
    }
    // Without this, an empty reward table would let the comparison below pass with 0 on both
    // sides.
    EXPECT_GT(expected, 0);
    EXPECT_EQ(Wallet<ResearchPointComponent>().researchPoint, expected);
}

TEST_F(Import, TheTownIsRebuiltWithoutCharge) {
    // The place in the list tells which building an entry of BuildingsSkins is for, so the
    // unreadable "?" still uses up the second place. In each entry Item2 is the amount and Item3
    // the level.
    StartWith({{"BuildingsSkins", Tuple(Texts{Tuple(0, 4, 2), "?", Tuple(0, 25, 99), Tuple(0, 3, 0)}, true)},
               {"CityBuilder",
                Tuple(true, Texts{Building("cottage", 2, 1, "nowhere"), Building("cafe", 2, 1, "Square"),
                                  Building("postOffice", 0, 0, "Town/Mill"), "[", Building("bakery", -1, 0, "Orchard"),
                                  Building("bakery", 0, 40, "Orchard"), Building("bakery", 0, -1, "nowhere"),
                                  Building("market", 0, 0, "Square"), Building("castle", 1, 1, "Square")})}});
    for (int start = 0; start < 2; ++start) {
        // Two of the nine entries are left. Among those refused are an unreadable text, cells off
        // the grid and a cafe with the cottage's coordinates.
        EXPECT_EQ(Script("get BuildedState BuildingTagComponent"),
                  "{\"value\":\"cottage\"}\n{\"value\":\"postOffice\"}");
        // The cottage named an expansion that does not exist, and is expected in the one with
        // index 0.
        const EntityHandle cottage = Find(R"(BuildedState+BuffedState+IndexComponent{"index":0})");
        EXPECT_EQ(cottage.Get<CellPositionComponent>().position, (IntVector2{1, 2}));
        EXPECT_EQ(Script(R"(count BuildedState+IndexComponent{"index":2})"), "1");
        // The post office stands in the expansion with index 2, so 0, 1 and 2 are open, which
        // makes three and level 2.
        EXPECT_EQ(BoughtExpansions(), "3");
        EXPECT_EQ(ExpansionLevel(), 2);
        EXPECT_EQ(Wallet<MoneyComponent>().money, 100);

        EXPECT_EQ(Item("postOffice").Get<LevelComponent>().levelIndex, 2);
        EXPECT_EQ(Item("postOffice").Get<AmountIntComponent>().value, 4);
        EXPECT_TRUE(Item("postOffice").Has<CollectableUnlockedState>());
        // The stored level 99 is held to the maximum.
        EXPECT_EQ(Item("depot").Get<LevelComponent>().levelIndex, Item("depot").Get<LevelComponent>().maxLevel);
        EXPECT_EQ(Item("station").Get<AmountIntComponent>().value, 3);
        // Level 0 leaves a building locked, though its amount of 3 is kept.
        EXPECT_FALSE(Item("station").Has<CollectableUnlockedState>());
        Script("kill\nstart");
    }
}

TEST_F(Import, WithoutBuildingsTheGroundStaysAsItIs) {
    // The stored list still holds its stray 7 and the flag is true, so an import without usable
    // elements is tested, not a missing one.
    StartWith({});
    EXPECT_EQ(BoughtExpansions(), "1");
    EXPECT_EQ(ExpansionLevel(), 0);
}

TEST_F(Import, TagsThatHoldOneAnotherAreRefused) {
    WriteData("presets/zz.json", R"({"x": {"components": {"VRKExpansionTagComponent": {"value": "Windmill Hill"}}}})");
    // The clash has to stop the start itself, with nothing stored under SavedData.
    EXPECT_FAILS_WITH(driver.Start(), "one is a part of the other");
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
    // After quitting, the cloud file reads as a snapshot with playing time: the game's own save
    // has replaced the old form.
    EXPECT_GT(VelmoraExtensions::Deserialize<SaveSnapshot>(ReadFile(cloud / "ten-cities.saved")).playingTime, 0);

    PlantSave(Store().GetString("save"));
    putInCloud();
    driver.Start();
    // Still 7 and not 14, as the device now has a save and the old form put back in the cloud is
    // ignored.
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
    // 1 held plus 2 imported. Type 1 goes to the premium boxes, and the 50 of type 2 reach
    // neither.
    EXPECT_EQ(regular.Get<AmountIntComponent>().value, 3);
    EXPECT_EQ(premium.Get<AmountIntComponent>().value, 5);
    EXPECT_TRUE(tutorial.Has<TutorialCompleteState>() && tutorial.Has<TutorialSkipEvent>());
}

// A damaged save must not take from the player what the earlier edition never had to give.
TEST_F(SystemsTest, AnImportNeverTakesCurrencyAway) {
    // Balances start at 10 and not at 0, so that a subtraction would show even if results were
    // held at zero.
    const EntityHandle global =
        Make(GlobalComponent{}, MoneyComponent{10}, DiamondsComponent{10}, SPCurrencyComponent{10});
    const EntityHandle boxes = Make(LootBoxComponent{}, AmountIntComponent{10});
    Make(VRKOldSaveFoundedEvent{{{"Donate", "-50"},
                                 {"PlayerCity", R"({"Item2":-5000.5})"},
                                 {"SpecialProject", R"({"amount":-1000,"upgradeAmount":3})"},
                                 {"LootBox Controller", R"({"Item3":[{"type":0,"amount":-4}]})"}}});
    Use({"LoadCurrenciesInitSystem"});
    EXPECT_EQ(global.Get<MoneyComponent>().money, 10);
    EXPECT_EQ(global.Get<DiamondsComponent>().diamonds, 10);
    EXPECT_EQ(global.Get<SPCurrencyComponent>().amount, 10);
    EXPECT_EQ(boxes.Get<AmountIntComponent>().value, 10);
}

}  // namespace

TEST_F(Import, ASaveThatOnlyTheCloudTookBringsNoSecondImport) {
    UseFailingStore();
    failing.visible["SavedData"] = StoredForm({{"Donate", "120"}});
    // The old form is in both copies from the outset, so the full disk affects just what the game
    // writes later.
    failing.durable = failing.visible;
    failing.diskIsFull = true;
    Script("start\nrun 2\naway 0");
    // Confirms the setting: no save reached the disk, while the cloud file below holds one.
    EXPECT_EQ(failing.durable.count("save"), 0u);
    const auto cloud = driver.options.platform.home / "cloud" / "ten-cities.saved";
    EXPECT_GT(VelmoraExtensions::Deserialize<SaveSnapshot>(ReadFile(cloud)).playingTime, 0);

    failing.diskIsFull = false;
    Script("kill\nstart");
    // A second import on top of the cloud's save would give 240.
    EXPECT_EQ(Wallet<DiamondsComponent>().diamonds, 120);
}

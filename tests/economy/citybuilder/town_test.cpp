/*
 * Plays the town through its events: a building is created from its preset, hangs in a move state
 * and stands only once it is applied. The fixture opens the first city and finds entities by
 * queries on their components, so a handle is looked up afresh wherever the state may have
 * changed. The tests follow what a building touches: money, the price of the next cell, free cells
 * and the buffs on trading stats. Several of them restart the game and compare the loaded state
 * with the one before.
 */
#include "economy/citybuilder/town.h"

#include "economy/trading/trading_fixture.h"
#include "entities/preset.h"
#include "progression/rewards/components.h"

namespace {

class Town : public TradingTest {
protected:
    Town() { Open(1); }

    EntityHandle Preset(std::string_view tag) {
        return Find(fmt::format(R"(BuildingComponent+BuildingTagComponent{{"value":"{}"}})", tag));
    }
    EntityHandle Item(std::string_view tag) {
        return Find(fmt::format(R"(CollectableItemComponent+CollectableBuildingComponent{{"value":"{}"}})", tag));
    }
    EntityHandle Placed(std::string_view tag) {
        return Find(fmt::format(R"(BuildedState+BuildingTagComponent{{"value":"{}"}})", tag));
    }
    EntityHandle Land(int index) {
        return Find(fmt::format(R"(ExpansionComponent+IndexComponent{{"index":{}}})", index));
    }
    EntityHandle Progress() { return Find("SlotsAmountComponent"); }

    EntityHandle Build(std::string_view tag) {
        Raise<CreateBuildingEvent>(Preset(tag));
        // Relies on a single building being in the air, so a building left in a move state must be
        // applied or cancelled before the next Build.
        const EntityHandle building = Find("BuildingMoveState");
        Raise<BuildingApplyEvent>(building);
        return building;
    }

    void GiveParts(std::string_view tag, int parts) {
        Item(tag).Get<AmountIntComponent>().value += parts;
        Raise<CollectionPartsChangedEvent>(Item(tag));
        Pass();
    }

    void SetMoney(double amount) {
        Money() = amount;
        Raise<MoneyChangedEvent>(Global());
    }

    int FreeCells() { return Progress().Get<SlotsAmountComponent>().freeAmount; }
    SimpleBuildingBasicCostComponent Cell() {
        return Find("CityBuilderComponent").Get<SimpleBuildingBasicCostComponent>();
    }
    // The index is the number of cells that simple buildings already fill, so Grade(0) is the
    // price in an empty town.
    double Grade(int filled) { return Find("CityBuilderComponent").Get<CityBuilderComponent>().costGrades[filled]; }

    template <class Stat>
    static double Factor(EntityHandle entity) {
        // Dividing by the base value leaves just the effect of the modifiers, so 1 means that none
        // acts.
        return entity.Get<Stat>().CurrentValue / entity.Get<Stat>().Value;
    }

    /// The buff's value at level 1.
    double Step(std::string_view tag) {
        const EntityPreset& buff = *Preset(tag).Get<BuildingBuffComponent>().buffPreset;
        return buff.GetComponent<MultiplicativeValueComponent>().multiplicator;
    }
};

TEST_F(Town, OnlyANewSimpleBuildingIsChargedAndAtThePriceBeforeItsCells) {
    SetMoney(10 * Grade(0));
    // The market fills two cells and both are charged at Grade(0), which leaves 8 of the 10. The
    // price moves on to Grade(2) only afterwards.
    const EntityHandle market = Build("market");
    EXPECT_EQ(Money(), 8 * Grade(0));
    EXPECT_EQ(Cell().CurrentValue, Grade(2));

    Raise<StartBuildingMovementEvent>(market);
    Raise<BuildingCancelEvent>(market);
    // The hotel costs no money and does not raise the cell price, yet its four cells count as
    // taken.
    Build("hotel");
    EXPECT_EQ(Cell().CurrentValue, Grade(2));
    EXPECT_EQ(FreeCells(), 10);
    EXPECT_EQ(Script("count BuffTypeComponent+BuildingTagComponent"), "2");

    // Removal refunds nothing. The market's two cells come back, 10 + 2 = 12, and the price falls
    // to Grade(0) although the hotel still stands.
    Raise<BuildingRemoveEvent>(market);
    EXPECT_EQ(Money(), 8 * Grade(0));
    EXPECT_EQ(Cell().CurrentValue, Grade(0));
    EXPECT_EQ(FreeCells(), 12);
}

TEST_F(Town, ABuildingWhoseMoneyHasGoneStaysInTheAir) {
    Raise<CreateBuildingEvent>(Preset("cottage"));
    // The money goes after the building was created, so the check has to be made again when it is
    // applied.
    SetMoney(1);
    EXPECT_EQ(Script("state BuildingConfirmView/applyButton"), "disabled");
    // Raised directly, past the disabled button, to show that the handler refuses by itself.
    Raise<BuildingApplyEvent>(Find("BuildingMoveState"));
    EXPECT_EQ(Money(), 1);
    EXPECT_EQ(Script("count BuildedState"), "0");
}

TEST_F(Town, EachKindOfBuffActsAtOnceAndStopsWithItsBuilding) {
    Open(2);
    // Ten parts pay for the bank's first level.
    GiveParts("bank", 10);
    // Cottage and bakery add their step to the base factor of 1, while cafe and bank scale the
    // price by the step itself. The bakery appears twice because it must reach city 1 and leave
    // city 2 at 1.
    const std::tuple<const char*, double, std::function<double()>> cases[] = {
        {"cottage", 1 + Step("cottage"), [&] { return Factor<CargoCostComponent>(TradingCity(2)); }},
        {"bakery", 1 + Step("bakery"), [&] { return Factor<CargoCostComponent>(TradingCity(1)); }},
        {"bakery", 1, [&] { return Factor<CargoCostComponent>(TradingCity(2)); }},
        {"cafe", Step("cafe"), [&] { return Factor<UpgradeCostComponent>(Factory(1)); }},
        {"bank", Step("bank"), [&] { return Cell().CurrentValue / Cell().Value; }},
    };
    for (const auto& [tag, expected, factor] : cases) {
        const EntityHandle building = Build(tag);
        EXPECT_NEAR(factor(), expected, 1e-6) << tag;
        Raise<BuildingRemoveEvent>(building);
        EXPECT_EQ(factor(), 1) << tag;
    }
}

TEST_F(Town, ARestartInMidMoveKeepsBuildingsCellsPricesAndBuffs) {
    // Opens a second area, which brings the town from 16 cells to 32.
    Raise<UpgradeEvent>(Progress());
    GiveParts("hotel", 10);
    for (const char* tag : {"cottage", "cottage", "hotel", "villa"}) Build(tag);
    const IntVector2 home = Placed("villa").Get<CellPositionComponent>().position;
    const double income = Factor<CargoCostComponent>(TradingCity(1));
    Raise<StartBuildingMovementEvent>(Placed("villa"));
    Raise(Land(1), CellSelectedEvent{{{3, 2}}});
    // Makes sure that the villa really hangs over the second area. Otherwise the checks after the
    // restart would pass without a move to undo.
    ASSERT_EQ(Placed("villa").Get<IndexComponent>().index, 1);
    Restart();

    // A move that was not applied is dropped on load, and the villa is back on its old cell in
    // area 0.
    EXPECT_EQ(Placed("villa").Get<CellPositionComponent>().position, home);
    EXPECT_EQ(Placed("villa").Get<IndexComponent>().index, 0);
    EXPECT_EQ(Script("count BuildingMoveState"), "0");
    // The two cottages, the hotel and the villa fill 8 cells. The hotel's 4 do not count towards
    // the price, hence Grade(4) below.
    EXPECT_EQ(FreeCells(), 32 - 8);
    EXPECT_EQ(Cell().CurrentValue, Grade(4));
    EXPECT_NEAR(Factor<CargoCostComponent>(TradingCity(1)), income, 1e-6);

    // The links and the value parameters, which no save holds.
    GiveParts("hotel", 10);
    // The second level adds one more step to the sum, which works only if the loaded buff is still
    // linked to its building.
    EXPECT_NEAR(Factor<CargoCostComponent>(TradingCity(1)), income + Step("hotel"), 1e-6);
    Script("set BuildedState BuildingRemoveEvent {}");
    Pass();
    EXPECT_EQ(Factor<CargoCostComponent>(TradingCity(1)), 1);

    // Nothing else stands any more, so a count of 0 shows that a new building still in the air
    // does not outlive the restart.
    Raise<CreateBuildingEvent>(Preset("cottage"));
    Restart();
    EXPECT_EQ(Script("count CellPositionComponent"), "0");
}

TEST_F(Town, ASavedBuildingThatCannotStandIsReportedAndTakesItsBuffAlong) {
    // Each of the three gets one component that cannot be honoured on load: an unknown tag, a
    // place where the market cannot stand and an area that does not exist. The cafe stays valid as
    // the control.
    Build("cottage").Set(BuildingTagComponent{"castle"});
    Build("market").Set(CellPositionComponent{{0, 0}});
    Build("villa").Set(IndexComponent{99});
    Build("cafe");
    // Has to exist before the restart, which writes the reports.
    const CapturedLog log;
    Restart();
    for (const char* tag : {"castle", "market", "villa"}) EXPECT_THAT(log.Text(), testing::HasSubstr(tag));
    // Only the cafe's single cell is taken, 16 - 1 = 15, and only its buff is left.
    EXPECT_EQ(FreeCells(), 15);
    EXPECT_EQ(Script("count BuffTypeComponent+BuildingTagComponent"), "1");
}

TEST_F(Town, AffordabilityFollowsARewardAndADiscountInTheSamePass) {
    // One short of the price of a cell. The money does not change before the second check, so only
    // the bank's discount can make the cottage affordable.
    SetMoney(Grade(0) - 1);
    GiveParts("bank", 10);
    ASSERT_FALSE(Preset("cottage").Has<CanBuyState>());
    Build("bank");
    EXPECT_TRUE(Preset("cottage").Has<CanBuyState>());

    // Again one short, this time of the land's price. The reward closes the gap, and the test
    // raises no money event of its own.
    SetMoney(Land(1).Get<CostComponent>().value - 1);
    ASSERT_FALSE(Land(1).Has<CanBuyState>());
    Script(R"(set FactoryComponent+TradingCityTypeIdentifierComponent{"type":"City1"} RewardPresetComponent )"
           R"({"rewardPreset":"prize.money.5"})");
    Raise<RewardsReceiveEvent>(Factory(1));
    EXPECT_TRUE(Land(1).Has<CanBuyState>());
}

TEST_F(Town, AFullTownHasRoomAgainAfterAnExpansion) {
    // Four parks of four cells each fill all 16 cells of the first area.
    for (int count = 0; count < 4; ++count) Build("park");
    EXPECT_FALSE(Preset("cottage").Has<CanBePlacedState>());
    Raise<UpgradeEvent>(Progress());
    EXPECT_TRUE(Preset("park").Has<CanBePlacedState>());
    EXPECT_EQ(Build("park").Get<IndexComponent>().index, 1);
}

TEST_F(Town, PartsBuyOneLevelAtATimeAndTheDialogNamesIt) {
    const auto titleAfter = [&](int parts) {
        GiveParts("bank", parts);
        // Waits for the dialog, reads its title and closes it, so that the next call does not read
        // the old one.
        return Script("run 0.4\ntext CollectableModal/titleText\ntap CollectableModal/closeButton");
    };
    // A maxLevel of 0 sets no limit, since level 2 is still reached below.
    Item("bank").Get<LevelComponent>().maxLevel = 0;
    EXPECT_EQ(titleAfter(25), "New building!");
    // One level is taken per change although 15 parts are left. The single part given next is
    // enough to trigger level 2.
    EXPECT_EQ(Item("bank").Get<AmountIntComponent>().value, 15);
    EXPECT_EQ(titleAfter(1), "Level 2!");
    Item("bank").Get<LevelComponent>().maxLevel = 3;
    EXPECT_EQ(titleAfter(10), "Top level!");
    GiveParts("bank", 10);
    // At the maximum, further parts no longer raise the level.
    EXPECT_EQ(Item("bank").Get<LevelComponent>().levelIndex, 3);
}

}  // namespace

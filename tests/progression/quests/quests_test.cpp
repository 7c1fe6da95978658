/*
 * Most tests here run a few named systems in a small world: Make builds the entities, an event is
 * set on one of them as a component, and Pass runs the systems and tells whether a given event
 * came out. The quest tests follow a line that picks a quest, sees it completed and collected, and
 * picks the next. The special project tests buy buffs until the project may be raised, stage by
 * stage. The last test launches the whole game on bad data and expects it to refuse.
 */
#include "core/lifecycle/components.h"
#include "economy/citybuilder/components.h"
#include "economy/trading/components.h"
#include "entities/operations.h"
#include "progression/quests/components.h"
#include "progression/rewards/components.h"
#include "progression/visitors/components.h"
#include "support/systems_fixture.h"

namespace {

class Quests : public SystemsTest {
protected:
    void SetUp() override {
        Use({"QuestsRunSystem", "CollectQuestRewardsHandler", "CreateAdditionalQuestHandler", "CreateMainQuestHandler",
             "MainQuestProgressHandler", "AdditionalQuestProgressHandler"});
    }

    /// Cities 1 .. `count`, each with a factory at `level`.
    void Factories(int count, int level = 0) {
        // Each city type is one bit, so the indexes 0, 1 and 2 give the values 1, 2 and 4. The
        // level is an index from zero: 6 stands for level 7.
        for (int city = 0; city < count; ++city) {
            Make(FactoryComponent{}, TradingCityTypeIdentifierComponent{static_cast<TradingCityType>(1 << city)},
                 LevelComponent{.levelIndex = level, .maxLevel = 300});
        }
    }

    // A line holds `length` quests. `used` has one bit for each kind already drawn and `made` says
    // how many were made, so a test can begin in the middle of a line.
    EntityHandle Line(int length, QuestType used = QuestType::None, int made = 0) {
        return Make(SpecialProjectQuestComponent{}, QuestLineComponent{used},
                    QuestLineLengthComponent{.currentLength = made, .length = length});
    }

    // `counter` is the number of main quests made so far, and it decides the next one. With number
    // 5 and three for each city, a counter of 4 leads to the second city with target 10: 4 / 3 is
    // 1, and the remainder 1 gives the second step of 5.
    EntityHandle Main(int number, int perCity, int counter = 0) {
        return Make(QuestComponent{}, QuestTypeComponent{QuestType::Main}, QuestTargetComponent{number},
                    QuestAmountPerSystem{perCity}, QuestCounterComponent{counter});
    }

    EntityHandle Visitor(QuestType type, int number = 1) {
        // A visitor quest has no city and no counter, so it can come again in any later line.
        return Make(QuestComponent{}, QuestTypeComponent{type}, QuestTargetComponent{number});
    }

    /// Finishes whatever quest runs, collects it, and lets the line choose the next. Returns the finished one.
    EntityHandle Finish() {
        EntityHandle quest = FindEntity(EntityFilter<QuestInProgressStateComponent>(world));
        // With no quest running nothing is added to `paid`, so its size tells how many quests were
        // really finished.
        if (quest.IsNull()) return quest;
        // The quest is completed by hand, whatever its progress. The first pass must pay for it,
        // and the second gives the line its turn to choose.
        quest.Set<QuestCompletedState>();
        quest.Set<QuestCollectedEvent>();
        paid.push_back(Pass<RewardsReceiveEvent>());
        Pass();
        return quest;
    }

    static QuestType TypeOf(EntityHandle quest) { return quest.Get<QuestTypeComponent>().type; }

    std::vector<bool> paid;
};

TEST_F(Quests, MainQuestsWalkThroughTheCitiesWithRisingTargets) {
    Factories(2, 6);
    // With one quest to a line and the main template as its only kind, every new line takes the
    // same entity again, so `main` can be read in each round.
    Line(1);
    const EntityHandle main = Main(5, 3);
    std::vector<std::pair<TradingCityType, int>> seen;
    Pass();
    for (int quest = 0; quest < 6; ++quest) {
        // This is read before Finish, which moves the template on to its next city and target.
        seen.emplace_back(main.Get<TradingCityTypeComponent>().type, main.Get<QuestInProgressStateComponent>().target);
        // Level 7 already reaches the first target, so that quest is done as it is made.
        EXPECT_EQ(main.Has<QuestCompletedState>(), seen.back().second <= 7) << quest;
        Finish();
    }
    using enum TradingCityType;
    EXPECT_THAT(seen, testing::ElementsAre(std::pair(City1, 5), std::pair(City1, 10), std::pair(City1, 15),
                                           std::pair(City2, 5), std::pair(City2, 10), std::pair(City2, 15)));
}

TEST_F(Quests, AFactoryLevelUpAdvancesOnlyItsCitysQuest) {
    Factories(2);
    Line(3);
    // The only quest of the first city asks for level 2. A factory at index 0 is level 1 already,
    // so progress starts at 1.
    const EntityHandle main = Main(2, 1);
    Pass();
    const EntityFilter<FactoryComponent, LevelComponent> factories(world);
    // The second city's factory jumps to level 6, far past the target, and the first city's quest
    // must not notice.
    factories.Entity(1).Get<LevelComponent>().levelIndex = 5;
    factories.Entity(1).Set<LevelUpEvent>();
    Pass();
    EXPECT_EQ(main.Get<QuestInProgressStateComponent>().progress, 1);
    // Index 1 is level 2, which meets the target in the right city and completes the quest.
    factories.Entity(0).Get<LevelComponent>().levelIndex = 1;
    factories.Entity(0).Set<LevelUpEvent>();
    EXPECT_TRUE(Pass<QuestCompleteEvent>());
    EXPECT_EQ(main.Get<QuestInProgressStateComponent>().progress, 2);
}

TEST_F(Quests, VisitorTapsCountForTheirOwnKindOnly) {
    // Each case taps two collectors and one barga. Against a target of 2 the Collectors quest
    // completes, VipShip gets 1 from the barga, and the other two kinds get nothing.
    const struct {
        QuestType type;
        int progress;
    } cases[] = {{QuestType::Collectors, 2}, {QuestType::VipShip, 1}, {QuestType::Gyro, 0}, {QuestType::Coins, 0}};
    for (const auto& [type, progress] : cases) {
        const EntityHandle quest = Visitor(type, 2);
        // No line exists in this test, so the running state is set by hand.
        quest.Set(QuestInProgressStateComponent{.progress = 0, .target = 2});
        Make(CollectorComponent{}, ActivateEvent{});
        Make(CollectorComponent{}, ActivateEvent{});
        Make(BargaComponent{}, ActivateEvent{});
        EXPECT_EQ(Pass<QuestCompleteEvent>(), progress == 2) << NameOf(type);
        EXPECT_EQ(quest.Get<QuestInProgressStateComponent>().progress, progress) << NameOf(type);
        // A quest left over would go on counting taps in the next case.
        quest.Destroy();
    }
}

TEST_F(Quests, ALineRunsMainThenEachVisitorKindOnceAndStartsAgain) {
    // Ten cities with three quests each allow 30 main quests, so the four lines below cannot use
    // them up.
    Factories(10);
    const EntityHandle line = Line(3);
    Main(5, 3);
    Visitor(QuestType::Collectors);
    Visitor(QuestType::Gyro);
    Visitor(QuestType::VipShip);
    Pass();
    for (int lineNumber = 0; lineNumber < 4; ++lineNumber) {
        QuestType kinds = QuestType::None;
        EXPECT_EQ(TypeOf(Finish()), QuestType::Main) << lineNumber;
        // Three visitor kinds compete for the two places after the main quest. Which ones come is
        // open, but within a line none may come twice.
        for (int quest = 0; quest < 2; ++quest) {
            const QuestType type = TypeOf(Finish());
            EXPECT_NE(type, QuestType::Main);
            EXPECT_FALSE(HasQuestType(kinds, type)) << "drawn twice in one line: " << NameOf(type);
            kinds = kinds | type;
        }
    }
    // Four lines of three are twelve finished quests. The thirteenth is running now, as the first
    // of its line.
    EXPECT_EQ(line.Get<QuestLineLengthComponent>().currentLength, 1);
    EXPECT_THAT(paid, testing::Each(true));
}

// A line longer than its kinds used to draw for ever, and past the last city it could draw the main template and pay
// it again.
TEST_F(Quests, ALineThatRunsOutOfKindsStartsAgain) {
    const struct {
        const char* name;
        int cities;
        QuestType first;
    } cases[] = {{"with cities left", 2, QuestType::Main}, {"past the last city", 1, QuestType::Gyro}};
    for (const auto& [name, cities, first] : cases) {
        // Both cases share one world, so whatever the previous one made has to go first.
        for (const EntityHandle entity : world.Entities()) entity.Destroy();
        Factories(cities);
        // Two of five quests are made and both existing kinds are used, so the line has nothing
        // left to draw although it is not full.
        const EntityHandle line = Line(5, QuestType::Main | QuestType::Gyro, 2);
        // One main quest is made, at one for each city. Two cities leave room for another, which
        // raises the counter to 2; a single city is used up, so Gyro must open the new line and
        // the counter stays at 1.
        const EntityHandle main = Main(5, 1, 1);
        Visitor(QuestType::Gyro);
        Pass();
        const EntityHandle running = FindEntity(EntityFilter<QuestInProgressStateComponent>(world));
        ASSERT_TRUE(running.IsValid()) << name;
        EXPECT_EQ(TypeOf(running), first) << name;
        // Equality, not a bit test: the marks of the old line must be cleared, leaving just the
        // kind that runs.
        EXPECT_EQ(line.Get<QuestLineComponent>().line, first) << name;
        EXPECT_EQ(line.Get<QuestLineLengthComponent>().currentLength, 1) << name;
        EXPECT_EQ(main.Get<QuestCounterComponent>().amount, cities == 2 ? 2 : 1) << name;
    }
}

TEST_F(Quests, AfterTheLastCityOnlyVisitorQuestsCome) {
    Factories(2);
    Line(3);
    // Two main quests at one for each city have used up both cities before the first pass.
    const EntityHandle main = Main(5, 1, 2);
    Visitor(QuestType::Collectors);
    Visitor(QuestType::Gyro);
    Pass();
    // Two visitor kinds cannot fill a line of three, so the line has to start again after every
    // second quest, and each time without the main one.
    for (int quest = 0; quest < 20; ++quest) EXPECT_NE(TypeOf(Finish()), QuestType::Main) << quest;
    EXPECT_EQ(main.Get<QuestCounterComponent>().amount, 2);
    EXPECT_EQ(paid.size(), 20u);
}

class SpecialProject : public SystemsTest {
protected:
    void SetUp() override {
        Use({"SPUpgradedRequestHandlerRun", "SPUpgradedBuffHandler", "SpBuffUpgradedHandlerRun",
             "SPBuffCurrencyChangedHandlerHandler"});
        global = Make(GlobalComponent{}, SPCurrencyComponent{100});
        // The project has two stages, of 2 and 3 levels. The highest level set here is that of the
        // first stage and has to match it.
        project = Make(SPComponent{}, LevelComponent{.levelIndex = 0, .maxLevel = 2}, SPStageComponent{},
                       SPStagesComponent{{2, 3}});
        for (const BuffType type : {BuffType::IncreaseRegionIncome, BuffType::DecreaseBuildingCosts}) {
            buffs.push_back(
                Make(SPBuffComponent{}, BuffTypeComponent{type}, LevelComponent{}, SPCurrencyCostComponent{10}));
        }
    }

    /// Buys every buff, one pass each, and raises the project. Returns whether the project was ready for it.
    bool Round() {
        for (const EntityHandle buff : buffs) {
            buff.Set<SPBuffUpgradedEvent>();
            // One pass for each buff lets every purchase be handled by itself, with the currency
            // the previous one left.
            Pass();
        }
        // This is read before the raise, which clears the state.
        const bool ready = project.Has<SPReadyToUpgradeState>();
        project.Set<SPUpgradeRequestEvent>();
        Pass();
        return ready;
    }

    EntityHandle global;
    EntityHandle project;
    std::vector<EntityHandle> buffs;
};

TEST_F(SpecialProject, TheLastBuffMakesTheProjectReadyAndARaiseClearsTheMarks) {
    buffs[0].Set<SPBuffUpgradedEvent>();
    Pass();
    EXPECT_FALSE(project.Has<SPReadyToUpgradeState>());
    buffs[1].Set<SPBuffUpgradedEvent>();
    EXPECT_TRUE(Pass<SPStateChangedEvent>());
    EXPECT_TRUE(project.Has<SPReadyToUpgradeState>());
    // Two buffs at 10 each were paid from 100.
    EXPECT_EQ(global.Get<SPCurrencyComponent>().amount, 80);
    EXPECT_EQ(buffs[1].Get<LevelComponent>().levelIndex, 1);

    project.Set<SPUpgradeRequestEvent>();
    EXPECT_TRUE(Pass<SPUpgradedEvent>());
    for (const EntityHandle buff : buffs) EXPECT_FALSE(buff.Has<SPBuffUpgradedState>());
    EXPECT_FALSE(project.Has<SPReadyToUpgradeState>());
}

TEST_F(SpecialProject, StagesFollowEachOtherUntilTheProjectIsComplete) {
    // Plenty for all rounds, so that the currency never decides the outcome.
    global.Get<SPCurrencyComponent>().amount = 1000;
    std::vector<std::tuple<int, int, int>> seen;  // stage, level, levels of the stage
    // The first stage takes two raises: the second of them moves to stage 1 and sets the level
    // back to 0. Three more finish that stage. The last one moves the stage number to 2, past the
    // end of the list, and leaves the level at its highest, 3 of 3.
    for (int round = 0; round < 5; ++round) {
        EXPECT_TRUE(Round()) << round;
        const auto& level = project.Get<LevelComponent>();
        seen.emplace_back(project.Get<SPStageComponent>().stageNumber, level.levelIndex, level.maxLevel);
    }
    EXPECT_THAT(seen, testing::ElementsAre(std::tuple(0, 1, 2), std::tuple(1, 0, 3), std::tuple(1, 1, 3),
                                           std::tuple(1, 2, 3), std::tuple(2, 3, 3)));
    EXPECT_TRUE(project.Has<SPCompleteState>());
    // A complete project ignores a further request; the stage number must not run on.
    project.Set<SPUpgradeRequestEvent>();
    Pass();
    EXPECT_EQ(project.Get<SPStageComponent>().stageNumber, 2);
}

TEST_F(SpecialProject, BuffsCanBeBoughtWhileTheCurrencyCoversThem) {
    // 15 covers either buff at 10, but not both. The first purchase leaves 5, too little for any
    // other.
    global.Get<SPCurrencyComponent>().amount = 15;
    // The amount was changed by hand, so the event that announces a change has to be set by hand
    // as well.
    global.Set<SPCurrencyChangedEvent>();
    Pass();
    for (const EntityHandle buff : buffs) EXPECT_TRUE(buff.Has<CanBuyState>());
    buffs[0].Set<SPBuffUpgradedEvent>();
    Pass();
    EXPECT_FALSE(buffs[1].Has<CanBuyState>());
    // A late request is no purchase.
    buffs[1].Set<SPBuffUpgradedEvent>();
    buffs[0].Set<SPBuffUpgradedEvent>();
    Pass();
    // Both requests were turned down: the currency is still what the one purchase left, and no
    // level has moved since.
    EXPECT_EQ(global.Get<SPCurrencyComponent>().amount, 5);
    EXPECT_EQ(buffs[0].Get<LevelComponent>().levelIndex, 1);
    EXPECT_EQ(buffs[1].Get<LevelComponent>().levelIndex, 0);
}

TEST_F(GameTest, AQuestThatCouldNeverEndStopsTheStart) {
    const struct {
        std::string components, message;
    } cases[] = {
        {R"("QuestTypeComponent": { "type": "Coins" }, "QuestTargetComponent": { "number": 3 })",
         "a Coins quest can never be completed"},
        {R"("QuestTypeComponent": { "type": "Main" }, "QuestAmountPerSystem": { "amount": 0 })",
         "QuestAmountPerSystem needs at least one quest for each city"},
    };
    // Each case is spliced into a quest preset that is otherwise complete, so the launch can fail
    // only for the fault it names.
    for (const auto& [components, message] : cases) {
        WriteData("presets/region/99-test.json",
                  R"({ "test.quest": { "components": { "QuestComponent": {}, )" + components + " } } }");
        EXPECT_FAILS_WITH(driver.Launch(), message) << message;
    }
}

}  // namespace

#include <set>

#include "drive/query.h"
#include "economy/citybuilder/components.h"
#include "economy/modifiers/components.h"
#include "entities/operations.h"
#include "persistence/services/components.h"
#include "progression/rewards/rewards_fixture.h"
#include "progression/rewards/shop/components.h"

namespace {

class Rewards : public RewardsTest {
protected:
    EntityHandle Giving(std::string_view preset) { return Spawn(ours, RewardPresetComponent{Preset(preset)}); }
    void Grant(std::string_view preset) { Raise<RewardsReceiveEvent>(Giving(preset)); }

    EntityHandle Pending(std::string_view preset, RewardsSourceTypeComponent type = ours) {
        const EntityHandle reward = CreateReward(driver.Region(), *Preset(preset), type.rewardsSourceType);
        driver.Frame();
        return reward;
    }

    /// The game's entity with that tag, or else a new one.
    template <class Tag>
    EntityHandle Holder() {
        const EntityFilter<Tag> holders(driver.Region());
        return holders.Any() ? holders.Entity(0) : Spawn(Tag{});
    }
};

TEST_F(Rewards, MoneyIsMinutesOfProductionAtTheTimeOfItsMaking) {
    AddReward("five", "money", R"("AmountComponent": { "value": 5 })");
    driver.Start();
    Wallet<MoneyComponent>() = {};
    Wallet<ProductionComponent>().production = 120;
    const EntityHandle reward = Pending("five");
    Wallet<ProductionComponent>().production = 7;
    Raise<RewardCreateEvent, RewardReceiveEvent>(reward);
    EXPECT_EQ(Wallet<MoneyComponent>().money, 600);
    EXPECT_FALSE(reward.IsValid());
}

TEST_F(Rewards, DiamondsAreRoundedToEvenAndNeverOverflow) {
    driver.Start();
    const EntityHandle releaser = Spawn(ours);
    for (const auto& [amount, paid] : {std::pair{2.5, 2}, {3.5, 4}, {1e30, std::numeric_limits<int>::max()}}) {
        CreateReward(driver.Region(), *Preset("reward.diamonds"), ours.rewardsSourceType).Set(AmountComponent{amount});
        EXPECT_EQ(DiamondsFor<RewardsReceiveEvent>(releaser), paid);
    }
    Grant("reward.diamonds.5");
    EXPECT_EQ(Wallet<DiamondsComponent>().diamonds, std::numeric_limits<int>::max());
}

TEST_F(Rewards, ARangeIsDrawnAnewForEachReward) {
    AddReward("some", "diamonds", R"("AmountRangeComponent": { "valueMin": 1, "valueMax": 3 })");
    driver.Start();
    const EntityHandle giver = Giving("some");
    std::set<int> paid;
    for (int draw = 0; draw < 50; ++draw) paid.insert(DiamondsFor<RewardsReceiveEvent>(giver));
    EXPECT_THAT(paid, testing::ElementsAre(1, 2, 3));
}

TEST_F(Rewards, APoolPaysEachKindToItsHolderInOnePass) {
    AddReward("stars", "project", R"("AmountComponent": { "value": 6.9 })");
    AddReward("boxes", "briefcase", R"("AmountIntComponent": { "value": 2 })");
    AddReward("golden", "premiumBriefcase", R"("AmountIntComponent": { "value": 3 })");
    AddReward(
        "both", "money",
        R"("HardCurrencyComponent": {}, "AmountComponent": { "value": 2 }, "AmountIntComponent": { "value": 4 })");
    driver.Start();
    Wallet<ProductionComponent>().production = 10;
    const double& money = (Wallet<MoneyComponent>() = {}).money;
    const int& stars = (Wallet<SPCurrencyComponent>() = {}).amount;
    const double& research = (Wallet<ResearchPointComponent>() = {}).researchPoint;
    const int& boxes = Holder<LootBoxComponent>().Set<AmountIntComponent>().value;
    const int& golden = Holder<LootBoxPremiumComponent>().Set<AmountIntComponent>().value;

    const RewardsPoolComponent pool{
        {Preset("stars"), Preset("boxes"), Preset("golden"), Preset("both"), Preset("reward.research.5")}};
    EXPECT_EQ(DiamondsFor<RewardsReceiveEvent>(Spawn(ours, pool)), 4);
    EXPECT_EQ(std::tuple(money, stars, research, boxes, golden), std::tuple(20.0, 6, 5.0, 2, 3));
    EXPECT_EQ(Script("count " + ourRewards), "0");
}

TEST_F(Rewards, ProductsGetTheirBonusesAndAbsentOnesNothing) {
    AddReward("income", "extraIncome",
              R"("MultiplicativeTypeComponent": {}, "AmountDataContractComponent": {"value": 2})");
    AddReward("offline", "extraOffline", R"("AmountIntDataContractComponent": { "value": 90 })");
    driver.Start();
    const std::array products = {Holder<ExtraIncomePurchaseComponent>(), Holder<ExtraOfflinePurchaseComponent>(),
                                 Holder<NoAdsPurchaseComponent>()};
    const EntityHandle offer =
        Spawn(ours, RewardsPoolComponent{{Preset("income"), Preset("offline"), Preset("reward.noAds")}});
    Raise<RewardsReceiveEvent>(offer);
    EXPECT_EQ(products[0].Get<CargoCostModifierComponent>().MultiplicativeValue, 2);
    EXPECT_EQ(products[0].Get<CargoCostModifierComponent>().AdditiveValue, std::nullopt);
    EXPECT_EQ(products[1].Get<OfflineIncomeModifierComponent>().AdditionalValue, 90);
    EXPECT_TRUE(products[2].Has<RewardedVideoUnlockedState>());
    for (const EntityHandle product : products) EXPECT_TRUE(product.Has<PurchasedState>());

    products[0].Remove<ExtraIncomePurchaseComponent>();
    products[1].Remove<ExtraOfflinePurchaseComponent>();
    products[2].Remove<NoAdsPurchaseComponent>();
    Raise<RewardsReceiveEvent>(offer);
    EXPECT_EQ(Script("count " + ourRewards), "0");
}

TEST_F(Rewards, PartsGoToTheChosenBuildingAndAnEmptyListChoosesNone) {
    WriteData("presets/test/hut.json",
              R"({ "hut": { "components": { "BuildingTagComponent": { "value": "hut" } } } })");
    AddReward("parts", "buildingParts", R"("SpecialBuildingsListComponent": { "presets": ["hut"] })");
    AddReward("none", "buildingParts", R"("SpecialBuildingsListComponent": {}, "AmountComponent": { "value": 3 })");
    driver.Start();
    const EntityHandle building = Spawn(NameComponent{{"hut.name"}});
    const auto item = [&](const char* tag) {
        return Spawn(CollectableItemComponent{}, CollectableBuildingComponent{tag}, AmountIntComponent{1},
                     CostIntComponent{8}, LevelComponent{}, EntityRefComponent{building});
    };
    const EntityHandle untagged = item("");
    const EntityHandle hut = item("hut");

    const EntityHandle reward = Pending("parts");
    EXPECT_EQ(reward.Get<NameComponent>().name, building.Get<NameComponent>().name);
    EXPECT_EQ(reward.Get<BuildingRefEntityComponent>().entity, building);
    Grant("none");
    EXPECT_EQ(hut.Get<LevelComponent>().levelIndex, 1) << "it was given what one level takes";
    EXPECT_EQ(hut.Get<AmountIntComponent>().value, 1);
    EXPECT_EQ(untagged.Get<AmountIntComponent>().value, 1);
}

TEST_F(Rewards, ASourceReleasesAndRemovesOnlyItsOwnType) {
    driver.Start();
    Pending("reward.diamonds.1");
    const EntityHandle foreign = Pending("reward.diamonds.10", theirs);
    EXPECT_EQ(DiamondsFor<RewardsReceiveEvent>(Giving("reward.diamonds.2")), 3);

    const EntityHandle dropped = Pending("reward.diamonds.1");
    EXPECT_EQ(DiamondsFor<RewardsRemoveEvent>(Spawn(ours)), 0);
    EXPECT_FALSE(dropped.IsValid());
    EXPECT_EQ((DiamondsFor<RewardsReceiveEvent, RewardsRemoveEvent>(Giving("reward.diamonds.2"))), 2);
    EXPECT_TRUE(foreign.IsValid());
}

TEST_F(Rewards, AVideoRestartsTheCooldownAndAPurchaseDoesNot) {
    driver.Start();
    const EntityHandle giver = Giving("reward.diamonds.2");
    giver.Set(DelayComponent{TimeSpan::FromMinutes(5)});
    EXPECT_EQ(DiamondsFor<RewardedVideoSkippedEvent>(giver), 0);
    EXPECT_EQ(DiamondsFor<PurchaseCompleteEvent>(giver), 2);
    EXPECT_FALSE(giver.Has<DelayState>());
    EXPECT_EQ(DiamondsFor<RewardedVideoCompleteEvent>(giver), 2);
    EXPECT_TRUE(giver.Has<DelayState>());
}

TEST_F(Rewards, ASequencePaysInOrderAndGrowsWithItsData) {
    AddSavedSource(R"("RewardsSequenceComponent": { "rewards": ["reward.diamonds.1", "reward.diamonds.2"] },
                      "RewardsSequenceReceivedComponent": { "receivedRewards": [false] })");
    const auto next = [this] { return DiamondsFor<RewardsSequenceReceiveEvent>(Find(source)); };
    driver.Start();
    Find(source).Set(RewardsSequenceReceivedComponent{std::vector{true}});
    Script("quit\nstart");
    EXPECT_EQ(Script("get " + source + " RewardsSequenceReceivedComponent"), R"({"receivedRewards":[true,false]})");
    EXPECT_EQ((std::vector{next(), next()}), (std::vector{2, 0}));

    Find(source).Set<RewardsSequenceReceivedComponent>();
    EXPECT_EQ((std::vector{next(), next()}), (std::vector{0, 1})) << "the first request only makes the flags";
    EXPECT_EQ(DiamondsFor<RewardedVideoCompleteEvent>(Find(source)), 2);

    Find(source).Set<RewardsSequenceReceivedComponent>();
    Script("quit\nstart");
    EXPECT_FALSE(Find(source).Has<RewardsSequenceReceivedComponent>());
}

TEST_F(Rewards, APendingRewardOutlivesRestartsWithItsAmountKindAndLooks) {
    AddReward("stars", "project", R"("AmountComponent": { "value": 6 })");
    driver.Start();
    Pending("stars");
    Script("quit\nstart\nquit\nstart");
    const EntityHandle reward = Find(ourRewards);
    EXPECT_EQ(reward.Get<IconComponent>().icon, Preset("stars")->GetComponent<IconComponent>().icon);
    EXPECT_FALSE(reward.Has<RewardResearchPointComponent>()) << "research shares its reward type";
    Wallet<SPCurrencyComponent>() = {};
    Raise<RewardsReceiveEvent>(Spawn(ours));
    EXPECT_EQ(Wallet<SPCurrencyComponent>().amount, 6);
}

/// Takes the destroy request from received rewards, as a dialog that shows them does.
class KeepRewards final : public IRunSystem {
public:
    void Run() override {
        for (const EntityHandle reward : received) reward.Remove<DestroyEntityEvent>();
    }

private:
    EntityFilter<RewardComponent, RewardReceiveEvent> received{this};
};

TEST_F(Rewards, ARewardKeptForItsDialogIsNeitherPaidAgainNorSaved) {
    Catalog catalog = MakeCatalog();
    catalog.systems.Add<KeepRewards>(UISystemGroupType::UI).Handler();
    {
        Game game(driver.Platform().services, driver.options.data, std::move(catalog));
        while (game.IsLoading()) {
            game.engine.Frame(0.1f);
            driver.Platform().Settle();
        }
        EntityWorld& world = *game.Region().World();
        const EntityHandle global = FindEntities(world, "GlobalComponent", game.engine.assets).at(0);
        const int& diamonds = global.Set<DiamondsComponent>().diamonds;
        const EntityHandle reward =
            CreateReward(world, game.engine.assets.Get<EntityPreset>("reward.diamonds.5"), ours.rewardsSourceType);
        for (int request = 0; request < 2; ++request) {
            const EntityHandle releaser = NewEventEntity(world);
            releaser.Set(ours);
            releaser.Set<RewardsReceiveEvent>();
            game.engine.Frame(0.1f);
        }
        reward.Set<RewardReceiveEvent>();
        game.engine.Quit();
        EXPECT_TRUE(reward.IsValid());
        EXPECT_EQ(diamonds, 5);
    }
    driver.Start();
    EXPECT_EQ(Wallet<DiamondsComponent>().diamonds, 5);
    EXPECT_EQ(Script("count " + ourRewards), "0");
}

TEST_F(Rewards, DataThatWouldPayNothingOrTheWrongAmountIsRefused) {
    AddReward("vague", "research", R"("AmountComponent": { "value": 2 })");
    for (const auto& [components, reason] :
         {std::pair{R"("RewardPresetComponent": { "rewardPreset": "vague" })", "without AmountIntComponent"},
          {R"("RewardsPoolComponent": { "rewards": ["global"] })", "is no reward"},
          {R"("RewardsSequenceComponent": { "rewards": [null] })", "not set"},
          {R"("RewardInfoComponent": {}, "AmountIntComponent": {})", "a template's amount"}}) {
        AddSavedSource(components);
        EXPECT_FAILS_WITH(driver.Start(), reason);
    }
}

}  // namespace

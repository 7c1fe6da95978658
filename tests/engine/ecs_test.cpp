/*
 * Checks the entity store on its own, without the game: lifetimes of entities and handles, the
 * memory of components, the order and membership of filters, and the rules of a pipeline. Each
 * test gets a fresh world. A handle carries a slot and a generation; the slot is used again, and
 * the generation tells the old entity from the new one.
 */
#include "engine/ecs/pipeline.h"
#include "support/test_support.h"

using testing::ElementsAre;

namespace {

struct Weight {
    int value = 0;
};
struct Red {};
struct Blue {};

}  // namespace

COMPONENT(Weight, Marks::None, value);
COMPONENT(Red, Marks::None);
COMPONENT(Blue, Marks::None);

namespace {

class Ecs : public testing::Test {
protected:
    // An entity needs a component to live on, so each one gets its weight at once; the weights
    // then serve as names in the expected lists.
    EntityHandle Make(int weight) {
        const EntityHandle entity = world.CreateEntity();
        entity.Set(Weight{weight});
        return entity;
    }

    // Keeps the order of the walk, since several tests are about that order. It is also called
    // inside another walk.
    static std::vector<int> Weights(const auto& filter) {
        std::vector<int> weights;
        for (auto [entity, weight] : filter) weights.push_back(weight.value);
        return weights;
    }

    EntityWorld world;
};

TEST_F(Ecs, AnEntityDiesWithItsLastComponentAndItsHandleStaysStale) {
    const EntityHandle first = Make(1);
    // Removing a component that is not there changes nothing; removing the last one, below, ends
    // the entity.
    first.Remove<Red>();
    ASSERT_TRUE(first.IsValid());
    EXPECT_FAILS_WITH(first.Get<Red>(), "has no Red");
    first.Remove<Weight>();

    const EntityHandle second = Make(2);
    // Same slot, other generation: the old handle must not reach the new entity.
    EXPECT_EQ(second.Id(), first.Id());
    EXPECT_FALSE(first.IsValid());
    EXPECT_FAILS_WITH(first.Set(Weight{3}), "has been destroyed");
    EXPECT_FAILS_WITH(first.Destroy(), "has been destroyed");
    EXPECT_FAILS_WITH(EntityHandle::Null.Has<Red>(), "null");
    EXPECT_EQ(second.Get<Weight>().value, 2);

    world.Destroy();
    EXPECT_FALSE(second.IsValid());
    EXPECT_FAILS_WITH(world.CreateEntity(), "destroyed");
}

TEST_F(Ecs, TheGenerationNeverWrapsToThatOfTheNullHandle) {
    // The same slot is used each time, so its generation runs from 1 to 65535. The next step would
    // give 0 in sixteen bits, and the count has to go on at 1 instead.
    for (int life = 0; life < 65535; ++life) world.CreateEntity().Destroy();
    EXPECT_EQ(world.CreateEntity().Generation(), 1);
}

TEST_F(Ecs, ARemovalMovesTheLastComponentIntoTheGapAndForgetsTheValue) {
    const EntityHandle entity = Make(7);
    Weight& kept = entity.Get<Weight>();
    entity.Set<Red>();
    entity.Set<Blue>();
    entity.Remove<Weight>();
    // Blue, the last of three, has moved into the place of Weight.
    EXPECT_THAT(entity.ComponentTypes(), ElementsAre(&componentType<Blue>, &componentType<Red>));
    // Writes into the memory of the removed component. A component added later must start from its
    // default and not show this 8.
    kept.value = 8;
    EXPECT_EQ(entity.GetOrAdd<Weight>().value, 0);
}

TEST_F(Ecs, AReferenceSurvivesTheGrowthOfItsPool) {
    const EntityHandle entity = Make(1);
    const Weight* before = &entity.Get<Weight>();
    // Enough components to make the pool grow, which must add memory without moving what is there.
    for (int count = 0; count < 3000; ++count) Make(count);
    EXPECT_EQ(&entity.Get<Weight>(), before);
}

TEST_F(Ecs, ALateFilterStartsInSlotOrderAndThenKeepsTheOrderOfJoining) {
    const EntityHandle entities[] = {Make(0), Make(1), Make(2), Make(3)};
    entities[2].Set<Red>();
    const EntityFilter<Weight, Without<Red>> plain(world);
    EXPECT_THAT(Weights(plain), ElementsAre(0, 1, 3));
    // Entity 0 leaves without disturbing the order of the others, and entity 2 joins at the end,
    // not at its slot.
    entities[0].Set<Red>();
    entities[2].Remove<Red>();
    EXPECT_THAT(Weights(plain), ElementsAre(1, 3, 2));
    entities[0].Destroy();
    EXPECT_THAT(Weights(plain), ElementsAre(1, 3, 2));
}

TEST_F(Ecs, MembershipStandsStillUntilTheLastWalkEnds) {
    const EntityHandle entities[] = {Make(0), Make(1), Make(2), Make(3)};
    const EntityFilter<Weight, Without<Red>> plain(world);
    std::vector<int> visited;
    for (auto [entity, weight] : plain) {
        visited.push_back(weight.value);
        if (entity != entities[0]) continue;
        // During the walk, the dead entity 1 is skipped, entity 2 still counts although it is now
        // red, and the new entity 4 has to wait. The walk inside Weights ends first, but the
        // changes must not take effect until the outer one is over.
        entities[1].Destroy();
        Make(4);  // In the slot that was just freed.
        entities[2].Set<Red>();
        // These would all have joined, but are dead before the walk ends and must not turn up
        // afterwards.
        for (int count = 0; count < 100; ++count) Make(9).Destroy();
        EXPECT_THAT(Weights(plain), ElementsAre(0, 2, 3));
        // The count still includes the destroyed entity, which a walk passes over.
        EXPECT_EQ(plain.EntityCount(), 4);
    }
    EXPECT_THAT(visited, ElementsAre(0, 2, 3));
    EXPECT_THAT(Weights(plain), ElementsAre(0, 3, 4));
}

class Step final : public IRunSystem {
public:
    explicit Step(std::function<void(EntityWorld&)> action) : action(std::move(action)) {}
    void Run() override { action(World()); }

private:
    std::function<void(EntityWorld&)> action;
};

TEST_F(Ecs, APipelineRunsOnlyOnceInitialisedAndNamesASystemThatLeavesAnEmptyEntity) {
    SystemsPipeline pipeline(world, "UPDATE");
    // Both systems create an entity, but only the second leaves it without a component, so the
    // error has to name that one.
    pipeline.Append(std::make_unique<Step>([](EntityWorld& own) { own.CreateEntity().Set<Red>(); }), "Tidy");
    pipeline.Append(std::make_unique<Step>([](EntityWorld& own) { own.CreateEntity(); }), "Careless");
    EXPECT_FAILS_WITH(pipeline.Run(), "has not been initialised");
    pipeline.Init();
    EXPECT_FAILS_WITH(pipeline.Init(), "already initialised");
    EXPECT_FAILS_WITH(pipeline.RegisterOneFrame<Red>(), "after its initialisation");
    EXPECT_FAILS_WITH(pipeline.Run(), "Careless::Run");
}

}  // namespace

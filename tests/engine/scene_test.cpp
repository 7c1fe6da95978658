/*
 * Checks the engine's scene without the game: the order of behaviour hooks, destruction during a
 * tick, nested transforms, routines, frame time, paths and background work. The behaviours write
 * their hooks into one string per game, which a test takes and compares after running some frames.
 * That makes both the order and the absence of a call visible.
 */
#include "engine/base/background_runner.h"
#include "engine/paths/spline.h"
#include "support/test_support.h"

using testing::ElementsAre;

namespace {

/// Writes its hooks, each after the name of its object.
class Witness : public Behaviour {
    BEHAVIOUR(Witness, Behaviour);

    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override {
        // The note comes before the destruction, whose own hooks are written at once and so follow
        // it in the string.
        Note("update");
        if (doomed) doomed->Destroy();
    }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    void Note(const std::string& hook) const { GetEngine().PerGame<std::string>() += object.Name() + ":" + hook + " "; }

    Ref<SceneObject> doomed;
};

class EarlyWitness final : public Witness {
    BEHAVIOUR(EarlyWitness, Witness);
    // Puts these behaviours ahead of plain witnesses in a tick, whatever the order of creation.
    static constexpr int executionOrder = -1;
};

class SceneTest : public EngineTest {
protected:
    // Empties the string as it reads it, so each check sees only what came since the last one.
    std::string TakeNotes() { return std::exchange(engine.PerGame<std::string>(), {}); }
};

TEST_F(SceneTest, HooksFollowActivityAndExecutionOrder) {
    // Created inactive, so neither it nor its child may get any hook until it is switched on.
    SceneObject& parent = engine.scene.Root().CreateChild("a", false);
    Witness& late = parent.AddBehaviour<Witness>();
    parent.CreateChild("b").AddBehaviour<EarlyWitness>();
    Frames(1);
    EXPECT_EQ(TakeNotes(), "");

    parent.SetActive(true);
    Frames(1);
    // Awake and enable come together for each object, then all starts, then all updates. The child
    // goes first because of its execution order.
    EXPECT_EQ(TakeNotes(), "b:awake b:enable a:awake a:enable b:start a:start b:update a:update ");

    late.SetEnabled(false);
    Frames(1);
    late.SetEnabled(true);
    Frames(1);
    // Switching a behaviour off and on again repeats neither awake nor start.
    EXPECT_EQ(TakeNotes(), "a:disable b:update a:enable b:update a:update ");
}

TEST_F(SceneTest, AnObjectDestroyedInATickGetsNoMoreAndItsReferencesEmpty) {
    Witness& first = engine.scene.CreateObject("a").AddBehaviour<Witness>();
    SceneObject& parent = engine.scene.CreateObject("parent");
    const Ref<Witness> second = &parent.CreateChild("b").AddBehaviour<Witness>();
    Frames(1);
    TakeNotes();
    first.doomed = &parent;
    Frames(2);
    // The object b dies in the update of a and gets no update in that tick. In the second frame
    // the reference to the parent is empty, so a destroys nothing.
    EXPECT_EQ(TakeNotes(), "a:update b:disable b:destroy a:update ");
    EXPECT_FALSE(second);
}

TEST_F(SceneTest, WorldPositionsGoThroughTheParents) {
    SceneObject& parent = engine.scene.CreateObject("parent");
    parent.localPosition = {10, 0, 0};
    parent.localRotation = EulerRotation({0, 90, 0});
    parent.localScale = Vector3(2);
    SceneObject& child = parent.CreateChild("child");
    child.SetPosition({12, 0, 0});
    // The child is to lie 2 along x from the parent. Undoing the scale of 2 and the quarter turn
    // about y leaves 1 along the local z.
    EXPECT_LT(glm::distance(child.localPosition, Vector3(0, 0, 1)), 1e-5);
    EXPECT_LT(glm::distance(child.Position(), Vector3(12, 0, 0)), 1e-5);
    EXPECT_LT(glm::distance(Vector3(child.WorldMatrix()[3]), Vector3(12, 0, 0)), 1e-5);
}

// Never ends by itself, only with its host, so the counter must outlive the host's routines.
Routine CountEvery(Wait wait, int* count) {
    while (true) {
        co_await wait;
        ++*count;
    }
}

TEST_F(SceneTest, RoutinesFollowTheirOwnKindOfTimeAndEndWithTheirHost) {
    Witness& host = engine.scene.CreateObject("host").AddBehaviour<Witness>();
    int scaled = 0;
    int real = 0;
    host.StartRoutine(CountEvery(WaitForSeconds(0.5f), &scaled));
    host.StartRoutine(CountEvery(WaitForSecondsRealtime(0.5f), &real));
    engine.time.timeScale = 0.5f;
    Frames(20);
    // Switching the host off ends both routines, and switching it on does not bring them back, so
    // the last 20 frames add nothing. Before that, half speed gave 2 scaled counts against 4 real
    // ones.
    host.object.SetActive(false);
    host.object.SetActive(true);
    Frames(20);
    EXPECT_EQ(scaled, 2);
    EXPECT_EQ(real, 4);
}

TEST_F(SceneTest, AFrameCountsForAThirdOfASecondAtMost) {
    engine.Frame(60);
    EXPECT_FLOAT_EQ(engine.time.deltaTime, 1.0f / 3);
}

TEST_F(SceneTest, APathIsWalkedByLengthAndOnlyAClosedOneGoesRound) {
    const struct {
        bool closed;
        float distance;
        Vector3 position;
    } cases[] = {{false, 35, {30, 0, 5}}, {false, 500, {0, 0, 10}}, {false, -5, {0, 0, 0}},
                 {true, 75, {0, 0, 5}},   {true, 85, {5, 0, 0}},    {true, -5, {0, 0, 5}}};
    for (const auto& [closed, distance, position] : cases) {
        Spline& path = engine.scene.CreateObject("path").AddBehaviour<Spline>();
        path.points = {{0, 0, 0}, {30, 0, 0}, {30, 0, 10}, {0, 0, 10}};
        path.closed = closed;
        EXPECT_FLOAT_EQ(path.CalculateLength(), closed ? 80 : 70);
        EXPECT_LT(glm::distance(path.AtDistance(distance).position, position), 1e-3) << distance;
    }
}

TEST(BackgroundWork, IsFinishedAtShutdownAlsoAfterAFailure) {
    std::vector<int> done;
    {
        // The end of this block destroys the runner, which first finishes the work in hand. The
        // list is declared outside, so it outlives the tasks and is read only when they are done.
        BackgroundRunner runner;
        runner.Run([&] { done.push_back(1); });
        runner.Run([] { throw std::runtime_error("broken"); });
        runner.Run([&] { done.push_back(2); });
    }
    EXPECT_THAT(done, ElementsAre(1, 2));
}

}  // namespace

// The two worlds of the real game, watched by probes, and the scene's ways into them.

#include "core/bridge/hybrid_entity.h"
#include "core/lifecycle/components.h"
#include "engine/base/background_runner.h"
#include "entities/operations.h"
#include "support/test_support.h"

using testing::ElementsAre;

namespace {

// Shared between the test and its probes through the services. The probes append to the notes in
// the order in which they run, and the flags make the region's probe throw while it is created or
// initialised.
struct Trace {
    std::string notes;
    bool failCreation = false;
    bool failInit = false;
};

class RegionInitProbe final : public IInitSystem, private Injection {
public:
    RegionInitProbe() { Request(*this); }

    void Init() override {
        Require(!trace->failInit, "cannot initialise");
        trace->notes += "init ";
    }

private:
    void Resolve(EntityWorld&, const Services& services) override {
        // Taken first, since the next line already reads it. A throw here happens while the world
        // is being created, a throw in Init one stage later.
        trace = &services.Get<Trace>();
        Require(!trace->failCreation, "cannot create");
        trace->notes += "create ";
    }

    Trace* trace = nullptr;
};

class RegionProbe final : public IRunSystem {
public:
    void Run() override {
        trace->notes += "region";
        // One mark for each event entity, so two start events in one pass show as "+start+start".
        // Pauses and quits are marked once however many there are.
        for (int event = 0; event < starts.EntityCount(); ++event) trace->notes += "+start";
        if (pauses.Any()) trace->notes += "+pause";
        if (quits.Any()) trace->notes += "+quit";
        // "(0)" marks a pass in which no time goes by.
        trace->notes += time->deltaTime > 0 ? " " : "(0) ";
    }

private:
    EntityFilter<ApplicationSessionStartEvent> starts{this};
    EntityFilter<ApplicationPauseStartEvent> pauses{this};
    EntityFilter<ApplicationQuitEvent> quits{this};
    Injected<FrameTime> time{this};
    Injected<Trace> trace{this};
};

class GlobalProbe final : public IRunSystem {
public:
    void Run() override { trace->notes += "global "; }

private:
    Injected<Trace> trace{this};
};

class Worlds : public testing::Test {
protected:
    const Services& Platform() {
        driver.Platform().services.Provide(&trace);
        return driver.Platform().services;
    }

    static Catalog WithProbes() {
        Catalog catalog = MakeCatalog();
        catalog.systems.Add<RegionInitProbe>(SystemsGroupsType::Default);
        catalog.systems.Add<RegionProbe>(SystemsGroupsType::Default);
        catalog.systems.Add<GlobalProbe>(GlobalSystemGroupType::Default);
        return catalog;
    }

    std::string TakeNotes() { return std::exchange(trace.notes, {}); }

    void Frame() {
        engine.time.timeScale = 1;
        engine.Frame(0.1f);
        // Background work is finished before the frame counts as done, so the frame in which the
        // region starts does not hang on the timing of threads.
        engine.services.Get<BackgroundRunner>().WaitUntilIdle();
        driver.Platform().Settle();
    }

    /// Returns the notes of the frame in which the region world starts.
    std::string StartRegion() {
        // Older notes are dropped before each frame, so those of the starting frame are left. The
        // limit ends the loop if the region never starts.
        for (int frame = 0; frame < 1000 && !game.Region().SystemsAreRunning(); ++frame) {
            TakeNotes();
            Frame();
        }
        return TakeNotes();
    }

    void ExpectTheRegionNeverRuns() {
        // A failed region must go on failing: neither a further frame nor the quit may run it, and
        // nothing may be saved, as a half-made world would overwrite the player's progress.
        for (int attempt = 0; attempt < 3; ++attempt) EXPECT_ANY_THROW(Frame());
        EXPECT_ANY_THROW(engine.Quit());
        EXPECT_FALSE(game.Region().SystemsAreRunning());
        EXPECT_THAT(trace.notes, Not(testing::ContainsRegex("init|region")));
        EXPECT_FALSE(driver.Platform().store.HasKey("save"));
    }

    /// On an inactive object. No system looks at the component of its preset.
    HybridEntity& MakeBridge() {
        // The preset belongs to the fixture because the bridge keeps a pointer to it. The object
        // stays inactive so that a test can finish its settings before the bridge wakes.
        preset.components = {ApplicationCountComponent{7}, UnSavableEntityComponent{}};
        HybridEntity& bridge = engine.scene.Root().CreateChild("bridge", false).AddBehaviour<HybridEntity>();
        bridge.worldController = &game.Region();
        bridge.entityPreset = &preset;
        return bridge;
    }

    // The order of the members matters. The game is built from the trace and the driver, so both
    // come before it, and they are destroyed after it. The engine is a reference into the game and
    // has to follow it.
    Trace trace;
    EntityPreset preset;
    Driver driver;
    Game game{Platform(), driver.options.data, WithProbes()};
    Engine& engine = game.engine;
};

TEST_F(Worlds, TheRegionStartsInsideOneGlobalPassAndEventsOfItsInitLiveThroughItsFirstPass) {
    // "global" comes first because the global pass is already running when the region is created
    // and initialised inside it.
    EXPECT_EQ(StartRegion(), "global create init ");
    Frame();
    Frame();
    // Both start events were made before the region's first pass and are seen there. In the second
    // pass they are gone.
    EXPECT_EQ(TakeNotes(), "region+start+start global region global ");
}

TEST_F(Worlds, EachNoticeRunsTheRegionAndThenTheGlobalWorldWithNoTimePassing) {
    engine.Pause(true);
    engine.Pause(false);
    // Before the region has started a notice runs neither world.
    EXPECT_EQ(TakeNotes(), "");
    StartRegion();
    // Uses up the start events of the initialisation, which would otherwise show in the pass of
    // the first pause.
    Frame();
    TakeNotes();
    engine.Pause(true);
    engine.Pause(false);
    engine.Quit();
    EXPECT_EQ(TakeNotes(), "region+pause(0) global region+start+start(0) global region+quit(0) global ");
}

TEST_F(Worlds, ATornDownWorldRunsNoMore) {
    StartRegion();
    const EntityHandle entity = NewEventEntity(*game.Region().World());
    // Disabling destroys the world together with its entities, so old handles turn invalid.
    // Enabling again does not bring it back, and the two notices below reach the global world
    // alone.
    game.Region().SetEnabled(false);
    game.Region().SetEnabled(true);
    EXPECT_FALSE(game.Region().SystemsAreRunning());
    EXPECT_FALSE(entity.IsValid());
    engine.Pause(true);
    engine.Quit();
    EXPECT_EQ(TakeNotes(), "global global ");
}

TEST_F(Worlds, ARegionWhoseCreationFailedNeverRunsOrSaves) {
    trace.failCreation = true;
    EXPECT_FAILS_WITH(StartRegion(), "cannot create");
    // The probe would succeed from here on, so what still fails is the region's own refusal to go
    // on from a failed creation.
    trace.failCreation = false;
    EXPECT_FAILS_WITH(game.Region().InitMainSystems(), "has not been created");
    ExpectTheRegionNeverRuns();
}

TEST_F(Worlds, ARegionWhoseInitFailedNeverRunsOrSaves) {
    trace.failInit = true;
    EXPECT_FAILS_WITH(StartRegion(), "cannot initialise");
    // As above, the cause is taken away, and the region must still not take up a second attempt.
    trace.failInit = false;
    ExpectTheRegionNeverRuns();
}

struct MissingReference {
    const char* name;
    void (*clear)(RegionController&);

    // GoogleTest finds this function by argument lookup and prints the name instead of the raw
    // bytes of the struct.
    friend void PrintTo(const MissingReference& missing, std::ostream* out) { *out << missing.name; }
};

class WorldsWithoutAReference : public Worlds, public testing::WithParamInterface<MissingReference> {};

TEST_P(WorldsWithoutAReference, NeverStartTheRegion) {
    // The reference is cleared before the first frame, so the region meets the gap when it
    // provides its services, before any of its systems is initialised.
    GetParam().clear(game.Region());
    EXPECT_FAILS_WITH(StartRegion(), "Cannot provide an empty");
    ExpectTheRegionNeverRuns();
}

INSTANTIATE_TEST_SUITE_P(
    EachOfTheScene, WorldsWithoutAReference,
    testing::Values(MissingReference{"globalController", [](RegionController& c) { c.globalController = nullptr; }},
                    MissingReference{"presetsContainer", [](RegionController& c) { c.presetsContainer = nullptr; }},
                    MissingReference{"gameScene", [](RegionController& c) { c.gameScene = nullptr; }},
                    MissingReference{"uiSystem", [](RegionController& c) { c.uiSystem = nullptr; }},
                    MissingReference{"cameraMovement", [](RegionController& c) { c.cameraMovement = nullptr; }},
                    MissingReference{"dataContainer", [](RegionController& c) { c.dataContainer = nullptr; }},
                    MissingReference{"audioController", [](RegionController& c) { c.audioController = nullptr; }}),
    [](const testing::TestParamInfo<MissingReference>& info) { return std::string(info.param.name); });

TEST_F(Worlds, ABridgeGetsItsEntityWhenTheWorldIsCreated) {
    HybridEntity& bridge = MakeBridge();
    // Set before the object is activated, which is when the bridge looks for its components.
    bridge.checkChildrenForComponents = true;
    auto& wrapper = bridge.object.CreateChild("child").AddBehaviour<ViewComponentWrapper>();
    wrapper.value.view = &wrapper.object;
    bridge.object.SetActive(true);
    // This bridge was waiting for the world too. Starting the region must not touch it after its
    // destruction.
    HybridEntity& destroyed = MakeBridge();
    destroyed.object.SetActive(true);
    destroyed.object.Destroy();
    StartRegion();

    const EntityHandle entity = bridge.entity();
    // The order shows the steps: the preset's components, then the object and the event of a new
    // entity, and last the child's component with its update mark.
    EXPECT_THAT(entity.ComponentTypes(),
                ElementsAre(&componentType<ApplicationCountComponent>, &componentType<UnSavableEntityComponent>,
                            &componentType<EntityObjectComponent>, &componentType<NewHybridEntityEvent>,
                            &componentType<ViewComponent>, &componentType<Updated<ViewComponent>>));
    wrapper.SetEnabled(false);
    EXPECT_FALSE(entity.Has<ViewComponent>());
    wrapper.SetEnabled(true);
    EXPECT_EQ(entity.Get<ViewComponent>().view.Get(), &wrapper.object);

    // A wrapper finds its bridge one level up but not two. The behaviour is on the object although
    // adding it threw, and disabling it fails for the same reason.
    SceneObject& tooDeep = wrapper.object.CreateChild("grandchild");
    EXPECT_FAILS_WITH(tooDeep.AddBehaviour<ViewComponentWrapper>(), "There is no any HybridEntity!");
    EXPECT_FAILS_WITH(tooDeep.Behaviours()[0]->SetEnabled(false), "There is no any HybridEntity!");
}

TEST_F(Worlds, BridgesMayComeAndGoInTheMiddleOfALoop) {
    StartRegion();
    HybridEntity* bridges[] = {&MakeBridge(), &MakeBridge(), &MakeBridge()};
    for (HybridEntity* bridge : bridges) bridge->object.SetActive(true);
    const EntityFilter<ApplicationCountComponent> owned(*game.Region().World());
    std::vector<int> visited;
    for (auto [entity, counter] : owned) {
        visited.push_back(counter.count);
        // Turning a bridge off and on destroys its entity and makes a new one. If such new
        // entities joined the running loop, each visit would add another and the loop would not
        // end. Three entities are there at the start and two are visited, as one is lost on the
        // way.
        for (const bool active : {false, true}) bridges[1]->object.SetActive(active);
        bridges[0]->object.SetActive(false);
    }
    EXPECT_THAT(visited, ElementsAre(7, 7));
    ASSERT_EQ(owned.EntityCount(), 2);
    EXPECT_EQ(owned.Entity(1), bridges[1]->entity());
}

/// Each system is a letter with its mark: "a>b" runs after b, "a<b" before b.
std::string Sorted(const std::vector<std::string_view>& marked) {
    // A deque keeps its elements in place when it grows, and the list holds pointers to them. A
    // vector could leave those pointers dangling.
    std::deque<SystemType> types;
    SystemList systems;
    for (const std::string_view text : marked) {
        SystemType& type = types.emplace_back();
        type.name = text.substr(0, 1);
        if (text.size() > 1) (text[1] == '>' ? type.updateAfter : type.updateBefore) = text.substr(2);
        systems.push_back(&type);
    }
    EcsSystemsExtensions::SortSystems(systems);
    std::string order;
    for (const SystemType* system : systems) order += system->name;
    return order;
}

TEST(SystemOrder, RunAfterSwapsAndRunBeforeShifts) {
    // To run after c, a changes places with it, and b stays in the middle. To run before a, c is
    // moved in front of it and the others keep their order; a swap would give "cba". A mark with
    // an unknown name has no effect, and two systems that wait for each other are reported instead
    // of being sorted for ever.
    EXPECT_EQ(Sorted({"a>c", "b", "c"}), "cba");
    EXPECT_EQ(Sorted({"a", "b", "c<a"}), "cab");
    EXPECT_EQ(Sorted({"a>x", "b<x"}), "ab");
    EXPECT_FAILS_WITH(Sorted({"a>b", "b>a"}), "Detected infinity execute sorting in RUN_TIME");
}

}  // namespace

/*
 * Checks small helpers of the core: the short text for large amounts, phrase lookup, delayed
 * actions, the scene singleton and the object pool. The amount cases need no engine and compare
 * plain text. The others work on a fixture's engine: they queue actions or park objects, step the
 * frames themselves, and then compare what came out and in which frame or order.
 */
#include "core/config/localization.h"
#include "core/helpers/idle_number.h"
#include "core/helpers/object_pool.h"
#include "core/helpers/singletons.h"
#include "engine/paths/spline.h"
#include "support/test_support.h"

namespace {

TEST(IdleNumber, RoundsBelowAThousandAndCutsFromThereOn) {
    // Tenths are cut (99.99 gives 99.9), 100.5 and 999.6 are rounded to whole numbers, and a
    // negative amount gets no suffix. 4100 gives 4K although 2100 gives 2.1K: the double nearest
    // to 4.1 lies just below it, the one nearest to 2.1 just above. The letters have gaps, as ii
    // is followed by kk, and past pp the number itself grows.
    const std::pair<double, const char*> cases[] = {
        {0.05, "0"},   {0.15, "0.1"},  {99.99, "99.9"}, {100.5, "101"}, {999.6, "1000"},      {-1234.5, "-1235"},
        {1000, "1K"},  {1999, "1.9K"}, {2100, "2.1K"},  {4100, "4K"},   {999999, "999K"},     {4.56e12, "4.5T"},
        {1e15, "1aa"}, {1e39, "1ii"},  {1e42, "1kk"},   {1e51, "1oo"},  {2.5005e57, "2500pp"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(ToIdleNumber(amount), text);
}

TEST(IdleNumber, ARangeWritesASharedSuffixOnce) {
    // The last row has no digits, so nothing would be left of the low end if its suffix were
    // dropped.
    const std::array<std::array<const char*, 3>, 6> cases = {{{"339ee", "678ee", "339–678ee"},
                                                              {"14.1M", "28.2M", "14.1–28.2M"},
                                                              {"999K", "1.9M", "999K–1.9M"},
                                                              {"5", "10", "5–10"},
                                                              {"30м", "60м", "30–60м"},
                                                              {"pp", "pp", "pp–pp"}}};
    for (const auto& [low, high, text] : cases) EXPECT_EQ(AmountRangeText(low, high), text);
}

using Helpers = EngineTest;

TEST_F(Helpers, AMissingPhraseIsLoggedAndShownAsUnknown) {
    engine.phrases.Load("test.json", R"({"yes": {"en": "Yes", "ru": "Да"}})");
    engine.phrases.SetLanguage("ru");
    const CapturedLog log;
    EXPECT_EQ(LocalizeString("yes"), "Да");
    EXPECT_EQ(LocalizeString("no"), "Unknown");
    EXPECT_THAT(log.Text(), testing::HasSubstr("[LOCALIZATION] Translation \"no\" is null"));
}

TEST_F(Helpers, TheDispatcherRunsEachActionOnceInItsFrame) {
    std::string notes;
    const auto note = [&](const char* name) {
        return [&, name] { notes += fmt::format("{}@{} ", name, engine.time.frameCount); };
    };
    Dispatcher& dispatcher = Dispatcher::Instance();
    // The action queued from inside frame 1 waits for frame 2. The condition fails from frame 4
    // on, and the 0.2 s delay counts from there, which gives frame 6.
    dispatcher.Invoke(note("next"));
    dispatcher.Invoke([&] { Dispatcher::Instance().Invoke(note("nested")); });
    dispatcher.InvokeWithDelay(note("delayed"), 0.3f);
    const auto isEarly = [&] { return engine.time.frameCount < 4; };
    dispatcher.DoUntilRoutine(note("until"), isEarly, 0.2f);
    EXPECT_EQ(notes, "");
    Frames(10);
    EXPECT_EQ(notes, "next@1 nested@2 delayed@3 until@6 ");
}

namespace Effects {

class Glow final : public SceneSingleton<Glow> {
    BEHAVIOUR(Glow, SceneSingleton<Glow>);

    int inits = 0;

protected:
    void Init() override { ++inits; }
};

}  // namespace Effects

TEST_F(Helpers, ASingletonIsTheFirstAwakeOrElseOneMadeUnderItsShortName) {
    Effects::Glow& made = Effects::Glow::Instance();
    EXPECT_EQ(made.object.Name(), "Glow Singleton");
    EXPECT_EQ(made.inits, 1);
    EXPECT_EQ(&Effects::Glow::Instance(), &made);

    // With the made one gone, the next call has to look for another. The behaviour that woke first
    // wins, and its Init is not run.
    made.object.Destroy();
    SceneObject& scene = engine.scene.CreateObject("held");
    Effects::Glow& held = scene.AddBehaviour<Effects::Glow>();
    scene.AddBehaviour<Effects::Glow>();
    EXPECT_EQ(&Effects::Glow::Instance(), &held);
    EXPECT_EQ(held.inits, 0);
}

using Pool = GameTest;

TEST_F(Pool, ReusesTheMemberParkedFirstAndParksEachOnce) {
    WriteData("templates/test.json", R"({"pooled": {"Spline": {"points": [[0, 0, 0], [1, 0, 0]]}}})");
    driver.Launch();
    SceneObjectsPool<Spline> pool(GetEngine().assets.Get<SceneTemplate>("pooled"));
    Spline& first = pool.CreateInstance();
    Spline& second = pool.CreateInstance(0.1f);
    driver.Run(0.15, 0.15);
    EXPECT_FALSE(second.object.ActiveSelf());
    EXPECT_EQ(pool.RemoveInstance(first), &first);
    EXPECT_EQ(pool.RemoveInstance(first), nullptr);

    // The second member went back by its own timer before the first was removed, so it comes out
    // first. The third call finds the pool empty and makes a new member.
    EXPECT_EQ(&pool.CreateInstance(), &second);
    EXPECT_EQ(&pool.CreateInstance(), &first);
    EXPECT_NE(&pool.CreateInstance(), &first);
    EXPECT_TRUE(first.object.ActiveSelf());
}

}  // namespace

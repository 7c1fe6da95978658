#include "engine/base/files.h"
#include "engine/reflect/walker.h"
#include "support/test_support.h"

namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

TEST_F(GameTest, ComponentsKeepTheNamesThatSavesKnowThemBy) {
    const std::string printed = Script("components");
    const std::vector<std::string> names = Lines(printed);
    ASSERT_EQ(names.size(), 667u);
    EXPECT_EQ(names.front(), "Services.Ads.Components.State.RewardedVideoCompletedState");
    EXPECT_EQ(names.back(), "Components.View.SPViewComponent");
    EXPECT_EQ(HashOf(TypeOf<std::string>(), &printed), -1158284344) << "A load skips a type that has been renamed.";
}

TEST_F(GameTest, SystemsRunInTheListedOrder) {
    driver.Start();
    for (const std::string world : {"global", "region"}) {
        const auto listed = Lines(ReadFile(FindDataFolder() / "../tests/app" / (world + "_pass.txt")));
        const auto running = Lines(Script("systems " + world));
        EXPECT_FALSE(running.empty());
        auto next = listed.begin();
        for (const std::string& system : running) {
            next = std::find(next, listed.end(), system);
            ASSERT_TRUE(next++ != listed.end()) << "\"" << system << "\" is out of place in the " << world << " world";
        }
    }
}

TEST_F(GameTest, TheCalendarIsOnTheEntityThatALoadRecognises) {
    driver.Start();
    EXPECT_EQ(Find("ApplicationDayTimeComponent+ApplicationPlayingDayCountComponent"),
              Find("ApplicationSessionStartTimeComponent"));
}

TEST_F(GameTest, BrokenDataStopsTheStartWithFilePlaceAndReasonAndTouchesNoSave) {
    const std::string presets = "presets/region/zz.json";
    const std::string scene = "scene/zz.json";
    const std::string twin = R"({"autoInit": true, "components": {"GlobalComponent": {}, "IdComponent": {"id": 9}}})";
    const struct {
        std::string file, text, message;
    } cases[] = {
        {presets, "{\n\"x\": {,}}", "parse error at line 2, column 7"},
        {presets, R"({"x": {"components": {"Nonsense": {}}}})", "x/components/Nonsense: unknown component type"},
        {presets, R"({"x": {"components": {"IdComponent": {"di": 1}}}})",
         "x/components/IdComponent/di: IdComponent has no field"},
        {presets, R"({"x": {"components": {"IconComponent": {"icon": "nil"}}}})",
         "x/components/IconComponent/icon: there is no Sprite \"nil\""},
        {presets, R"({"x": {"components": {"NameComponent": {"name": "nil"}}}})",
         "x/components/NameComponent/name: unknown text key"},
        {presets, R"({"x": {"archetype": "y"}, "y": {"archetype": "x"}})", "x: the archetypes form a loop"},
        {presets,
         R"({"x": {"archetype": "y", "components": {"IdComponent": {}}}, "y": {"components": {"IdComponent": {}}}})",
         "x: the archetype \"y\" also has IdComponent"},
        {presets, R"({"x": {"autoInit": true}})", "x: an entity needs at least one component"},
        {presets, R"({"x": {"autoInit": true, "components": {"IdComponent": {}}}})", "x: each load would duplicate"},
        {presets, "{\"x\": " + twin + ", \"y\": " + twin + "}", "y: a load could not tell this entity from \"x\""},
        {scene, R"([{"name": "X", "Nonsense": {}}])", "0/Nonsense: unknown behaviour"},
        {scene, R"([{"name": "X", "ViewComponentWrapper": {"value": {"view": "Y"}}}])",
         "X/ViewComponentWrapper/value/view: there is no object \"Y\""},
        {scene, R"([{"name": "X", "Spline": {"points": [[0, 0, 0]]}}])", "X: a path needs at least two points"},
        {"templates/zz.json", R"({"x": {"children": [{"template": "x"}]}})", "x: the template contains itself"},
        {"text/zz.json", R"({"x": {"en": "{0}", "ru": "{1}"}})", "x: the translations differ"}};

    Script("store set save precious");
    const std::filesystem::path storeFile = driver.options.platform.home / "store.sqlite";
    const std::string before = ReadFile(storeFile);
    for (const auto& fault : cases) {
        WriteData(fault.file, fault.text);
        EXPECT_FAILS_WITH(driver.Start(), fault.file + ": " + fault.message);
        ASSERT_FALSE(driver.IsRunning());
        std::filesystem::remove(driver.options.data / fault.file);
    }
    EXPECT_TRUE(ReadFile(storeFile) == before);
}

TEST_F(GameTest, ANodeAddsToItsTemplate) {
    WriteData("templates/zz.json", R"({"zzHut": {"scale": 2, "children": [{"name": "Door", "position": [1, 0, 0]}]}})");
    WriteData("scene/zz.json", R"([{"template": "zzHut", "position": [0, 0, 5],
                                    "children": [{"name": "Door", "active": false}]}])");
    driver.Launch();
    const SceneObject* door = GetEngine().scene.Root().Find("zzHut/Door");
    ASSERT_TRUE(door);
    EXPECT_FALSE(door->ActiveSelf());
    EXPECT_EQ(door->Position(), Vector3(2, 0, 5));
}

}  // namespace

/*
 * Runs the game through the fixture's `driver` and checks two things: that its component types,
 * systems and marks match the text lists in tests/app, and that faulty data stops the start with
 * an exact place and reason. The lists are found relative to FindDataFolder(), while the tests
 * that alter data write to the driver's own data folder. A deliberate change to names, order or
 * marks therefore needs the matching list changed with it.
 */
#include "app/features.h"
#include "engine/base/files.h"
#include "support/test_support.h"

namespace {

// A newline at the end adds no empty line, but blank lines in between are kept and count in the
// comparisons.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

// Builds the suffix that follows a type name in the released list. An event rounded to 2 digits
// gives " rounded-2 event". The order of the array is part of that format, so reordering it breaks
// the lines of types with several marks.
std::string MarkNames(Marks marks) {
    const std::pair<Marks, const char*> names[] = {{Marks::EventComponent, " event"},
                                                   {Marks::SharedDataComponent, " shared"},
                                                   {Marks::UnSavableComponent, " unsavable"},
                                                   {Marks::RemoveInLoading, " removed-in-loading"},
                                                   {Marks::IdentifierMainComponent, " main-identifier"},
                                                   {Marks::IdentifierComponent, " identifier"},
                                                   {Marks::IdentifierStatComponent, " stat-identifier"},
                                                   {Marks::AutoInitFilter, " filter"}};
    std::string text = marks.RoundsBeforeSave() ? fmt::format(" rounded-{}", marks.Digits) : "";
    for (const auto& [mark, name] : names) text += marks.Has(mark) ? name : "";
    return text;
}

// A new type needs no line in released_components.txt until saves that hold it are out there.
TEST_F(GameTest, ComponentsKeepTheNamesMarksAndOrderThatSavesKnowThemBy) {
    std::vector<std::string> types = Lines(Script("components"));
    for (std::string& type : types) type += MarkNames(ComponentTypeRegistry::FindByFullName(type)->type->marks);
    // The released names must appear in this order, though others may stand between them. With
    // types A, B, C, a list of A, C passes, but C, A fails because the search for A starts after
    // C.
    auto next = types.begin();
    for (const std::string& released : Lines(ReadFile(FindDataFolder() / "../tests/app/released_components.txt"))) {
        next = std::find(next, types.end(), released);
        // Stepping past the match keeps one type from serving two lines. The test stops at the
        // first miss, as there is no place left from which to search on.
        ASSERT_TRUE(next++ != types.end())
            << "\"" << released << "\" is gone, moved or marked differently, and a load skips a type that it does "
            << "not know. If that is meant, change its line in tests/app/released_components.txt.";
    }
}

TEST_F(GameTest, SystemsRunInTheListedOrder) {
    driver.Start();
    for (const std::string world : {"global", "region"}) {
        const auto listed = Lines(ReadFile(FindDataFolder() / "../tests/app" / (world + "_pass.txt")));
        const auto running = Lines(Script("systems " + world));
        // Whole lists are compared, so a system that is added, removed or moved fails here. EXPECT
        // lets the second world be checked even if the first differs.
        EXPECT_EQ(running, listed) << "the " << world << " world runs its systems otherwise than tests/app/" << world
                                   << "_pass.txt lists them";
    }
}

// The marks matter beyond the order they make: the authoring tools follow them to find loops.
TEST(SystemMarks, EverySystemCarriesTheListedRunAfterAndRunBeforeMarks) {
    const Catalog catalog = MakeCatalog();
    std::vector<std::string> marks;
    // Follows the catalog's order of types, with "after" ahead of "before" for a type that has
    // both, so the list must be sorted the same way.
    for (const SystemType& type : catalog.systems.Types()) {
        if (!type.updateAfter.empty()) marks.push_back(fmt::format("{} after {}", type.ShortName(), type.updateAfter));
        if (!type.updateBefore.empty())
            marks.push_back(fmt::format("{} before {}", type.ShortName(), type.updateBefore));
    }
    EXPECT_EQ(marks, Lines(ReadFile(FindDataFolder() / "../tests/app/system_marks.txt")))
        << "the systems are marked otherwise than tests/app/system_marks.txt lists";
}

TEST_F(GameTest, TheCalendarIsOnTheEntityThatALoadRecognises) {
    driver.Start();
    EXPECT_EQ(Find("ApplicationDayTimeComponent+ApplicationPlayingDayCountComponent"),
              Find("ApplicationSessionStartTimeComponent"));
}

TEST_F(GameTest, BrokenDataStopsTheStartWithFilePlaceAndReasonAndTouchesNoSave) {
    const std::string presets = "presets/region/zz.json";
    const std::string scene = "scene/zz.json";
    // Used under two names below: both entities carry the same components and the same id, so the
    // second one is reported.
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
        {"text/zz.json", R"({"x": {"en": "{0}", "ru": "{1}"}})", "x: the translations differ"},
        {"text/zz.json", R"({"x": {"en": "Buy {0}", "ru": "Купить  {0}"}})", "x: the \"ru\" text has two blanks"},
        {"text/zz.json", R"({"x": {"en": "Buy\u00a0 {0}", "ru": "Купить {0}"}})", "x: the \"en\" text has two blanks"}};

    // Puts something into the store first, so that a failed start would have a save to damage.
    Script("store set save precious");
    const std::filesystem::path storeFile = driver.options.platform.home / "store.sqlite";
    const std::string before = ReadFile(storeFile);
    for (const auto& fault : cases) {
        WriteData(fault.file, fault.text);
        EXPECT_FAILS_WITH(driver.Start(), fault.file + ": " + fault.message);
        // Stops the test here, since a game that did start would spoil the cases after it.
        ASSERT_FALSE(driver.IsRunning());
        // Without this the next case would still meet the previous fault.
        std::filesystem::remove(driver.options.data / fault.file);
    }
    // Compares every byte, and as a plain truth value, so that a failure does not print the
    // database.
    EXPECT_TRUE(ReadFile(storeFile) == before);
}

TEST_F(GameTest, AWorldControllerWithoutOneOfItsReferencesIsRefusedAtLoad) {
    const std::string file = "scene/00-worlds.json";
    const std::string worlds = ReadFile(driver.options.data / file);
    for (const auto& [controller, other] :
         {std::pair("RegionController", "globalController"), {"GlobalController", "regionController"}}) {
        // Each controller must name the other one and these six shared references.
        for (const std::string field : {other, "presetsContainer", "gameScene", "uiSystem", "cameraMovement",
                                        "dataContainer", "audioController"}) {
            // That field of the controller's own block, emptied.
            const std::size_t block = worlds.find(fmt::format("\"{}\": {{", controller));
            // Skips the colon and one blank to land on the opening quote, so `"uiSystem": "X"`
            // becomes `"uiSystem": null`. This depends on the file having exactly one blank there
            // and a quoted value.
            const std::size_t value = worlds.find(':', worlds.find("\"" + field + "\"", block)) + 2;
            // Starts from the intact text each time, so only one field is empty per start.
            WriteData(file, worlds.substr(0, value) + "null" + worlds.substr(worlds.find('"', value + 1) + 1));
            EXPECT_FAILS_WITH(driver.Start(), fmt::format("{}: {}: {} is not set", file, controller, field));
        }
    }
}

TEST_F(GameTest, ANodeAddsToItsTemplate) {
    WriteData("templates/zz.json", R"({"zzHut": {"scale": 2, "children": [{"name": "Door", "position": [1, 0, 0]}]}})");
    // A child with the name of one in the template changes that child and keeps what it does not
    // mention, here the position.
    WriteData("scene/zz.json", R"([{"template": "zzHut", "position": [0, 0, 5],
                                    "children": [{"name": "Door", "active": false}]}])");
    driver.Launch();
    const SceneObject* door = GetEngine().scene.Root().Find("zzHut/Door");
    ASSERT_TRUE(door);
    EXPECT_FALSE(door->ActiveSelf());
    // The hut's scale of 2 turns the door's offset of 1 into 2, and the hut's own position adds
    // the 5.
    EXPECT_EQ(door->Position(), Vector3(2, 0, 5));
}

}  // namespace

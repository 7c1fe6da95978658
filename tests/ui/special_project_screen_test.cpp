#include "engine/base/files.h"
#include "support/test_support.h"

namespace {

// The scene has a row for each kind of buff, and the data may give fewer buffs than that: the row of a missing buff
// is neither seen nor tapped, and the others buy and raise the project as ever.
TEST_F(GameTest, ARowWhoseBuffTheDataLacksIsHiddenAndCannotBeTapped) {
    const std::string file = "presets/region/32-quests.json";
    std::string presets = ReadFile(driver.options.data / file);
    const std::string made = R"("project.buildings": { "archetype": "project.buff", "autoInit": true,)";
    ASSERT_NE(presets.find(made), std::string::npos);
    presets.replace(presets.find(made), made.size(), R"("project.buildings": { "archetype": "project.buff",)");
    WriteData(file, presets);
    driver.Start();
    ASSERT_EQ(Script("count SPBuffComponent"), "2");
    Script(R"(
        set GlobalComponent SPCurrencyComponent {"amount":100}
        set GlobalComponent SPCurrencyChangedEvent {}
        run 0.1
        tap MainMenuScreen/bottomButtons/specialProjectButton)");

    EXPECT_EQ(Script("state SpecialProjectScreen/buffs/buildings"), "hidden");
    EXPECT_FAILS_WITH(Script("tap SpecialProjectScreen/buffs/buildings/upgrade/upgradeButton"), "hidden");
    Script(R"(
        tap SpecialProjectScreen/buffs/income/upgrade/upgradeButton
        tap SpecialProjectScreen/buffs/upgrades/upgrade/upgradeButton)");
    EXPECT_EQ(Script("count SPComponent+SPReadyToUpgradeState"), "1");
    EXPECT_EQ(Script("state SpecialProjectScreen/buffs/income"), "shown");
}

}  // namespace

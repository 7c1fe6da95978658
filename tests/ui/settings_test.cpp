/*
 * Plays whole runs of the game through the fixture's driver and checks the settings screen and the
 * developer overlay. Script commands tap and read the interface by path, while events and
 * components are put in directly where a tap is not the point. The settings tests quit and start
 * again to see what a save carries over. The overlay tests choose developer mode in the driver's
 * options, and this comes before Start.
 */
#include "drive/hands.h"
#include "persistence/audio/components.h"
#include "support/test_support.h"
#include "ui/framework/widgets.h"

namespace {

class Settings : public GameTest {
protected:
    // Looks the switch up afresh on each call, so no reference is held across a restart. The
    // result is dereferenced unchecked, so the name must belong to an object that has a
    // ToggleButton.
    ToggleButton& Toggle(std::string_view name) {
        return *Hands(driver)
                    .Find(fmt::format("SettingsScreen/audioSettingsView/{}", name))
                    .GetBehaviour<ToggleButton>();
    }
};

TEST_F(Settings, AMutedSettingLeavesItsSwitchOffUntilItIsUnmuted) {
    driver.Start();
    // Writes the component without sending the event, so the switches are read only after the
    // restart.
    Script(R"(set AudioManagerComponent AudioManagerComponent {"isMusicMute":true})");
    driver.Quit();
    driver.Start();
    // The music's switch is the one called "sound".
    EXPECT_FALSE(Toggle("soundToggleButton").IsOn);
    EXPECT_TRUE(Toggle("audioToggleButton").IsOn);
    // The event carries no value and flips the mute: the music was muted, so one event turns its
    // switch on.
    Spawn(MusicChangeMuteEvent{});
    driver.Frame();
    EXPECT_TRUE(Toggle("soundToggleButton").IsOn);
}

TEST_F(Settings, TheSupportIdIsShownShortAndCopiedWhole) {
    driver.Start();
    const std::string& id = driver.Platform().device.uniqueIdentifier;
    // The next check cuts the id at 15, which would throw on one shorter than that. With 32
    // characters, 17 remain after the prefix.
    ASSERT_EQ(id.size(), 32);
    Script("tap MainMenuScreen/topButtons/settingsButton");
    EXPECT_EQ(Script("text SettingsScreen/deviceIdText"), "BRQ" + id.substr(15));
    Script("tap SettingsScreen/copyButton");
    EXPECT_EQ(driver.Platform().clipboard.Text(), id);
}

TEST_F(Settings, TheirEntitiesStandOnceHoweverOftenTheGameLoads) {
    driver.options.platform.developerMode = true;
    driver.Start();
    // With the first start this makes three loads. An entity both restored from the save and
    // created anew would be counted more than once.
    for (int restart = 0; restart < 2; ++restart) {
        driver.Quit();
        driver.Start();
    }
    const std::pair<const char*, const char*> counts[] = {
        {"AudioManagerComponent", "1"}, {"AudioSourceEntityRefComponent", "4"}, {"SettingsComponent", "1"},
        {"ReviewAppComponent", "1"},    {"CommunityChannelsComponent", "1"},    {"CrossPromoComponent", "1"}};
    for (const auto& [query, count] : counts) EXPECT_EQ(Script(fmt::format("count {}", query)), count) << query;
}

class Overlay : public GameTest {
protected:
    void StartAsDeveloper(bool developer) {
        driver.options.platform.developerMode = developer;
        driver.Start();
    }
};

TEST_F(Overlay, ExistsOnlyUnderDevWithItsSystems) {
    for (const bool developer : {false, true}) {
        StartAsDeveloper(developer);
        const std::string systems = Script("systems region");
        EXPECT_EQ(systems.find("init TechScreenInitSystem") != std::string::npos, developer);
        EXPECT_EQ(systems.find("run TechScreenSystem") != std::string::npos, developer);
        EXPECT_EQ(Script("state TechScreen"), developer ? "shown" : "hidden");
        driver.Kill();
    }
}

TEST_F(Overlay, TheOfflineButtonIsAnHourAway) {
    StartAsDeveloper(true);
    Script("run 60\ntap TechScreen/panelButton\ntap TechScreen/panel/offlineButton");
    EXPECT_THAT(Script("get ApplicationOfflineTimeComponent ApplicationOfflineTimeComponent"),
                testing::HasSubstr(R"("timeSpan":"01:00:00")"));
}

// A reset that let a save through, or that paused or quit afterwards, would bring the old game back.
TEST_F(Overlay, TheResetEmptiesTheStoreAndTheCloudAndSavesNothingAfter) {
    StartAsDeveloper(true);
    Script("run 30\naway 10");
    const std::filesystem::path cloud = driver.Platform().home.Folder() / "cloud";
    // Both places must hold something now, or finding them empty at the end would prove nothing.
    ASSERT_TRUE(driver.Platform().store.HasKey("save"));
    ASSERT_FALSE(std::filesystem::is_empty(cloud));
    Hands hands(driver);
    // Pressed through Hands, so that the restart request can be checked before another frame runs.
    hands.Press(hands.Find("TechScreen/panelButton"));
    driver.Frame();
    hands.Press(hands.Find("TechScreen/panel/resetButton"));
    Engine& engine = GetEngine();
    EXPECT_TRUE(engine.RestartRequested());
    driver.Run(20);
    engine.Pause(true);
    engine.Pause(false);
    engine.Quit();
    EXPECT_FALSE(driver.Platform().store.HasKey("save"));
    EXPECT_TRUE(std::filesystem::is_empty(cloud));
}

}  // namespace

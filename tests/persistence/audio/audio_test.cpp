/*
 * Checks the game's sound through the mixer of the local platform: which voices play, how often,
 * and how loud. Tests spawn the event entities that the game itself would raise, let a frame pass,
 * and compare the play counters, gains and bus volumes. The first tests follow the music through
 * loading, fading in, muting and a restart. The others cover single sounds, among them the chime
 * of a quality step, and starts that must fail because of faulty sound or preset data, which are
 * written before the launch that reads them.
 */
#include "core/lifecycle/components.h"
#include "economy/trading/components.h"
#include "engine/base/files.h"
#include "persistence/audio/components.h"
#include "progression/rewards/components.h"
#include "support/test_support.h"

namespace {

class Audio : public GameTest {
protected:
    AudioMixer& Mixer() { return driver.Platform().audio; }

    /// The voice of the bank's sound in that file.
    const AudioMixer::Voice& Voice(std::string_view file) {
        for (const AudioMixer::Voice* voice : Mixer().Voices()) {
            if (voice->Clip().file.filename() == file) return *voice;
        }
        throw std::runtime_error(fmt::format("no voice plays {}", file));
    }

    const AudioMixer::Voice& Music() { return Voice("music-coast.wav"); }
    const AudioMixer::Voice& Click() { return Voice("click.wav"); }

    AudioManagerComponent& Settings() { return Find("AudioManagerComponent").Get<AudioManagerComponent>(); }

    // Makes one entity for each event and then runs a single frame, so all of them are handled
    // together. PlaysOf below instead puts its components on one entity.
    template <class... Events>
    void Raise(Events... events) {
        (Spawn(events), ...);
        driver.Frame();
    }

    // The counter is compared before and after the frame, so plays from earlier steps of the test
    // do not matter.
    int PlaysOf(std::string_view file, auto... components) {
        const int before = Voice(file).Plays();
        Spawn(components...);
        driver.Frame();
        return Voice(file).Plays() - before;
    }
};

TEST_F(Audio, TheMasterBusIsSilentUntilTheGameHasLoadedAndThenTheMusicStarts) {
    driver.Launch();
    int silentFrames = 0;
    // The limit of 600 frames turns a load that never ends into a failure of the check below, not
    // a hang.
    for (int frame = 0; frame < 600 && driver.GetGame().IsLoading(); ++frame) {
        driver.Frame();
        // Loading can go on for some frames after the systems have begun to run, and the music may
        // start then, so these frames are left out.
        if (driver.GetGame().Region().SystemsAreRunning()) continue;
        EXPECT_FALSE(Music().IsPlaying());
        silentFrames += Mixer().BusVolume(AudioMixer::masterBus) == 0 ? 1 : 0;
    }
    // Without this the test would pass even if no frame had been seen with the master bus silent.
    EXPECT_GT(silentFrames, 0);
    ASSERT_FALSE(driver.GetGame().IsLoading());
    EXPECT_EQ(Mixer().BusVolume(AudioMixer::masterBus), 1);
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_GT(Music().Gain(), 0);
    EXPECT_GT(Click().Gain(), 0);
}

TEST_F(Audio, TheMusicSwellsInOverItsFirstSeconds) {
    driver.Launch();
    for (int frame = 0; frame < 600 && !Music().IsPlaying(); ++frame) driver.Frame();
    const float full = Music().Clip().volume;
    // The fade is pinned at three points: below a tenth of the clip's volume when playing begins,
    // between a quarter and the whole after 1.5 seconds, and exactly the whole after 3.5.
    EXPECT_LT(Music().Gain(), full / 10);
    driver.Run(1.5);
    EXPECT_GT(Music().Gain(), full / 4);
    EXPECT_LT(Music().Gain(), full);
    driver.Run(2);
    EXPECT_FLOAT_EQ(Music().Gain(), full);
}

TEST_F(Audio, MutingSilencesTheBusesWithoutStoppingTheMusicAndSurvivesARestart) {
    driver.Start();
    Raise(MusicChangeMuteEvent{});
    EXPECT_TRUE(Settings().isMusicMute);
    EXPECT_EQ(Music().Gain(), 0);
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_GT(Click().Gain(), 0);
    Raise(SoundChangeMuteEvent{});
    EXPECT_EQ(Click().Gain(), 0);

    driver.Quit();
    driver.Start();
    EXPECT_TRUE(Settings().isMusicMute);
    EXPECT_TRUE(Settings().isSoundMute);
    // A muted music plays on its muted bus, so that unmuting it needs no restart.
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_EQ(Music().Gain(), 0);
    Raise(MusicChangeMuteEvent{});
    EXPECT_GT(Music().Gain(), 0);
    // The count is still 1, so unmuting raised the bus and did not start the track again.
    EXPECT_EQ(Music().Plays(), 1);
    // The number of sources must not grow with the restart, as it would if the save had kept their
    // entities.
    EXPECT_EQ(Script("count AudioSourceEntityRefComponent"), "4");
}

TEST_F(Audio, EachMuteEventFlipsItsSettingOnce) {
    driver.Start();
    const struct {
        int events;
        // The setting carries over from row to row. One event turns it on; two turn it off and on
        // again; three end with it off. Handling several events of a frame as one would fail the
        // second row.
        bool muted;
    } cases[] = {{1, true}, {2, true}, {3, false}};
    for (const auto& [events, muted] : cases) {
        for (int event = 0; event < events; ++event) Spawn(SoundChangeMuteEvent{});
        driver.Frame();
        EXPECT_EQ(Settings().isSoundMute, muted) << events << " events";
        EXPECT_EQ(Click().Gain() == 0, muted) << events << " events";
    }
}

TEST_F(Audio, APlayEventSoundsEverySourceOfItsPathAndNoOther) {
    driver.Start();
    // The sound needs both the matching path and the play event; the next two lines take away one
    // of them each.
    EXPECT_EQ(PlaysOf("click.wav", AudioEventComponent{"event:/ui/click"}, PlaySoundEvent{}), 1);
    EXPECT_EQ(PlaysOf("click.wav", AudioEventComponent{"event:/ui/nothing"}, PlaySoundEvent{}), 0);
    EXPECT_EQ(PlaysOf("click.wav", AudioEventComponent{"event:/ui/click"}), 0);
}

TEST_F(Audio, OnlyTheFlyingVisitorAndTheCollectorsChimeForTheirRewards) {
    driver.Start();
    const struct {
        RewardsSourceType source;
        int plays;
    } cases[] = {{RewardsSourceType::Gyro, 1}, {RewardsSourceType::Collector, 1}, {RewardsSourceType::Barga, 0}};
    for (const auto& [source, plays] : cases) {
        EXPECT_EQ(PlaysOf("reward.wav", RewardComponent{}, RewardsSourceTypeComponent{source},
                          AudioEventComponent{"event:/rewards/collect"}, RewardReceiveEvent{}),
                  plays)
            << static_cast<int>(source);
    }
}

TEST_F(Audio, APartSoundsAtEachQualityStepButNotWhileTheGameLoads) {
    driver.Start();
    const auto& steps = Find("TradingCityComponent+TradingCityTypeIdentifierComponent{\"type\":1}")
                            .Get<TradingCityComponent>()
                            .qualityLevelFrequencies;
    ASSERT_FALSE(steps.empty());
    const int step = steps[0];
    // Packs the components in a tuple so that playsAt can unpack them and add further ones to the
    // same entity.
    const auto part = [](int levelIndex) {
        return std::tuple(LevelComponent{.levelIndex = levelIndex, .maxLevel = 1000},
                          TradingCityTypeIdentifierComponent{TradingCityType::City1},
                          AudioEventComponent{"event:/trading/gradeUp"}, LevelUpEvent{});
    };
    const auto playsAt = [&](int levelIndex, auto... more) {
        return std::apply([&](auto... components) { return PlaysOf("grade-up.wav", components..., more...); },
                          part(levelIndex));
    };
    // Level indices count from zero, so a first step of 10 levels is complete at index 9 and index
    // 10 is already past it. The session start event on the same entity keeps the chime silent.
    EXPECT_EQ(playsAt(step - 1), 1);
    EXPECT_EQ(playsAt(step), 0);
    EXPECT_EQ(playsAt(step - 1, ApplicationSessionStartEvent{}), 0);
}

// In the shipped tables the lengths and their running sums happen to name the same levels; in these they do not.
TEST_F(Audio, APartChimesAtTheLevelsWhereItsQualityStepChanges) {
    const std::string file = "presets/region/20-cities/01-millbrook.json";
    std::string presets = ReadFile(driver.options.data / file);
    const std::string shipped = R"("qualityLevelFrequencies": [10, 10, 20, 40, 80, 160])";
    // The replacement works on exact text, so a changed preset stops the test here and does not
    // leave it running on the shipped numbers.
    ASSERT_NE(presets.find(shipped), std::string::npos);
    // The steps end after 6, 6 + 9 = 15 and 15 + 12 = 27 levels, which are the indices 5, 14 and
    // 26. Taking the lengths themselves for levels would give 5, 8 and 11. The 300 puts the next
    // change far beyond the loop's end.
    presets.replace(presets.find(shipped), shipped.size(), R"("qualityLevelFrequencies": [6, 9, 12, 300])");
    WriteData(file, presets);
    driver.Start();
    const std::string city = R"(+TradingCityTypeIdentifierComponent{"type":"City1"})";
    // The loop below ends when the level index reaches 30, so the money has to cover each upgrade
    // on the way.
    Find("GlobalComponent").Get<MoneyComponent>().money = 1e50;
    Find("TradingCityComponent" + city).Set<BuyFactoryEvent>();
    driver.Frame();

    const EntityHandle factory = Find("FactoryComponent" + city);
    std::vector<int> stepChanges, chimes;
    while (factory.Get<LevelComponent>().levelIndex < 30) {
        // Both values are read before the upgrade, so that a change of step and a chime are put
        // down to the level reached in this frame.
        const int step = factory.Get<QualityLevelComponent>().qualityLevelIndex;
        const int plays = Voice("grade-up.wav").Plays();
        factory.Set<UpgradeEvent>();
        driver.Frame();
        const int levelIndex = factory.Get<LevelComponent>().levelIndex;
        if (factory.Get<QualityLevelComponent>().qualityLevelIndex != step) stepChanges.push_back(levelIndex);
        if (Voice("grade-up.wav").Plays() != plays) chimes.push_back(levelIndex);
    }
    EXPECT_THAT(stepChanges, testing::ElementsAre(5, 14, 26));
    EXPECT_EQ(chimes, stepChanges);
}

TEST_F(Audio, ABankEntryWithoutA16BitWaveStopsTheStart) {
    // This file exists but holds plain text, which sets it apart from the missing file in the
    // first case. The third case names a good file, so the unknown field is its one fault.
    WriteData("sounds/not-a-sound.txt", "hello");
    const struct {
        std::string entry, message;
    } cases[] = {
        {R"("file": "gone.wav")", "there is no sound file \"gone.wav\""},
        {R"("file": "not-a-sound.txt")", "not-a-sound.txt is not a WAV file"},
        {R"("file": "click.wav", "loud": 1)", "has no field \"loud\""},
    };
    for (const auto& [entry, message] : cases) {
        // Each round overwrites the same extra bank file, so one faulty entry is present at a
        // time.
        WriteData("sounds/zz.json", R"({"event:/test": {)" + entry + "}}");
        EXPECT_FAILS_WITH(driver.Launch(), message);
    }
}

// Each start makes the sources' entities before the load; one that a save kept would stand twice after it.
TEST_F(Audio, ASourceWhoseEntityWouldBeSavedStopsTheStart) {
    const std::string file = "presets/region/50-services.json";
    const std::string presets = ReadFile(driver.options.data / file);
    const std::string unsaved = R"("AudioBusComponent": { "busPath": "bus:/Music" }, "UnSavableEntityComponent": {})";
    ASSERT_NE(presets.find(unsaved), std::string::npos);
    std::string saved = presets;
    // Takes the marker off the source on the music bus and leaves the rest of the preset as it is,
    // so the failure can come from nothing else.
    saved.replace(saved.find(unsaved), unsaved.size(), R"("AudioBusComponent": { "busPath": "bus:/Music" })");
    WriteData(file, saved);
    EXPECT_FAILS_WITH(driver.Launch(), "give it UnSavableEntityComponent");
}

}  // namespace

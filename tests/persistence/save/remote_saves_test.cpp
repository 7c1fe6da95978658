#include <nlohmann/json.hpp>

#include "core/handover/local_save.h"
#include "economy/trading/components.h"
#include "engine/base/files.h"
#include "engine/services/saved_game.h"
#include "persistence/save/binary_form.h"
#include "persistence/save/faulty_services.h"
#include "persistence/save/save_fixture.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class RemoteSaves : public SaveTest {
protected:
    /// The days that mark the saves.
    static constexpr int fresh = 1, local = 11, cloud = 22, backend = 33;

    /// Plays a new game up to that day and playing time, and leaves no trace of it but the text.
    std::string MakeSave(int day, double hours) {
        driver.Start();
        Day() = day;
        Find("GlobalComponent").Get<TimeComponent>().gameTime = TimeSpan::FromHours(hours);
        driver.Quit();
        std::string text = Store().GetString("save");
        PlantSave("");
        return text;
    }

    fs::path Home() const { return driver.options.platform.home; }
    fs::path CloudFile() const { return Home() / "cloud/ten-cities.saved"; }
    fs::path BackendFile() { return Home() / "backend" / (driver.Platform().device.uniqueIdentifier + ".json"); }

    void PutInCloud(const std::string& text) {
        ReplaceFile(CloudFile(), VelmoraExtensions::Serialize(FromSaveText(text)));
    }
    void PutInBackend(const Json& data) { ReplaceFile(BackendFile(), data.dump()); }
    std::string InBackend(const char* key) { return ParseJson(ReadFile(BackendFile())).value(key, "(none)"); }

    void StartWith(Call call, Fault fault, const std::function<void(FaultyServices&)>& adjust = {}) {
        driver.onLaunch = [&](LocalPlatform& platform) {
            faulty.emplace(platform, call, fault);
            if (adjust) adjust(*faulty);
        };
        driver.Start();
        driver.onLaunch = {};
    }

    std::optional<FaultyServices> faulty;
};

TEST_F(RemoteSaves, AGameContinuesOnASecondHomeThatSharesTheCloudFolder) {
    Script("start\nplay 300 0.25");
    Day() = 5;
    const std::string levels = Script("get FactoryComponent LevelComponent");
    driver.Quit();

    const TemporaryFolder secondHome;
    fs::create_directory_symlink(Home() / "cloud", secondHome.Path() / "cloud");
    const fs::path firstHome = std::exchange(driver.options.platform.home, secondHome.Path());
    driver.Start();
    EXPECT_EQ(Day(), 5);
    EXPECT_EQ(Script("get FactoryComponent LevelComponent"), levels);

    // Each write closes the saved game, so the second shows that it was opened again.
    Script("run 1\naway 1\nrun 1");
    Day() = 6;
    driver.Quit();
    driver.options.platform.home = firstHome;
    driver.Start();
    EXPECT_EQ(Day(), 6);
}

TEST_F(RemoteSaves, WhatAnotherHomeWroteMeanwhileIsNotOverwritten) {
    const std::string longer = MakeSave(cloud, 9);
    driver.Start();
    PutInCloud(longer);
    Script("quit\nstart");
    EXPECT_EQ(Day(), cloud);
}

TEST_F(RemoteSaves, TheCloudDoesNotUndoWhatWasSavedWhileTheGameClockStoodStill) {
    driver.Start();
    GetEngine().time.timeScale = 0;
    Script("away 1\nrun 1");
    Day() = local;
    Spawn(ForceSnapshotEvent{}, ForceSaveEvent{});
    driver.Frame();
    EXPECT_EQ(DayAfterKill(), local);
}

// A backend source without both keys was left out of the download, and the loading screen waited for it for ever.
TEST_F(RemoteSaves, ABackendSourceWithoutBothKeysStopsTheStartWithAMessage) {
    for (const char* keys :
         {R"("SaveKeyComponent": { "key": "save" })", R"("BackendMainKeyComponent": { "key": "isMainSave" })"}) {
        WriteData("presets/global/save-remote.json",
                  fmt::format(R"({{ "backendSaveSource": {{ "autoInit": true, "components": {{
                      "BackendSaveComponent": {{}}, {}, "SaveLoadingState": {{}} }} }} }})",
                              keys));
        EXPECT_FAILS_WITH(driver.Start(),
                          "a BackendSaveComponent needs a SaveKeyComponent and a BackendMainKeyComponent");
    }
}

TEST_F(RemoteSaves, AFlaggedBackendSaveWinsExactlyOnce) {
    const std::string flagged = MakeSave(backend, 1), longer = MakeSave(local, 9);
    EXPECT_EQ(InBackend("save"), "empty save");
    // The second round shows that support can send the very same save again.
    for (int round = 0; round < 2; ++round) {
        PlantSave(longer);
        PutInBackend({{"save", flagged}, {"isMainSave", " True"}, {"note", "kept"}});
        driver.Start();
        EXPECT_EQ(Day(), backend);
        EXPECT_EQ(InBackend("isMainSave"), "false");
        EXPECT_EQ(InBackend("save"), flagged);
        EXPECT_EQ(InBackend("note"), "kept");
        Day() = backend + 1;
        driver.Quit();
        EXPECT_EQ(InBackend("save"), flagged) << "the upload is at the start only";
    }
    driver.Start();
    EXPECT_EQ(Day(), backend + 1);
    PutInBackend({{"save", flagged}, {"isMainSave", "true"}});
    EXPECT_EQ(DayAfterKill(), backend);
}

// The flagged save is written over the local one, and the next pause writes the world to the cloud: what the restore
// keeps is what every copy gets.
TEST_F(RemoteSaves, MoneyThatIsNoNumberInAFlaggedBackendSaveReachesNoOtherCopy) {
    const std::string money = R"({\"money\":100.0})";
    std::string flagged = MakeSave(backend, 1);
    ASSERT_THAT(flagged, HasSubstr(money));
    flagged.replace(flagged.find(money), money.size(), R"({\"money\":\"NaN\"})");
    PlantSave(MakeSave(local, 9));
    PutInBackend({{"save", flagged}, {"isMainSave", "true"}});
    driver.Start();
    EXPECT_EQ(Day(), backend);
    EXPECT_EQ(Find("GlobalComponent").Get<MoneyComponent>().money, 0);
    EXPECT_EQ(Store().GetString("save.damaged-1"), flagged);
    driver.Quit();
    const std::string inCloud = ToSaveText(VelmoraExtensions::Deserialize<SaveSnapshot>(ReadFile(CloudFile())), {});
    for (const std::string& copy : {Store().GetString("save"), inCloud}) {
        EXPECT_THAT(copy, HasSubstr(R"({\"money\":0.0})"));
        EXPECT_THAT(copy, testing::Not(HasSubstr("NaN")));
    }
}

// A flagged save is played whatever it claims, but a claim of more play than anyone could have had reaches no other
// copy: the local one would otherwise win every later start, and go to the backend and the cloud with it.
TEST_F(RemoteSaves, APlayingTimeThatCouldNotHaveBeenPlayedInAFlaggedBackendSaveReachesNoOtherCopy) {
    SaveSnapshot claim = FromSaveText(MakeSave(backend, 1));
    claim.playingTime = 922337203685;
    PlantSave(MakeSave(local, 9));
    PutInBackend({{"save", ToSaveText(claim, {})}, {"isMainSave", "true"}});
    const CapturedLog log;
    driver.Start();
    EXPECT_EQ(Day(), backend);
    EXPECT_THAT(log.Text(), HasSubstr("The save to play is damaged"));
    driver.Quit();
    const double inCloud = VelmoraExtensions::Deserialize<SaveSnapshot>(ReadFile(CloudFile())).playingTime;
    for (const double playingTime :
         {FromSaveText(Store().GetString("save")).playingTime, FromSaveText(InBackend("save")).playingTime, inCloud}) {
        EXPECT_LT(playingTime, 1e6) << "an hour was played";
    }
}

// Whichever copy the start goes on with, the game of this device is not lost with it: its text is kept aside first,
// once, and the log says which copy won and why. Going on with the device's own save keeps nothing.
TEST_F(RemoteSaves, TheDevicesSaveIsKeptAsideWhenAnotherCopyWins) {
    const std::string own = MakeSave(local, 1), longer = MakeSave(cloud, 9), flagged = MakeSave(backend, 0.5),
                      shorter = MakeSave(cloud, 0.5);
    const struct {
        const char* what;
        std::string inCloud;
        Json inBackend;
        int day;
        const char* logged;
    } cases[] = {
        {"the cloud's longer game",
         longer,
         {{"save", "empty save"}, {"isMainSave", "false"}},
         cloud,
         "The game goes on with the cloud's copy: it has been played longest, 32400 s"},
        {"the backend's flagged game",
         shorter,
         {{"save", flagged}, {"isMainSave", "true"}},
         backend,
         "The game goes on with the game backend's copy: the game backend marks it as the one to play"},
        {"the device's own longer game",
         shorter,
         {{"save", "empty save"}, {"isMainSave", "false"}},
         local,
         "The game goes on with the save of this device: it has been played longest, 3600 s"},
    };
    for (const auto& [what, inCloud, inBackend, day, logged] : cases) {
        SCOPED_TRACE(what);
        PlantSave(own);
        PutInCloud(inCloud);
        PutInBackend(inBackend);
        const CapturedLog log;
        driver.Start();
        EXPECT_EQ(Day(), day);
        EXPECT_THAT(log.Text(), HasSubstr(logged));
        if (day == local) {
            EXPECT_FALSE(Store().HasKey("save.replaced-1"));
        } else {
            EXPECT_EQ(Store().GetString("save.replaced-1"), own);
        }
        Script("quit\nstart\nquit\nstart");
        EXPECT_FALSE(Store().HasKey("save.replaced-2")) << "a sound game that goes on keeps no copy";
        EXPECT_FALSE(Store().HasKey("save.damaged-1"));
        driver.Kill();
    }
}

// A longer game in the cloud from a later release, whose buildings this version does not know: they are left out, and
// the cloud is written again at the quit, but the text that holds them stays on the device.
TEST_F(RemoteSaves, BuildingsOfALaterReleaseInTheCloudAreKeptBeforeTheCloudIsWrittenAgain) {
    const std::string own = MakeSave(local, 1);
    driver.Start();
    Script("late\nset BuildedState BuildingTagComponent {\"value\":\"skyscraper\"}");
    const std::string built = Script("count BuildedState");
    Find("GlobalComponent").Get<TimeComponent>().gameTime = TimeSpan::FromHours(9);
    driver.Quit();
    const std::string later = Store().GetString("save");
    PlantSave(own);
    PutInCloud(later);
    driver.Start();
    EXPECT_EQ(Script("count BuildedState"), "0");
    driver.Quit();
    EXPECT_EQ(Store().GetString("save.replaced-1"), own);
    const std::string kept = Store().GetString("save.damaged-1");
    EXPECT_EQ(FromSaveText(kept).playingTime, FromSaveText(later).playingTime);
    std::size_t tags = 0;
    for (std::size_t at = kept.find("skyscraper"); at != std::string::npos; at = kept.find("skyscraper", at + 1))
        ++tags;
    EXPECT_EQ(std::to_string(tags), built);
}

// A copy longer than its reader takes would be refused by the next start. The game writes none anywhere: each copy
// keeps the last save that fits, and the game goes on.
TEST_F(RemoteSaves, NoCopyIsWrittenThatTheNextStartWouldRefuse) {
    driver.Start();
    Day() = local;
    driver.Quit();
    const std::string fits = Store().GetString("save");
    const std::string inCloud = ReadFile(CloudFile());
    driver.Start();
    for (int count = 0; count < 20000; ++count) driver.Region().CreateEntity().Set(DiamondsComponent{5});
    Day() = local + 1;
    Spawn(ForceSnapshotEvent{}, ForceSaveEvent{});
    Script("run 1");
    LocalSave::Of(GetEngine()).Flush();
    EXPECT_EQ(Script("count SaveStoreFailedState"), "1")
        << "the player is told, and a flush of something else does not undo it";
    const CapturedLog log;
    driver.Quit();
    EXPECT_THAT(log.Text(), HasSubstr("The save is not stored: the save would take"));
    EXPECT_THAT(log.Text(), HasSubstr("The saved game is not written"));
    EXPECT_EQ(Store().GetString("save"), fits);
    EXPECT_EQ(ReadFile(CloudFile()), inCloud);

    // A save that another version wrote too long is not sent on either.
    std::string tooLong = fits;
    tooLong.insert(tooLong.rfind('}'), fmt::format(R"(,"note":"{}")", std::string(largestSave, 'x')));
    PlantSave(tooLong);
    driver.Start();
    EXPECT_EQ(Day(), local);
    EXPECT_LE(InBackend("save").size(), largestSave);
    driver.Quit();
    driver.Start();
    EXPECT_EQ(Day(), local);
}

TEST_F(RemoteSaves, TheBackendOffersNothingWithoutATrueFlagOverARealSave) {
    const std::string longer = MakeSave(backend, 9), own = MakeSave(local, 1);
    const struct {
        Json data;
        bool replaced;
    } cases[] = {{{{"save", longer}, {"isMainSave", "false"}}, true},
                 {{{"save", longer}}, true},
                 {{{"isMainSave", "true"}}, true},
                 {{{"save", longer}, {"isMainSave", "ture"}}, false},
                 {{{"save", "empty save"}, {"isMainSave", "true"}}, false},
                 {{{"save", "{}"}, {"isMainSave", "true"}}, false}};
    for (const auto& [data, replaced] : cases) {
        SCOPED_TRACE(data.value("isMainSave", "no flag"));
        PlantSave(own);
        PutInBackend(data);
        driver.Start();
        EXPECT_EQ(Day(), local);
        EXPECT_TRUE(InBackend("save") == (replaced ? own : data.value("save", "")));
        driver.Kill();
    }
}

// The damaged text is kept aside on the device, and the backend may hold the last good copy of the game.
TEST_F(RemoteSaves, ADamagedLocalSaveIsNotUploadedOverTheBackup) {
    const std::string backup = MakeSave(backend, 9);
    PlantSave(R"({"snapshot":)");
    PutInBackend({{"save", backup}, {"isMainSave", "false"}});
    driver.Start();
    EXPECT_EQ(Day(), fresh);
    EXPECT_TRUE(InBackend("save") == backup);
}

TEST_F(RemoteSaves, AFlaggedSaveThatTheDeviceCannotStoreStaysInTheBackend) {
    const std::string flagged = MakeSave(backend, 1);
    failing.durable = failing.visible = {{"save", MakeSave(local, 9)}};
    failing.diskIsFull = true;
    PutInBackend({{"save", flagged}, {"isMainSave", "true"}});
    UseFailingStore();
    driver.Start();
    EXPECT_EQ(Day(), backend);
    EXPECT_EQ(InBackend("isMainSave"), "true");
    EXPECT_TRUE(InBackend("save") == flagged);
}

// The device has a short game, and the service under test a better one. A run with the fault plays on, pauses and
// quits; the sound run after it must find the better game, with what was played on it.
class FaultyRemoteSaves : public RemoteSaves {
protected:
    void Expect(Call call, Fault fault, int startsWith) {
        SCOPED_TRACE(fmt::format("call {}, fault {}", static_cast<int>(call), static_cast<int>(fault)));
        const int better = call < Call::LogIn ? cloud : backend;
        PlantSave(own);
        if (better == cloud) PutInCloud(longer);
        PutInBackend({{"save", flagged}, {"isMainSave", better == backend ? "true" : "false"}});

        StartWith(call, fault);
        EXPECT_EQ(Day(), startsWith);
        ++Day();
        Script("run 3\naway 1\nrun 0.1\nquit");
        if (better == cloud) {
            // A write that stalls holds the reopen behind it, so the quit finds the saved game closed.
            EXPECT_EQ(faulty->writes, startsWith != cloud ? 0 : fault == Fault::Stalls ? 1 : 2);
        }

        driver.Start();
        EXPECT_EQ(Day(), startsWith == better ? better + 1 : better);
        driver.Kill();
    }

    const std::string own = MakeSave(local, 1), longer = MakeSave(cloud, 9), flagged = MakeSave(backend, 2);
};

TEST_F(FaultyRemoteSaves, WhateverAServiceDoesTheGameStartsAndNoBetterSaveIsOverwritten) {
    using enum Call;
    using enum Fault;
    const struct {
        Call call;
        Fault fault;
        int startsWith;
    } cases[] = {{SignIn, Fails, local},     {SignIn, Late, cloud},    {SignIn, DoneBefore, cloud},
                 {Open, Fails, local},       {Open, Late, local},      {Open, Hangs, local},
                 {Open, Rubbish, local},     {Read, Fails, local},     {Read, Late, local},
                 {Read, Rubbish, local},     {Write, Fails, cloud},    {Write, Late, cloud},
                 {LogIn, Fails, local},      {LogIn, Late, backend},   {LogIn, DoneBefore, backend},
                 {LogIn, Rubbish, local},    {Download, Fails, local}, {Download, Late, backend},
                 {Download, Rubbish, local}, {Upload, Fails, backend}, {Upload, Late, backend}};
    for (const auto& [call, fault, startsWith] : cases) Expect(call, fault, startsWith);
}

// The folder stops answering, as a network share may: the start waits no longer than the cloud's time-out, no frame
// waits at all, and the quit does not wait for the stalled worker. A read that never came used to hold the start.
TEST_F(FaultyRemoteSaves, ACloudFolderThatStopsAnsweringHoldsUpNeitherTheStartNorTheQuit) {
    Expect(Call::Read, Fault::Stalls, local);
    Expect(Call::Write, Fault::Stalls, cloud);
}

TEST_F(RemoteSaves, ACloudSaveThatHasLostItsWorldIsNoSave) {
    PlantSave(MakeSave(local, 1));
    StartWith(Call::Read, Fault::Rubbish, [](FaultyServices& services) {
        services.rubbishBytes = VelmoraExtensions::Serialize(SaveSnapshot{.playingTime = 1e9});
    });
    EXPECT_EQ(Day(), local);
}

// One that claims more play than anyone could have had won every start of every home that shares the folder, and one
// whose time is no number kept the cloud from ever being written again.
TEST_F(RemoteSaves, ACloudCopyWithAPlayingTimeThatCouldNotHaveBeenPlayedIsDamage) {
    const std::string own = MakeSave(local, 1);
    SaveSnapshot damaged = FromSaveText(MakeSave(cloud, 9));
    for (const double playingTime : {922337203685.0, std::nan(""), std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(playingTime);
        PlantSave(own);
        damaged.playingTime = playingTime;
        ReplaceFile(CloudFile(), VelmoraExtensions::Serialize(damaged));
        const CapturedLog log;
        driver.Start();
        EXPECT_EQ(Day(), local);
        EXPECT_THAT(log.Text(), HasSubstr("The cloud copy is damaged"));
        Script("quit");
        EXPECT_EQ(VelmoraExtensions::Deserialize<SaveSnapshot>(ReadFile(CloudFile())).playingTime,
                  FromSaveText(Store().GetString("save")).playingTime);
    }
}

TEST_F(RemoteSaves, TheGameStartsAndSavesWhenNoServiceCanMakeItsFolder) {
    for (const char* folder : {"cloud", "backend", "analytics"}) ReplaceFile(Home() / folder, "in the way");
    driver.Start();
    EXPECT_EQ(Day(), fresh);
    Day() = local;
    Script("quit\nstart");
    EXPECT_EQ(Day(), local);
}

TEST_F(RemoteSaves, ANameNeverLeadsOutOfTheFolder) {
    LocalPlatform& platform = driver.Platform();
    std::string error;
    platform.gameServices.Initialize();
    platform.gameServices.Write({"../escaped"}, "x", [&](const Answer<>& answer) { error = answer.error; });
    platform.Settle();
    platform.answers.Deliver();
    EXPECT_THAT(error, HasSubstr("not a valid name"));
    EXPECT_FALSE(fs::exists(Home() / "escaped.saved"));
}

}  // namespace

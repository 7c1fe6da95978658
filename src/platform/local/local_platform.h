#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/base/random.h"
#include "engine/base/services.h"
#include "engine/services/answer_queue.h"
#include "engine/services/audio.h"
#include "engine/services/clipboard.h"
#include "engine/services/device.h"
#include "engine/time/clock.h"
#include "platform/local/home.h"
#include "platform/local/local_backend.h"
#include "platform/local/local_game_services.h"
#include "platform/local/local_links.h"
#include "platform/local/local_mobile_services.h"
#include "platform/local/local_reporting.h"
#include "platform/local/sqlite_store.h"

struct PlatformOptions {
    std::filesystem::path home;
    std::string language = "en";
    bool developerMode = false;
    std::uint64_t seed = 1;
};

/// Everything that a `Game` needs from outside, kept in the files of one home. Nothing here uses the network.
class LocalPlatform {
public:
    /// Throws a `Refusal` when the home cannot be used.
    LocalPlatform(const PlatformOptions& options, IClock& clock);
    LocalPlatform(const LocalPlatform&) = delete;
    /// Waits a little for the file work given so far, and leaves behind any worker that is stuck in its folder.
    ~LocalPlatform();

    /// Waits until every service that keeps files in a folder of its own has answered each request given so far, late
    /// where its folder does not answer: their answers are then posted, and a run on a simulated clock repeats
    /// exactly. False when one of them is stuck.
    bool Settle();

    /// Hand these to the game. Providing a service again replaces it, which is how tests make one misbehave.
    Services services;

    Home home;
    SqliteStore store;
    Device device;
    Random random;
    AnswerQueue answers;
    LocalMobileServices mobile{home.Folder(), answers, [this] { home.Keep(); }};
    LocalGameServices gameServices{home.Folder() / "cloud", answers, [this] { home.Keep(); }};
    LocalBackend backend;
    LocalReporting reporting;
    Clipboard clipboard;
    SilentSoundOutput silence;
    /// Silent until the window gives it a sound device.
    AudioMixer audio{silence};
    LocalUrlOpener links{answers};
    LocalInAppReview review{answers};

private:
    std::array<FileWorker*, 4> Workers();
};

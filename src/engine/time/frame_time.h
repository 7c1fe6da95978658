#pragma once

#include <cstdint>

/// The timing of the current frame, in seconds, and the game's wishes for the frames to come.
struct FrameTime {
    /// No frame counts for longer, however long it really took.
    static constexpr float maximumDeltaTime = 1.0f / 3;
    static constexpr float fixedDeltaTime = 0.02f;

    /// The length of this frame times `timeScale`. It is 0 in the extra passes on pause, resume and quit.
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    /// Sums of the deltas since the start.
    double time = 0;
    double unscaledTime = 0;
    std::int64_t frameCount = 0;

    /// 1 is real time and 0 freezes the game. A change takes effect with the next frame.
    float timeScale = 1;
    int targetFrameRate = 60;
    int vSyncCount = 1;
};

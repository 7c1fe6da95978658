// Synthesises the game's music and sound effects into 16-bit mono WAV files.
//
// The music is rendered into a ring: a note that rings past the end of the loop carries on at its start, so the loop
// has no seam. Every file is normalised to a fixed peak.

#include "author/sounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <vector>

#include "engine/base/errors.h"

namespace {

constexpr double tau = 2 * std::numbers::pi;

double NoteFrequency(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

/// Samples that wrap around when `ring` is set.
struct Track {
    Track(int rate, double seconds, bool ring)
        : rate(rate), ring(ring), samples(static_cast<std::size_t>(std::lround(seconds * rate))) {}

    /// Adds `sound(t)` to each sample from `start` on, for `seconds`, with t counted from the sound's own start. The
    /// first sample is rounded once, so that no two samples of a sound can land on the same place.
    template <class Sound>
    void Render(double start, double seconds, Sound sound) {
        const std::int64_t first = std::llround(start * rate);
        const auto count = static_cast<std::int64_t>(std::ceil(seconds * rate));
        const auto size = static_cast<std::int64_t>(samples.size());
        for (std::int64_t offset = 0; offset < count; ++offset) {
            std::int64_t index = first + offset;
            if (ring) index = ((index % size) + size) % size;
            if (index < 0 || index >= size) continue;
            samples[static_cast<std::size_t>(index)] += sound(static_cast<double>(offset) / rate);
        }
    }

    int rate;
    bool ring;
    std::vector<double> samples;
};

/// A struck tone: partials at `ratios` of the pitch, each dying away `decay` seconds times its `lengths`.
struct Strike {
    double frequency;
    double level;
    double decay;
    std::vector<std::array<double, 3>> partials;  // ratio, level, length
    double attack = 0.004;
};

void Play(Track& track, double start, const Strike& strike) {
    track.Render(start, strike.decay * 7, [&](double t) {
        const double rise = std::min(1.0, t / strike.attack);
        double value = 0;
        for (const auto& [ratio, level, partialLength] : strike.partials) {
            // A partial above the highest frequency that the rate can carry would fold back as a false tone.
            if (strike.frequency * ratio > 0.45 * track.rate) continue;
            value +=
                level * std::exp(-t / (strike.decay * partialLength)) * std::sin(tau * strike.frequency * ratio * t);
        }
        return strike.level * rise * value;
    });
}

Strike Mallet(int midi, double level, double decay = 0.32) {
    return {NoteFrequency(midi), level, decay, {{1, 1, 1}, {4, 0.22, 0.18}, {10, 0.05, 0.06}}};
}

Strike Bell(double frequency, double level, double decay) {
    return {frequency, level, decay, {{1, 1, 1}, {2.76, 0.35, 0.45}, {5.4, 0.12, 0.25}}};
}

/// A soft sustained chord tone that swells in and fades out over `seconds`.
void Pad(Track& track, double start, double seconds, int midi, double level) {
    const double frequency = NoteFrequency(midi);
    const double fade = 0.45;
    track.Render(start, seconds + fade, [&](double t) {
        const double in = std::min(1.0, t / fade);
        const double out = t > seconds ? 1 - (t - seconds) / fade : 1;
        const double shape = std::sin(in * std::numbers::pi / 2) * std::max(0.0, out);
        // Two voices a little apart in pitch give the pad its slow movement.
        const double value = std::sin(tau * frequency * t) + 0.6 * std::sin(tau * frequency * 1.003 * t + 1) +
                             0.15 * std::sin(tau * frequency * 2 * t);
        return level * shape * value / 1.75;
    });
}

/// A short tick of noise, for the off-beats.
void Shaker(Track& track, double start, double level, std::uint32_t& seed) {
    double low = 0;
    track.Render(start, 0.06, [&](double t) {
        seed = seed * 1664525u + 1013904223u;
        const double white = static_cast<double>(seed >> 8) / (1 << 24) * 2 - 1;
        low += (white - low) * 0.5;
        return level * (white - low) * std::exp(-t / 0.012);
    });
}

void Normalise(std::vector<double>& samples, double peak) {
    double highest = 0;
    for (const double sample : samples) highest = std::max(highest, std::abs(sample));
    if (highest == 0) return;
    for (double& sample : samples) sample *= peak / highest;
}

/// Fades the last few milliseconds, so that a sound never ends on a step.
void FadeEnd(Track& track, double seconds) {
    const auto count = std::min(track.samples.size(), static_cast<std::size_t>(seconds * track.rate));
    for (std::size_t index = 0; index < count; ++index) {
        track.samples[track.samples.size() - 1 - index] *= static_cast<double>(index) / static_cast<double>(count);
    }
}

void WriteWave(const std::filesystem::path& file, const Track& track) {
    std::ofstream out(file, std::ios::binary);
    Require(static_cast<bool>(out), "cannot write {}", file.string());
    const auto put = [&out](std::uint32_t value, int bytes) {
        for (int index = 0; index < bytes; ++index) out.put(static_cast<char>(value >> (8 * index) & 0xff));
    };
    const auto dataBytes = static_cast<std::uint32_t>(track.samples.size() * 2);
    out.write("RIFF", 4);
    put(36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    put(16, 4);
    put(1, 2);  // integer samples
    put(1, 2);  // mono
    put(static_cast<std::uint32_t>(track.rate), 4);
    put(static_cast<std::uint32_t>(track.rate * 2), 4);
    put(2, 2);
    put(16, 2);
    out.write("data", 4);
    put(dataBytes, 4);
    for (const double sample : track.samples) {
        const auto value = static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0, 1.0) * 32767));
        put(static_cast<std::uint16_t>(value), 2);
    }
}

/// Eight bars at 96 beats a minute in C major, with a melody over a mallet arpeggio, a pad, a bass and a shaker.
Track Music() {
    constexpr double beat = 60.0 / 96;
    constexpr int bars = 8;
    Track track(22050, bars * 4 * beat, true);
    // Root, third and fifth of each bar's chord: C, Am, F, G, C, Am, Dm, G.
    constexpr std::array<std::array<int, 3>, bars> chords{{{48, 52, 55},
                                                           {45, 48, 52},
                                                           {41, 45, 48},
                                                           {43, 47, 50},
                                                           {48, 52, 55},
                                                           {45, 48, 52},
                                                           {50, 53, 57},
                                                           {43, 47, 50}}};
    // A pentatonic tune, one pair (beat, note) per entry; 0 rests.
    constexpr std::array<std::array<double, 2>, 26> tune{{
        {0, 76},  {1, 79},  {2, 81},  {3.5, 79}, {4, 76},  {6, 74},  {7, 72},  {8, 74},    {9, 76},
        {10, 72}, {12, 67}, {14, 69}, {15, 72},  {16, 76}, {17, 79}, {18, 84}, {19.5, 81}, {20, 79},
        {22, 76}, {23, 74}, {24, 74}, {25, 77},  {26, 76}, {27, 74}, {28, 71}, {30, 67},
    }};
    std::uint32_t seed = 7;
    for (int bar = 0; bar < bars; ++bar) {
        const double start = bar * 4 * beat;
        const auto& chord = chords[bar];
        for (const int note : chord) Pad(track, start, 4 * beat, note + 12, 0.07);
        Play(track, start, Mallet(chord[0] - 12, 0.30, 0.45));
        Play(track, start + 2 * beat, Mallet(chord[0] - 12, 0.22, 0.40));
        Play(track, start + 3.5 * beat, Mallet(chord[2] - 12, 0.14, 0.30));
        // The arpeggio climbs and falls over the chord in eighth notes.
        constexpr std::array<int, 8> pattern{0, 1, 2, 3, 4, 3, 2, 1};
        for (int eighth = 0; eighth < 8; ++eighth) {
            const int step = pattern[eighth];
            const int note = chord[step % 3] + 24 + 12 * (step / 3);
            Play(track, start + eighth * beat / 2, Mallet(note, eighth % 2 == 0 ? 0.11 : 0.08, 0.22));
        }
        for (int offBeat = 0; offBeat < 4; ++offBeat) Shaker(track, start + (offBeat + 0.5) * beat, 0.05, seed);
    }
    for (const auto& [when, note] : tune) {
        Play(track, when * beat, Bell(NoteFrequency(static_cast<int>(note)), 0.16, 0.5));
    }
    Normalise(track.samples, 0.7);
    return track;
}

Track Click() {
    Track track(44100, 0.09, false);
    // A quick downward chirp, from 2300 Hz to 900 Hz, like a soft wooden tap.
    track.Render(0, 0.09, [](double t) {
        const double phase = tau * (900 * t + 1400 * 0.008 * (1 - std::exp(-t / 0.008)));
        return std::exp(-t / 0.014) * std::sin(phase) * std::min(1.0, t / 0.0008);
    });
    FadeEnd(track, 0.005);
    Normalise(track.samples, 0.5);
    return track;
}

Track Reward() {
    Track track(44100, 0.9, false);
    Play(track, 0, Bell(NoteFrequency(83), 0.6, 0.12));
    Play(track, 0.09, Bell(NoteFrequency(88), 0.8, 0.16));
    Play(track, 0.18, Bell(NoteFrequency(95), 0.35, 0.12));
    FadeEnd(track, 0.02);
    Normalise(track.samples, 0.6);
    return track;
}

Track GradeUp() {
    Track track(44100, 1.4, false);
    constexpr std::array<int, 5> climb{72, 76, 79, 84, 88};
    for (std::size_t index = 0; index < climb.size(); ++index) {
        Play(track, 0.075 * static_cast<double>(index), Mallet(climb[index], 0.5, 0.16));
    }
    Play(track, 0.3, Bell(NoteFrequency(84), 0.45, 0.3));
    Play(track, 0.3, Bell(NoteFrequency(91), 0.25, 0.25));
    FadeEnd(track, 0.03);
    Normalise(track.samples, 0.65);
    return track;
}

}  // namespace

std::vector<std::filesystem::path> SynthesizeSounds(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    const std::pair<const char*, Track (*)()> sounds[] = {
        {"music-coast.wav", Music}, {"click.wav", Click}, {"reward.wav", Reward}, {"grade-up.wav", GradeUp}};
    std::vector<std::filesystem::path> written;
    for (const auto& [name, make] : sounds) {
        WriteWave(folder / name, make());
        written.push_back(folder / name);
    }
    return written;
}

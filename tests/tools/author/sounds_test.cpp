#include "author/sounds.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/base/files.h"
#include "platform/local/home.h"
#include "support/test_support.h"

namespace {

/// The 16-bit samples of a mono WAV file as the synthesiser writes it, from -1 to 1.
std::vector<double> Samples(const std::filesystem::path& file) {
    const std::string bytes = ReadFile(file);
    constexpr std::size_t header = 44;
    EXPECT_EQ(bytes.substr(36, 4), "data") << file;
    std::vector<double> samples((bytes.size() - header) / 2);
    for (std::size_t index = 0; index < samples.size(); ++index) {
        std::int16_t value = 0;
        std::memcpy(&value, bytes.data() + header + 2 * index, 2);
        samples[index] = value / 32768.0;
    }
    return samples;
}

double Decibels(double level) {
    return 20 * std::log10(level);
}

TEST(Sounds, TheCommittedSoundsAreTheSynthesisersOwn) {
    const TemporaryFolder folder;
    const auto written = SynthesizeSounds(folder.Path());
    EXPECT_EQ(written.size(), 4);
    for (const auto& file : written) {
        EXPECT_EQ(ReadFile(file), ReadFile(FindDataFolder() / "sounds" / file.filename()))
            << file.filename() << " differs: run tencities-tools sounds";
    }
}

// A step between two neighbouring samples far above what the tones themselves make is a click.
TEST(Sounds, EverySoundIsLoudEnoughNeverClipsAndHasNoClick) {
    const TemporaryFolder folder;
    for (const auto& file : SynthesizeSounds(folder.Path())) {
        const std::vector<double> samples = Samples(file);
        ASSERT_FALSE(samples.empty());
        double peak = 0;
        double energy = 0;
        double step = 0;
        for (std::size_t index = 0; index < samples.size(); ++index) {
            peak = std::max(peak, std::abs(samples[index]));
            energy += samples[index] * samples[index];
            if (index > 0) step = std::max(step, std::abs(samples[index] - samples[index - 1]));
        }
        const double rms = std::sqrt(energy / static_cast<double>(samples.size()));
        EXPECT_LT(Decibels(peak), -1) << file.filename();
        EXPECT_GT(Decibels(peak), -8) << file.filename();
        EXPECT_GT(Decibels(rms), -24) << file.filename();
        EXPECT_LT(step, 0.3) << file.filename();
        // A loop goes on from its last sample to its first; a sound that stops must end in silence.
        const double seam = std::abs(samples.back() - samples.front());
        EXPECT_LT(seam, 0.01) << file.filename();
    }
}

}  // namespace

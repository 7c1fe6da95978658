/*
 * Works out how loud each voice is and passes that on to its sound device. A voice joins the
 * mixer's list when built and leaves it when destroyed, so a bus change can walk the list and
 * recompute every gain.
 */
#include "engine/services/audio.h"

#include <algorithm>
#include <utility>

namespace {

class SilentVoice final : public ISoundVoice {
public:
    void Play() override {}
    void Stop() override {}
    void SetGain(float /*gain*/) override {}
};

}  // namespace

std::unique_ptr<ISoundVoice> SilentSoundOutput::Open(const SoundClip& /*clip*/) {
    return std::make_unique<SilentVoice>();
}

// `clip` is declared before `device`, so `this->clip` is filled when the output opens it; the
// parameter has been moved from by then.
AudioMixer::Voice::Voice(AudioMixer& mixer, SoundClip clip)
    : mixer(mixer), clip(std::move(clip)), device(mixer.output->Open(this->clip)) {
    mixer.voices.push_back(this);
    Refresh();
}

AudioMixer::Voice::~Voice() {
    std::erase(mixer.voices, this);
}

void AudioMixer::Voice::Play() {
    playing = true;
    ++plays;
    if (device) device->Play();
}

void AudioMixer::Voice::Stop() {
    playing = false;
    if (device) device->Stop();
}

void AudioMixer::Voice::SetVolume(float value) {
    scale = std::clamp(value, 0.0f, 1.0f);
    Refresh();
}

void AudioMixer::Voice::Refresh() {
    const float next = clip.volume * scale * mixer.BusGain(clip.bus);
    // `gain` starts at -1, which volumes from 0 to 1 never yield, so the first call reaches the
    // device even at silence.
    if (next == gain) return;
    gain = next;
    if (device) device->SetGain(gain);
}

void AudioMixer::SetBusVolume(std::string_view bus, float volume) {
    GetBus(bus).volume = std::clamp(volume, 0.0f, 1.0f);
    RefreshAll();
}

void AudioMixer::SetBusMute(std::string_view bus, bool muted) {
    GetBus(bus).muted = muted;
    RefreshAll();
}

AudioMixer::Bus& AudioMixer::GetBus(std::string_view path) {
    const auto found = std::ranges::find(buses, path, &Bus::path);
    if (found != buses.end()) return *found;
    return buses.emplace_back(Bus{std::string(path)});
}

// An unknown bus reads as unmuted at full volume, without being added.
const AudioMixer::Bus& AudioMixer::FindBus(std::string_view path) const {
    static const Bus untouched;
    const auto found = std::ranges::find(buses, path, &Bus::path);
    return found != buses.end() ? *found : untouched;
}

float AudioMixer::BusGain(std::string_view path) const {
    const auto gainOf = [this](std::string_view bus) {
        const Bus& found = FindBus(bus);
        return found.muted ? 0.0f : found.volume;
    };
    // The master is not applied twice: at 0.5 its own voices get 0.5, those of a bus at 0.8 get
    // 0.4.
    return path == masterBus ? gainOf(masterBus) : gainOf(path) * gainOf(masterBus);
}

void AudioMixer::RefreshAll() {
    for (Voice* voice : voices) voice->Refresh();
}

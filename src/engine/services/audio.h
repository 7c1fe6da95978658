#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// One sound as the bank describes it.
struct SoundClip {
    /// A WAV file.
    std::filesystem::path file;
    /// The mixer bus that it plays through.
    std::string bus;
    /// Before the buses: 0 to 1.
    float volume = 1;
    bool loop = false;
};

/// Plays one clip on the sound device. `Play` starts it from the beginning.
class ISoundVoice {
public:
    virtual ~ISoundVoice() = default;

    virtual void Play() = 0;
    virtual void Stop() = 0;
    /// 0 to 1, the buses already applied. It changes a voice that is playing at once.
    virtual void SetGain(float gain) = 0;
};

/// The sound device. Without one, or when it fails, voices stay silent and the game goes on.
class ISoundOutput {
public:
    virtual ~ISoundOutput() = default;

    virtual std::unique_ptr<ISoundVoice> Open(const SoundClip& clip) = 0;
};

/// Voices that only remember what they were told.
class SilentSoundOutput final : public ISoundOutput {
public:
    std::unique_ptr<ISoundVoice> Open(const SoundClip& clip) override;
};

/// Sends voices through named buses. Every bus lies under the master bus; a bus is silent while it is muted, and
/// otherwise scales its voices by its volume. A bus exists from the first time that it is named.
class AudioMixer {
public:
    static constexpr std::string_view masterBus = "bus:/Master";

    /// One clip, routed through its bus. The mixer must outlive it.
    class Voice {
    public:
        Voice(AudioMixer& mixer, SoundClip clip);
        Voice(const Voice&) = delete;
        ~Voice();

        void Play();
        void Stop();
        /// Scales the clip's volume, from 0 to 1.
        void SetVolume(float scale);
        /// A clip that does not loop counts as playing from its last start on; the device may have finished it.
        bool IsPlaying() const { return playing; }
        int Plays() const { return plays; }
        /// What the listener hears of it, from 0 to its clip's volume.
        float Gain() const { return gain; }
        const SoundClip& Clip() const { return clip; }

    private:
        friend class AudioMixer;
        void Refresh();

        AudioMixer& mixer;
        SoundClip clip;
        std::unique_ptr<ISoundVoice> device;
        float scale = 1;
        float gain = -1;
        bool playing = false;
        int plays = 0;
    };

    explicit AudioMixer(ISoundOutput& output) : output(&output) {}
    AudioMixer(const AudioMixer&) = delete;

    /// Takes effect for the voices opened from now on.
    void SetOutput(ISoundOutput& device) { output = &device; }

    std::unique_ptr<Voice> Open(const SoundClip& clip) { return std::make_unique<Voice>(*this, clip); }

    void SetBusVolume(std::string_view bus, float volume);
    void SetBusMute(std::string_view bus, bool muted);
    bool IsBusMuted(std::string_view bus) const { return FindBus(bus).muted; }
    float BusVolume(std::string_view bus) const { return FindBus(bus).volume; }

    /// The voices that exist, in the order they were opened.
    const std::vector<Voice*>& Voices() const { return voices; }

private:
    struct Bus {
        std::string path;
        float volume = 1;
        bool muted = false;
    };

    Bus& GetBus(std::string_view path);
    const Bus& FindBus(std::string_view path) const;
    /// Of the bus and the master bus together.
    float BusGain(std::string_view path) const;
    void RefreshAll();

    ISoundOutput* output;
    std::vector<Bus> buses;
    std::vector<Voice*> voices;
};

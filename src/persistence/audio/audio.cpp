// Sound and music. The scene lists its sources; each gets an entity, and a play event on any entity with an event path
// sounds every source of that path. The player's two settings are applied by muting the buses of the two kinds of
// source, and the master bus stays silent until the region world has loaded.

#include <cstdint>
#include <cstring>
#include <fstream>

#include "core/catalog.h"
#include "core/lifecycle/components.h"
#include "economy/trading/components.h"
#include "engine/base/log.h"
#include "engine/controls/controls.h"
#include "engine/data/assets.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "entities/components.h"
#include "entities/operations.h"
#include "entities/preset.h"
#include "persistence/audio/audio_sources.h"
#include "persistence/audio/components.h"
#include "progression/rewards/components.h"

// The scene's side

namespace {

// Measures sound files, plays them and keeps them in step with the player's settings. On the
// scene's side, linking a sound works out its length, and a player opens a voice at Awake and
// notes when it was last started; position and end of play are derived from that time. The systems
// make an entity for each listed source, set mutes from the settings, and turn play events into
// calls on the sources with the same path. The entities must exist before the settings are
// applied, and within a pass the flags must flip before the buses are set.
std::uint32_t LittleEndian(const char* bytes, int count) {
    std::uint32_t value = 0;
    // Runs from the last byte to the first, so that the first ends up lowest: bytes 0x44 0xAC give
    // 172 * 256 + 68 = 44100. Without the cast, a byte above 127 could be negative and fill the
    // higher bits. More than 4 bytes do not fit.
    for (int index = count - 1; index >= 0; --index) value = value << 8 | static_cast<unsigned char>(bytes[index]);
    return value;
}

}  // namespace

void SoundEvent::Link(const Assets& assets) {
    // The sound is looked up beside the data file that names it. The qualified name is the data
    // file's own path, and the plain one is the sound's.
    path = assets.Folder() / std::filesystem::path(DataAsset::file).parent_path() / file;
    std::ifstream stream(path, std::ios::binary);
    // The steps after each FailData count on it not returning.
    if (!stream) FailData(fmt::format("there is no sound file \"{}\"", file));
    // The chunks of a RIFF file: only "fmt " and "data" matter here.
    char header[12];
    // The 4 bytes between the two marks hold a size, which is not checked. A file shorter than 12
    // bytes fails here too.
    if (!stream.read(header, sizeof header) || std::memcmp(header, "RIFF", 4) != 0 ||
        std::memcmp(header + 8, "WAVE", 4) != 0) {
        FailData(fmt::format("{} is not a WAV file", file));
    }
    std::uint32_t bytesPerSecond = 0;
    // Each chunk opens with a 4-byte name and a 4-byte size. The loop ends when no whole chunk
    // header is left.
    for (char chunk[8]; stream.read(chunk, sizeof chunk);) {
        const std::uint32_t size = LittleEndian(chunk + 4, 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            char format[16];
            if (size < sizeof format || !stream.read(format, sizeof format)) break;
            // In the WAV layout the first two bytes are the format tag, where 1 means plain PCM,
            // and bytes 14 and 15 are the bits per sample.
            if (LittleEndian(format, 2) != 1 || LittleEndian(format + 14, 2) != 16) {
                FailData(fmt::format("{} does not hold 16-bit samples", file));
            }
            bytesPerSecond = LittleEndian(format + 8, 4);
            // Skips what is left of the chunk. RIFF pads odd chunks to an even length, so a size
            // of 18 skips 2 bytes, and a size of 17 skips 1 and the padding byte. The size is at
            // least 16 here, so the subtraction cannot wrap.
            stream.seekg(size - sizeof format + size % 2, std::ios::cur);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // The length needs the rate, so the format has to come before the samples. This also
            // keeps a rate of 0 out of the division.
            if (bytesPerSecond == 0) break;
            // In seconds: 176400 bytes at 88200 a second last 2. The size is the one the chunk
            // header states.
            length = static_cast<float>(size) / static_cast<float>(bytesPerSecond);
            return;
        } else {
            stream.seekg(size + size % 2, std::ios::cur);
        }
    }
    // Every break above ends here, as does a file that runs out before its "data" chunk.
    FailData(fmt::format("{} has no samples", file));
}

const std::string& AudioEventPlayer::EventPath() const {
    // The result is a reference, so the empty answer needs a string that outlives the call.
    static const std::string none;
    return event ? event->name : none;
}

void AudioEventPlayer::Awake() {
    // A voice is opened only where there is an event, which is why IsPlaying may read the event
    // after testing just the voice.
    if (event) voice = GetEngine().services.Get<AudioMixer>().Open(event->Clip());
}

void AudioEventPlayer::Play() {
    if (!voice) return;
    // PlayPosition counts from here. Unscaled time keeps it in step with the sound when the game's
    // time is slowed or stopped, and another Play starts the count again.
    startedAt = GetEngine().time.unscaledTime;
    voice->Play();
}

void AudioEventPlayer::Stop() {
    if (voice) voice->Stop();
}

// A sound that does not loop counts as over once its length has passed, even if the voice still
// says it is playing. A looping one goes by the voice alone.
bool AudioEventPlayer::IsPlaying() const {
    return voice && voice->IsPlaying() && (event->loop || PlayPosition() < event->Length());
}

// Time since the last start, not a place in the clip: a 2 second loop gives 5 after 5 seconds.
// Without a playing voice it is 0.
float AudioEventPlayer::PlayPosition() const {
    return voice && voice->IsPlaying() ? static_cast<float>(GetEngine().time.unscaledTime - startedAt) : 0;
}

void AudioEventPlayer::SetVolume(float volume) {
    if (voice) voice->SetVolume(volume);
}

void ButtonSoundComponent::Awake() {
    // A button already set as the target wins over the one on the same object.
    if (!target) target = object.GetBehaviour<Button>();
    if (!target) return Log::Warning("[Audio] {} has no button component to sound", object.Name());
    target->onClick.Subscribe(*this, [this] {
        // Tested at every click rather than once at Awake, so a click without a source does
        // nothing.
        if (audioSourceEntity) audioSourceEntity->Play();
    });
}

void SoundSourceController::Start() {
    if (playAfterTarget && target) StartRoutine(PlayAfterTarget());
}

// Checks once a frame. Both references are tested again after the waits, as they may have changed
// meanwhile. If the target is not playing at the start, the main sound plays without a wait.
Routine SoundSourceController::PlayAfterTarget() {
    while (target && target->IsPlaying()) co_await NextFrame();
    if (main) main->Play();
}

void SoundSourceAwakeController::Start() {
    if (source) StartRoutine(Shape());
}

Routine SoundSourceAwakeController::Shape() {
    while (source && source->PlayPosition() < duration) {
        const float length = source->Length();
        // The curve runs over the whole clip, not over the duration: with a 4 second clip and a
        // duration of 2, only its first half is used. A clip of length 0 takes the curve's end
        // instead of dividing by zero.
        source->SetVolume(volumeCurve.Evaluate(length > 0 ? source->PlayPosition() / length : 1));
        co_await NextFrame();
    }
    // However long the last frame was, the curve ends where it ends.
    if (source && source->Length() > 0) source->SetVolume(volumeCurve.Evaluate(duration / source->Length()));
}

// The systems

namespace {

using SoundSources = EntityFilter<AudioBusComponent, AudioSourceEntityRefComponent, With<SoundSourceComponent>>;
using MusicSources = EntityFilter<AudioBusComponent, AudioSourceEntityRefComponent, With<MusicSourceComponent>>;

namespace Sound::EventAudio {

/// Silence until the game has loaded, so that no sound plays under the loading screen with the wrong settings.
class AudioGlobalInitSystem final : public IInitSystem {
public:
    void Init() override { mixer->SetBusVolume(AudioMixer::masterBus, 0); }

private:
    Injected<AudioMixer> mixer{this};
};

/// Runs after the restore, so the settings are the saved ones.
class AudioBusLoadSystem final : public IInitSystem {
public:
    void Init() override {
        for (auto [entity, settings] : managers) {
            // Undoes the silence of AudioGlobalInitSystem. It sits inside the loop, so without a
            // manager entity the master bus stays at 0.
            mixer->SetBusVolume(AudioMixer::masterBus, 1);
            for (auto [source, bus, ref] : soundSources) mixer->SetBusMute(bus.busPath, settings.isSoundMute);
            for (auto [source, bus, ref] : musicSources) {
                // Muted before it plays, so that nothing is heard in between. Muted music is
                // started as well, because AudioBusMuteHandler later changes only the buses and
                // would not start it.
                mixer->SetBusMute(bus.busPath, settings.isMusicMute);
                if (ref.source) ref.source->Play();
            }
        }
    }

private:
    EntityFilter<AudioManagerComponent> managers{this};
    SoundSources soundSources{this};
    MusicSources musicSources{this};
    Injected<AudioMixer> mixer{this};
};

/// Runs after the mute handlers have flipped the settings in this pass.
class AudioBusMuteHandler final : public IRunSystem {
public:
    void Run() override {
        // Either event sets both kinds of bus. The settings hold the state itself and not a
        // change, so setting a bus again does no harm.
        if (soundChanges.Empty() && musicChanges.Empty()) return;
        // Without a manager entity the component's default flags apply; with several, the last one
        // counts.
        AudioManagerComponent settings;
        for (auto [entity, manager] : managers) settings = manager;
        for (auto [source, bus, ref] : soundSources) mixer->SetBusMute(bus.busPath, settings.isSoundMute);
        for (auto [source, bus, ref] : musicSources) mixer->SetBusMute(bus.busPath, settings.isMusicMute);
    }

private:
    EntityFilter<With<SoundChangeMuteEvent>> soundChanges{this};
    EntityFilter<With<MusicChangeMuteEvent>> musicChanges{this};
    EntityFilter<AudioManagerComponent> managers{this};
    SoundSources soundSources{this};
    MusicSources musicSources{this};
    Injected<AudioMixer> mixer{this};
};

/// Several sources may share a path, and all of them play.
class AudioEventPlayHandler final : public IRunSystem {
public:
    void Run() override {
        for (auto [entity, sound] : requests) {
            for (auto [source, ref] : sources) {
                // A path that no source has is passed over without a message.
                if (ref.source && ref.source->EventPlayer().EventPath() == sound.path) ref.source->Play();
            }
        }
    }

private:
    EntityFilter<AudioEventComponent, With<PlaySoundEvent>> requests{this};
    EntityFilter<AudioSourceEntityRefComponent> sources{this};
};

}  // namespace Sound::EventAudio

class AudioInitSystem final : public IInitSystem {
public:
    void Init() override {
        for (const Ref<AudioSourceEntity>& source : controller->sources) {
            if (!source) continue;
            const EntityHandle entity = World().CreateEntity();
            // The bus and the sound or music mark that the other filters ask for come from the
            // preset. A source without one gets only the reference here, which is enough for play
            // events to find it by path.
            if (source->Preset()) AddComponents(entity, source->Preset()->Components());
            // Set after the preset's components, so that this reference is the one that stays.
            entity.Set(AudioSourceEntityRefComponent{source});
            source->SetEntity(entity);
        }
    }

private:
    Injected<AudioController> controller{this};
};

class AudioManagerLoadSystem final : public IInitSystem {
public:
    void Init() override {
        for (auto [entity, settings] : managers) {
            for (auto [source, ref] : musicSources) {
                if (ref.source) ref.source->SetMute(settings.isMusicMute);
            }
            for (auto [source, ref] : soundSources) {
                if (ref.source) ref.source->SetMute(settings.isSoundMute);
            }
        }
    }

private:
    EntityFilter<AudioSourceEntityRefComponent, With<MusicSourceComponent>> musicSources{this};
    EntityFilter<AudioSourceEntityRefComponent, With<SoundSourceComponent>> soundSources{this};
    EntityFilter<AudioManagerComponent> managers{this};
};

/// Each event flips the setting once.
template <class ChangeEvent, bool AudioManagerComponent::*flag>
class MuteHandler : public IRunSystem {
public:
    void Run() override {
        // Two events of one kind in a pass cancel out: the flag flips twice and ends where it
        // began.
        for (int count = changes.EntityCount(); count > 0; --count) {
            for (auto [entity, settings] : managers) settings.*flag = !(settings.*flag);
        }
    }

private:
    EntityFilter<With<ChangeEvent>> changes{this};
    EntityFilter<AudioManagerComponent> managers{this};
};

class SoundMuteHandler final : public MuteHandler<SoundChangeMuteEvent, &AudioManagerComponent::isSoundMute> {};
class MusicMuteHandler final : public MuteHandler<MusicChangeMuteEvent, &AudioManagerComponent::isMusicMute> {};

/// The flying visitor and the collector cars chime when their rewards arrive.
class SoundInteractiveRewardCollectHandler final : public IRunSystem {
public:
    void Run() override {
        for (auto [entity, source] : rewards) {
            if (source.rewardsSourceType == RewardsSourceType::Gyro ||
                source.rewardsSourceType == RewardsSourceType::Collector) {
                // The event goes on the reward's own entity, where AudioEventPlayHandler looks for
                // the path. That is why the filter asks for AudioEventComponent.
                entity.Set<PlaySoundEvent>();
            }
        }
    }

private:
    EntityFilter<RewardsSourceTypeComponent, With<RewardComponent, AudioEventComponent, RewardReceiveEvent>> rewards{
        this};
};

/// A part that reaches a new quality step sounds. Levels that a load restores are silent.
class SoundTradingCityGradeUpHandler final : public IRunSystem {
public:
    void Run() override {
        if (sessionStarts.Any()) return;
        for (auto [entity, level, type] : levelUps) {
            for (auto [city, trading, cityType] : cities) {
                if (cityType != type) continue;
                // A step begins where the lengths before it sum to the level.
                const SharedList<int>& steps = trading.qualityLevelFrequencies;
                // Compares the new level with the one before it. With step lengths of 10 and 15,
                // levels 10 and 25 sound and level 24 does not.
                if (QualityStepAt(steps, level.Number()).qualityLevelIndex !=
                    QualityStepAt(steps, level.Number() - 1).qualityLevelIndex) {
                    // The filter does not ask for AudioEventComponent, so a part without one gets
                    // the event but stays silent.
                    entity.Set<PlaySoundEvent>();
                }
                // The first city of the part's type decides; no other is looked at.
                break;
            }
        }
    }

private:
    EntityFilter<With<ApplicationSessionStartEvent>> sessionStarts{this};
    EntityFilter<LevelComponent, TradingCityTypeIdentifierComponent, With<LevelUpEvent>> levelUps{this};
    EntityFilter<TradingCityComponent, TradingCityTypeIdentifierComponent> cities{this};
};

/// Each start makes the sources' entities anew, before the load: a saved one would come back beside them every time.
void CheckSources(const Assets& /*assets*/, const Scene& scene) {
    const auto* controller = scene.FindBehaviour<AudioController>();
    if (!controller) return;
    for (const Ref<AudioSourceEntity>& source : controller->sources) {
        const EntityPreset* preset = source ? source->Preset() : nullptr;
        // Fails on the preset's data, so the mistake shows before any doubled entity reaches a
        // save.
        if (preset && !preset->HasComponent<UnSavableEntityComponent>()) {
            preset->FailData("an audio source's entity is made at each start: give it UnSavableEntityComponent");
        }
    }
}

}  // namespace

void RegisterAudio(Catalog& catalog) {
    catalog.AddAssetFolder<SoundEvent>("sounds");
    catalog.AddBehaviour<AudioEventPlayer>();
    catalog.AddBehaviour<AudioSourceEntity>();
    catalog.AddBehaviour<AudioController>();
    catalog.AddBehaviour<ButtonSoundComponent>();
    catalog.AddBehaviour<SoundSourceController>();
    catalog.AddBehaviour<SoundSourceAwakeController>();

    auto& systems = catalog.systems;
    systems.Add<Sound::EventAudio::AudioGlobalInitSystem>(GlobalSystemGroupType::Default);
    // Has to run before the two loading systems below, which find the sources through the entities
    // made here.
    systems.Add<AudioInitSystem>(AudioSystemGroupType::Default);
    systems.Add<Sound::EventAudio::AudioBusLoadSystem>(LoadingSystemGroupsType::Sound);
    systems.Add<AudioManagerLoadSystem>(LoadingSystemGroupsType::GameLoading);
    // Both toggles have to run before AudioBusMuteHandler, and the two handlers that set
    // PlaySoundEvent before AudioEventPlayHandler, for a change to be heard in the same pass.
    systems.Add<SoundMuteHandler>(AudioSystemGroupType::Sound);
    systems.Add<MusicMuteHandler>(AudioSystemGroupType::Music);
    systems.Add<SoundInteractiveRewardCollectHandler>(AudioSystemGroupType::Default).Handler();
    systems.Add<SoundTradingCityGradeUpHandler>(AudioSystemGroupType::Default).Handler();
    systems.Add<Sound::EventAudio::AudioEventPlayHandler>(AudioSystemGroupType::Audio).Handler();
    systems.Add<Sound::EventAudio::AudioBusMuteHandler>(AudioSystemGroupType::Audio).Handler();
    catalog.dataChecks.push_back(CheckSources);
}

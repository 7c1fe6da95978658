#pragma once

// The scene's side of sound: the bank's events, the players that sound them, and the sources that the world knows.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/bridge/entity_view.h"
#include "engine/data/asset.h"
#include "engine/services/audio.h"
#include "engine/tween/curves.h"

class Button;
class EntityPreset;

/// One sound of the bank. The files under sounds/ hold them by event path:
///
///     "event:/ui/click": { "file": "click.wav", "bus": "bus:/Sound", "volume": 0.8 }
class SoundEvent final : public DataAsset {
    FIELDS(SoundEvent, DataAsset, file, bus, volume, loop);

    /// Checks that the file is a WAV of 16-bit samples, and reads its length.
    void Link(const Assets& assets) override;

    SoundClip Clip() const { return {path, bus, volume, loop}; }
    /// In seconds.
    float Length() const { return length; }

    /// Beside the bank's file.
    std::string file;
    std::string bus;
    float volume = 1;
    bool loop = false;

private:
    std::filesystem::path path;
    float length = 0;
};

/// Sounds one event of the bank through the mixer.
class AudioEventPlayer final : public Behaviour {
    BEHAVIOUR(AudioEventPlayer, Behaviour, event);

    /// Empty without an event.
    const std::string& EventPath() const;
    /// From the beginning, also when it is playing.
    void Play();
    void Stop();
    /// A sound that does not loop stops by itself at its end.
    bool IsPlaying() const;
    /// Seconds since the last start.
    float PlayPosition() const;
    float Length() const { return event ? event->Length() : 0; }
    /// Scales the event's own volume, from 0 to 1.
    void SetVolume(float volume);

    void Awake() override;

    const SoundEvent* event = nullptr;

private:
    std::unique_ptr<AudioMixer::Voice> voice;
    double startedAt = 0;
};

/// A source of sound that the region world has an entity for, made from `entityPreset`.
class AudioSourceEntity final : public EntityView {
    BEHAVIOUR(AudioSourceEntity, EntityView, entityPreset);

    void Play() { eventPlayer.Play(); }
    void Stop() { eventPlayer.Stop(); }
    /// The buses carry the settings, so a source ignores them.
    void SetMute(bool /*muted*/) {}

    const EntityPreset* Preset() const { return entityPreset; }
    AudioEventPlayer& EventPlayer() const { return eventPlayer; }

private:
    const EntityPreset* entityPreset = nullptr;
    AudioEventPlayer& eventPlayer = object.GetOrAddBehaviour<AudioEventPlayer>();
};

/// Lists the scene's audio sources, in the order in which their entities are made.
class AudioController final : public Behaviour {
    BEHAVIOUR(AudioController, Behaviour, sources);

    std::vector<Ref<AudioSourceEntity>> sources;
};

/// Sounds a source at each click of a button: `target`, or the one on the same object.
class ButtonSoundComponent final : public Behaviour {
    BEHAVIOUR(ButtonSoundComponent, Behaviour, audioSourceEntity, target);

    void Awake() override;

    Ref<AudioSourceEntity> audioSourceEntity;
    Ref<Button> target;
};

/// Plays `main` once `target` has finished, when `playAfterTarget` is set.
class SoundSourceController final : public EntityView {
    BEHAVIOUR(SoundSourceController, EntityView, target, main, playAfterTarget);

    void Start() override;

    Ref<AudioEventPlayer> target;
    Ref<AudioEventPlayer> main;
    bool playAfterTarget = false;

private:
    Routine PlayAfterTarget();
};

/// Shapes the volume of a source over its first `duration` seconds, by `volumeCurve` over the clip's length.
class SoundSourceAwakeController final : public EntityView {
    BEHAVIOUR(SoundSourceAwakeController, EntityView, source, volumeCurve, duration);

    void Start() override;

    Ref<AudioEventPlayer> source;
    AnimationCurve volumeCurve;
    float duration = 0;

private:
    Routine Shape();
};

#pragma once

#include <string>

#include "engine/ecs/component.h"
#include "engine/scene/object.h"

class AudioSourceEntity;

/// The player's two settings. They travel with the save.
struct AudioManagerComponent {
    bool isSoundMute = false;
    bool isMusicMute = false;
};
COMPONENT(AudioManagerComponent, Marks::IdentifierMainComponent, isSoundMute, isMusicMute);

TAG(AudioSourceComponent, Marks::None);

/// From the entity of an audio source to the source in the scene.
struct AudioSourceEntityRefComponent {
    Ref<AudioSourceEntity> source;
};
COMPONENT(AudioSourceEntityRefComponent, Marks::None, source);

/// Each flips the music setting: two in one pass leave it as it was.
TAG(MusicChangeMuteEvent, Marks::EventComponent);
/// Plays every source whose event is the entity's `AudioEventComponent`.
TAG(PlaySoundEvent, Marks::EventComponent);
/// Each flips the sound setting: two in one pass leave it as it was.
TAG(SoundChangeMuteEvent, Marks::EventComponent);
TAG(MusicSourceComponent, Marks::None);
TAG(SoundSourceComponent, Marks::None);

/// The event of the sound that the entity asks for, such as "event:/rewards/gyro".
struct AudioEventComponent {
    std::string path;
};
COMPONENT(AudioEventComponent, Marks::SharedDataComponent, path);

/// The mixer bus that a source plays through, such as "bus:/Music".
struct AudioBusComponent {
    std::string busPath;
};
COMPONENT(AudioBusComponent, Marks::None, busPath);

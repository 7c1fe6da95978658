#pragma once

#include "engine/ecs/component.h"

TAG(AudioManagerComponent, Marks::IdentifierMainComponent);
TAG(AudioSourceComponent, Marks::None);
TAG(AudioSourceEntityRefComponent, Marks::None);
TAG(MusicChangeMuteEvent, Marks::EventComponent);
TAG(PlaySoundEvent, Marks::EventComponent);
TAG(SoundChangeMuteEvent, Marks::EventComponent);
TAG(MusicSourceComponent, Marks::None);
TAG(SoundSourceComponent, Marks::None);
TAG(AudioEventComponent, Marks::SharedDataComponent);
TAG(AudioBusComponent, Marks::None);

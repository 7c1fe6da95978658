#pragma once

#include <string>

#include "engine/services/audio.h"

/// Plays through the desktop's sound device. With no device, or a file that it cannot read, a voice stays silent and
/// the game goes on. Make it after the `QGuiApplication`, and use it on that thread.
class QtSoundOutput final : public ISoundOutput {
public:
    std::unique_ptr<ISoundVoice> Open(const SoundClip& clip) override;
};

/// Hands a web link to the desktop's browser, never to a shell. False when nothing could take it.
bool OpenInBrowser(const std::string& url);

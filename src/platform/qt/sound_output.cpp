/*
 * Gives each opened clip a QSoundEffect of its own behind the engine's voice interface, so voices
 * on one clip start and stop independently, and passes web links to the desktop.
 */
#include "platform/qt/sound_output.h"

#include <QDesktopServices>
#include <QSoundEffect>
#include <QUrl>

namespace {

class QtVoice final : public ISoundVoice {
public:
    explicit QtVoice(const SoundClip& clip) {
        effect.setSource(QUrl::fromLocalFile(QString::fromStdString(clip.file.string())));
        effect.setLoopCount(clip.loop ? QSoundEffect::Infinite : 1);
    }

    void Play() override {
        // A sound that is still playing starts again from its beginning.
        if (effect.isPlaying()) effect.stop();
        effect.play();
    }

    void Stop() override { effect.stop(); }
    void SetGain(float gain) override { effect.setVolume(gain); }

private:
    QSoundEffect effect;
};

}  // namespace

std::unique_ptr<ISoundVoice> QtSoundOutput::Open(const SoundClip& clip) {
    return std::make_unique<QtVoice>(clip);
}

bool OpenInBrowser(const std::string& url) {
    const QUrl link(QString::fromStdString(url), QUrl::StrictMode);
    // A file link or a bare path is refused here by its scheme, before the desktop sees it.
    if (!link.isValid() || (link.scheme() != "https" && link.scheme() != "http") || link.host().isEmpty()) return false;
    return QDesktopServices::openUrl(link);
}

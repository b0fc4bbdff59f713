/*
 * Controls at most one voice for its own clip through the audio port. One-shots leave no voice
 * behind, so pausing, stopping or a later volume change does not reach them.
 */
#include "engine/audio/audio_source.h"

#include "engine/ports/ports.h"

namespace bristlow {

void AudioSource::setVolume(float volume)
{
    volume_ = volume;
    if (voice_)
        ports().audio->setVolume(*voice_, volume);
}

void AudioSource::play()
{
    if (paused_ && voice_ && ports().audio->isAlive(*voice_)) {
        ports().audio->setPaused(*voice_, false);
    } else if (!clip.empty()) {
        // Ends the old voice before its handle is overwritten, or it could no longer be stopped.
        stop();
        voice_ = ports().audio->play(clip, volume_, loop);
    }
    paused_ = false;
}

void AudioSource::pause()
{
    paused_ = true;
    if (voice_)
        ports().audio->setPaused(*voice_, true);
}

void AudioSource::stop()
{
    if (voice_)
        ports().audio->stop(*voice_);
    voice_.reset();
}

bool AudioSource::isPlaying() const
{
    return voice_ && !paused_ && ports().audio->isAlive(*voice_);
}

void AudioSource::playOneShot(std::string_view oneShotClip, float volume) const
{
    ports().audio->play(oneShotClip, volume * volume_, false);
}

} // namespace bristlow

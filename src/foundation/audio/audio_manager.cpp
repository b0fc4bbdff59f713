/*
 * Static calls reach the one live manager through its static handle, so callers need no reference
 * to it. Named effects pick a clip and a volume and end in one of the `playSoundEffect` overloads,
 * which check the effects setting and the source. The music and the ticking clock check their
 * settings themselves, because they keep their clip in the source and loop it.
 */
#include "foundation/audio/audio_manager.h"

#include "engine/scene/node.h"
#include "foundation/settings/settings.h"

namespace bristlow {
namespace {

/// The music stays behind the effects, which tell the player something.
constexpr float MUSIC_VOLUME = 0.45f;

AudioManager::Source musicSource()
{
    return AudioManager::audioManager ? AudioManager::audioManager->backgroundMusicAudioSource : nullptr;
}

// Sets `loop` on each call, because a source last used for the clock tick is still marked as
// looping.
void playFromStart(AudioSource& source, float volume, bool loop)
{
    source.stop();
    source.setVolume(volume);
    source.loop = loop;
    source.play();
}

} // namespace

AudioManager::Source AudioManager::defaultSource()
{
    return audioManager ? audioManager->defaultSoundEffectSource : nullptr;
}

void AudioManager::playBackgroundMusic()
{
    const Source source = musicSource();
    // The setting is read only when the music is asked to play. Pausing and stopping ignore it, so
    // music can still be silenced once the setting is off.
    if (!Settings::allowBackgroundMusic() || !source || source->isPlaying())
        return;
    source->clip = backgroundMusicAudioClip;
    source->loop = true;
    source->play();
}

void AudioManager::pauseBackgroundMusic()
{
    if (const Source source = musicSource())
        source->pause();
}

void AudioManager::stopBackgroundMusic()
{
    if (const Source source = musicSource())
        source->stop();
}

// Hands the clip and volume to the source for this one sound; the source's own `clip` and `loop`
// are not written here, unlike in the overload without a clip.
void AudioManager::playSoundEffect(const Source& source, std::string_view clip, float volume)
{
    if (Settings::allowSoundEffects() && source && !clip.empty())
        source->playOneShot(clip, volume);
}

void AudioManager::playSoundEffect(std::string_view clip, float volume)
{
    playSoundEffect(defaultSource(), clip, volume);
}

// The volume and the cleared `loop` stay on the source afterwards. A source without a clip is left
// untouched.
void AudioManager::playSoundEffect(const Source& source, float volume)
{
    if (Settings::allowSoundEffects() && source && !source->clip.empty())
        playFromStart(*source, volume, false);
}

void AudioManager::playButtonTap(float volume)
{
    playSoundEffect(buttonTapClip, volume);
}

void AudioManager::playPopSound(float volume)
{
    playSoundEffect(popSoundClip, volume);
}

void AudioManager::playPopSound(const Source& source, float volume)
{
    playSoundEffect(source, popSoundClip, volume);
}

void AudioManager::playSwipeSound(const Source& source)
{
    playSoundEffect(source, swipeSoundClip, 0.75f);
}

void AudioManager::playNewRuleDisplayedAlertSound(const Source& source, float volume)
{
    playSoundEffect(source, newRuleDisplayAlertClip, volume);
}

void AudioManager::playCorrectSwipeSound()
{
    playSoundEffect(correctSwipeClip, 0.9f);
}

void AudioManager::playIncorrectSwipeSound()
{
    playSoundEffect(incorrectSwipeClip, 0.9f);
}

void AudioManager::playGameOverErrorBuzzerSound()
{
    playSoundEffect(gameOverErrorBuzzerClip, 0.6f);
}

void AudioManager::playGameOverScreenSwishSound()
{
    playSoundEffect(gameOverScreenSwishClip, 1);
}

void AudioManager::playSoftClickSound()
{
    playSoundEffect(softClickClip, 1);
}

void AudioManager::playBonusClaimedPositiveSound(float volume)
{
    playSoundEffect(bonusClaimedPositiveClip, volume);
}

void AudioManager::playBonusClaimedPositiveSound(const Source& source, float volume)
{
    playSoundEffect(source, bonusClaimedPositiveClip, volume);
}

void AudioManager::playPowerUpAidUsedSound(const Source& source, float volume)
{
    playSoundEffect(source, powerUpAidUsedClip, volume);
}

void AudioManager::playErrorSound()
{
    playSoundEffect(errorClip, 0.5f);
}

void AudioManager::playBonusUnclaimedTrashBinDropSound(const Source& source, float volume)
{
    playSoundEffect(source, bonusUnclaimedTrashBinDropClip, volume);
}

void AudioManager::playDiamondDingSound()
{
    playSoundEffect(diamondDingClip, 0.5f);
}

void AudioManager::playFireworkBurstSound(const Source& source)
{
    playSoundEffect(source, fireworkBurstClip, 1);
}

void AudioManager::playHappySuccessSound()
{
    playSoundEffect(happySuccessClip, 0.5f);
}

void AudioManager::playHappySuccessShortSound()
{
    playSoundEffect(happySuccessShortClip2, 0.5f);
}

void AudioManager::playClockTickingSound(const Source& source, float startVolume)
{
    if (!Settings::allowSoundEffects() || !source)
        return;
    // The clip stays in the source after the ticking stops, so a later `playSoundEffect(source,
    // volume)` on it plays one tick unless another clip is set first.
    source->clip = clockTickClip;
    playFromStart(*source, startVolume, true);
}

Node& buildAudioManager(Node& parent)
{
    Node& node = parent.addChild("Audio");
    auto& manager = node.add<AudioManager>();
    manager.backgroundMusicAudioSource = node.add<AudioSource>();
    // The music's volume is set here once; `playBackgroundMusic` does not set it again.
    manager.backgroundMusicAudioSource->setVolume(MUSIC_VOLUME);
    // A second source keeps effects apart from the music: pausing or stopping the music does not
    // touch them, and they do not inherit its volume.
    manager.defaultSoundEffectSource = node.add<AudioSource>();
    return node;
}

} // namespace bristlow

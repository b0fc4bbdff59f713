// Plays the music and the named effects, as far as the two sound settings allow.
// Whatever lacks its source does nothing. Volumes run from 0 to 1.
#pragma once

#include "engine/audio/audio_source.h"

namespace bristlow {

class AudioManager : public Component {
public:
    using Source = Handle<AudioSource>;

    // The clips in assets/sounds/, made by tools/make-sounds.
    static constexpr const char* backgroundMusicAudioClip = "music";
    static constexpr const char* buttonTapClip = "button_tap";
    static constexpr const char* popSoundClip = "pop";
    static constexpr const char* swipeSoundClip = "swipe";
    static constexpr const char* newRuleDisplayAlertClip = "new_rule";
    static constexpr const char* correctSwipeClip = "correct";
    static constexpr const char* incorrectSwipeClip = "incorrect";
    static constexpr const char* clockTickClip = "clock_tick";
    static constexpr const char* gameOverErrorBuzzerClip = "game_over";
    static constexpr const char* gameOverScreenSwishClip = "swish";
    static constexpr const char* softClickClip = "soft_click";
    static constexpr const char* bonusClaimedPositiveClip = "bonus_claimed";
    static constexpr const char* powerUpAidUsedClip = "aid_used";
    static constexpr const char* errorClip = "error";
    static constexpr const char* bonusUnclaimedTrashBinDropClip = "bonus_dropped";
    static constexpr const char* diamondDingClip = "diamond";
    static constexpr const char* fireworkBurstClip = "firework";
    static constexpr const char* happySuccessClip = "success";
    static constexpr const char* happySuccessShortClip2 = "success_short";

    static inline Handle<AudioManager> audioManager;

    Source backgroundMusicAudioSource;
    Source defaultSoundEffectSource;

    /// Leaves music that is already playing alone.
    static void playBackgroundMusic();
    static void pauseBackgroundMusic();
    // Kept by design: nothing in the game calls it.
    static void stopBackgroundMusic();

    /// Overlaps whatever else the source plays.
    static void playSoundEffect(const Source& source, std::string_view clip, float volume);
    static void playSoundEffect(std::string_view clip, float volume);
    /// The source's own clip, once, from its start.
    static void playSoundEffect(const Source& source, float volume);

    static void playButtonTap(float volume = 0.5f);
    static void playPopSound(float volume = 0.5f);
    static void playPopSound(const Source& source, float volume = 0.5f);
    static void playSwipeSound(const Source& source = defaultSource());
    static void playNewRuleDisplayedAlertSound(const Source& source, float volume);
    static void playCorrectSwipeSound();
    static void playIncorrectSwipeSound();
    static void playGameOverErrorBuzzerSound();
    static void playGameOverScreenSwishSound();
    static void playSoftClickSound();
    static void playBonusClaimedPositiveSound(float volume);
    static void playBonusClaimedPositiveSound(const Source& source, float volume);
    static void playPowerUpAidUsedSound(const Source& source, float volume);
    static void playErrorSound();
    // Kept by design: nothing in the game calls it.
    static void playBonusUnclaimedTrashBinDropSound(const Source& source, float volume);
    static void playDiamondDingSound();
    static void playFireworkBurstSound(const Source& source);
    static void playHappySuccessSound();
    static void playHappySuccessShortSound();
    /// Loops until the caller stops the source.
    static void playClockTickingSound(const Source& source, float startVolume);

    /// Empty without a live manager.
    static Source defaultSource();

private:
    void onCreate() override { audioManager = this; }
};

Node& buildAudioManager(Node& parent);

} // namespace bristlow

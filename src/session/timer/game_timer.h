// The countdown bar. When little time is left it shakes the blocks, ticks, and worries Mr. Bristlow.
// It stays at zero without telling anyone: the game asks.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/text/label.h"
#include "engine/tween/tween.h"
#include "engine/widgets/slider.h"

namespace bristlow {

class BristlowCharacterOverallAnimationController;
class GridInfo;
class MultiplierFactorBoostGUIIndicator;

class GameTimer : public Component {
public:
    /// Its value is the seconds left, its maximum the seconds allowed.
    Handle<Slider> progressSlider;
    Handle<Label> timerText;
    // These are optional.
    Handle<GridInfo> currentGridInfo;
    Handle<BristlowCharacterOverallAnimationController> bristlowCharacterAnimationController;
    Handle<AudioSource> clockTickAudioSource;
    Handle<Node> timerParentContainer;
    Handle<MultiplierFactorBoostGUIIndicator> timeAddBoostGUIIndicator;

    void startTimer();
    /// Stops the warnings too. The time left stays.
    void endTimer();
    void pauseTimer() { isTimerUpdating_ = false; }
    void resumeTimer() { isTimerUpdating_ = true; }
    bool isTimerUpdating() const { return isTimerUpdating_; }

    float timeLeft() const { return progressSlider->value(); }
    float getMaxTime() const { return progressSlider->maxValue(); }
    /// From 0 to 1.
    float getTimeLeftAsPercentage() const { return progressSlider->fraction(); }
    /// Ignores anything but a positive time.
    void setMaxTime(float maxTime);
    void setProgressValue(float seconds);
    /// A gain raises the maximum too; a loss leaves it.
    void incrementTime(float seconds);
    /// Such as "00:15".
    static std::string getTimeAsText(int seconds);

    // --- The badge of the time booster ---

    float boostTime() const { return boostTime_; }
    void setBoostTime(float seconds);
    void showHideTimeAddBoostIndicator(float boostTime, bool showHelpTextIfPossible);
    void hideTimeAddBoostHelpTextIndicators();
    static std::string getTimeAddBoostText(int seconds);

    // --- The warnings ---

    void enableGridBlockShake() { stopNumberShake_ = false; }
    // Kept by design: nothing in the game calls it.
    void disableGridBlockShake() { killAllShakeSequences(); }
    /// Puts the blocks straight, and forbids a new shake.
    void killAllShakeSequences();
    void stopClockTick();
    void triggerCharacterStartAnimation();

private:
    void onUpdate() override;
    bool isTimeLeftEnoughToStartGridBlockShakeAndClockTickTockAudio() const;
    void startShakeSequenceIfNeeded();
    void doNumberShake();
    void cueCharacter();
    void makeClockTickIfNecessary();

    /// One pass over all the blocks.
    Sequence shake_;
    float boostTime_ = 0;
    bool isTimerUpdating_ = false;
    bool stopNumberShake_ = false;
    bool isNearWorryAnimationTriggered_ = false;
    bool isNearEndAnimationTriggered_ = false;
};

} // namespace bristlow

/*
 * Counts a slider down and raises the warnings as the share of time left shrinks. The slider is
 * the only store of the time left and the time allowed, so each change is written to it and read
 * back from it. Every update of a running timer first takes off the frame's time, then lets the
 * shaking, the character's cues and the ticking judge the new value. Starting and ending also
 * reset the warnings, while pausing and resuming only flip the running flag.
 */
#include "session/timer/game_timer.h"

#include "character/face/bristlow_character_overall_animation_controller.h"
#include "economy/indicators/multiplier_factor_boost_gui_indicator.h"
#include "engine/tween/node_tweens.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/text/text_util.h"
#include "grid/view/grid_info.h"

#include <fmt/core.h>

#include <algorithm>

namespace bristlow {
namespace {

// Fractions of the time allowed.
constexpr float minPercentageToStartNumberShaking = 0.4f;
// 0.4 / 2 = 0.2. With 60 seconds allowed, the character worries at 24 seconds and gets his last
// cue at 12.
constexpr float NEAR_END_FRACTION = minPercentageToStartNumberShaking / 2;
constexpr float LOUDEST_FRACTION = 0.1f;

/// A long clock keeps quiet until then.
constexpr float MOST_WARNING_SECONDS = 20;
constexpr float LOUDEST_TICK = 0.3f;
constexpr float LEAST_SHAKE_DEGREES = 1;
constexpr float MOST_SHAKE_DEGREES = 4;
constexpr float SWING_SECONDS = 0.03f;

/// From 0 when the warnings begin, to 1 at `peak` and below.
float urgency(float fractionLeft, float peak)
{
    // With 0.25 left and a peak of 0.1 this gives 0.15 / 0.3 = 0.5. `peak` must stay below 0.4, or
    // the divisor is zero or negative.
    return std::clamp((minPercentageToStartNumberShaking - fractionLeft) / (minPercentageToStartNumberShaking - peak),
                      0.f, 1.f);
}

} // namespace

// Leaves the time as it is, so the maximum and the value are set separately. The shake has to be
// allowed again because `endTimer` forbids it.
void GameTimer::startTimer()
{
    isTimerUpdating_ = true;
    enableGridBlockShake();
    triggerCharacterStartAnimation();
    stopClockTick();
}

void GameTimer::endTimer()
{
    isTimerUpdating_ = false;
    killAllShakeSequences();
    triggerCharacterStartAnimation();
    stopClockTick();
}

void GameTimer::setMaxTime(float maxTime)
{
    if (maxTime > 0)
        progressSlider->setRange(0, maxTime);
}

void GameTimer::setProgressValue(float seconds)
{
    progressSlider->show(std::max(seconds, 0.f));
    // Rounded up, so 0.2 seconds still reads "00:01" and "00:00" appears only when nothing is
    // left.
    timerText->setText(getTimeAsText(static_cast<int>(std::ceil(timeLeft()))));
}

void GameTimer::incrementTime(float seconds)
{
    // The maximum grows first, to make room for the new value. A gain of 10 turns 20 of 60 into 30
    // of 70; a loss of 10 gives 10 of 60, and a larger loss than the time left ends at 0.
    if (seconds >= 0)
        setMaxTime(getMaxTime() + seconds);
    setProgressValue(timeLeft() + seconds);
}

// Minutes are not folded into hours: 75 gives "01:15" and 3600 gives "60:00".
std::string GameTimer::getTimeAsText(int seconds)
{
    return TextUtil::getNumericTextWithCorrectFontTag(seconds / 60, 2) + ":" +
           TextUtil::getNumericTextWithCorrectFontTag(seconds % 60, 2);
}

// Only remembers the boost and updates the badge; the clock itself is not changed.
void GameTimer::setBoostTime(float seconds)
{
    boostTime_ = seconds;
    showHideTimeAddBoostIndicator(seconds, false);
}

void GameTimer::showHideTimeAddBoostIndicator(float boostTime, bool showHelpTextIfPossible)
{
    if (!timeAddBoostGUIIndicator)
        return;
    // The cast drops the fraction, so 7.9 seconds shows as +7.
    if (boostTime > 0)
        timeAddBoostGUIIndicator->showMultiplierFactorGUIIndicator(getTimeAddBoostText(static_cast<int>(boostTime)),
                                                                   showHelpTextIfPossible);
    else
        timeAddBoostGUIIndicator->hideMultiplierFactorGUIIndicator();
}

void GameTimer::hideTimeAddBoostHelpTextIndicators()
{
    if (timeAddBoostGUIIndicator)
        timeAddBoostGUIIndicator->hideHelpText();
}

std::string GameTimer::getTimeAddBoostText(int seconds)
{
    return fmt::format("<line-height=50%>+{}\n<size=65%>{}</size>", seconds,
                       LocalizationManager::getLocalizedTextForCurrentLanguage("sec"));
}

void GameTimer::killAllShakeSequences()
{
    // Set before the sequence is completed: should its callback run, `doNumberShake` then returns
    // at once instead of building another pass.
    stopNumberShake_ = true;
    shake_.complete();
}

void GameTimer::stopClockTick()
{
    if (clockTickAudioSource)
        clockTickAudioSource->stop();
}

void GameTimer::triggerCharacterStartAnimation()
{
    if (bristlowCharacterAnimationController)
        bristlowCharacterAnimationController->runMainGameCharacterAnimationsForTimerStart();
    // The flags are cleared even when there is no character, so both cues are ready for the next
    // countdown.
    isNearWorryAnimationTriggered_ = isNearEndAnimationTriggered_ = false;
}

void GameTimer::onUpdate()
{
    if (!isTimerUpdating_) {
        // `pauseTimer` only clears the flag, so this is where a pause silences the ticking.
        stopClockTick();
        return;
    }
    setProgressValue(timeLeft() - Time::delta());
    if (!currentGridInfo)
        return;
    startShakeSequenceIfNeeded();
    cueCharacter();
    makeClockTickIfNecessary();
}

bool GameTimer::isTimeLeftEnoughToStartGridBlockShakeAndClockTickTockAudio() const
{
    // Both limits must be met. With 30 seconds allowed the warnings start at 12, the 40% mark;
    // with 100 allowed they wait for 20 seconds, not 40.
    return timeLeft() <= MOST_WARNING_SECONDS && getTimeLeftAsPercentage() <= minPercentageToStartNumberShaking;
}

void GameTimer::startShakeSequenceIfNeeded()
{
    // Starts the first pass only. While a pass exists, its callback takes care of the next.
    if (!shake_)
        doNumberShake();
}

void GameTimer::doNumberShake()
{
    // Tested again before each pass, so when added time lifts the clock over the limit, the
    // shaking ends with the current pass.
    if (stopNumberShake_ || !isTimeLeftEnoughToStartGridBlockShakeAndClockTickTockAudio())
        return;
    // Grows until the time is up: at 0.2 left the urgency is 0.5 and the angle 2.5 degrees.
    const float angle = mix(LEAST_SHAKE_DEGREES, MOST_SHAKE_DEGREES, urgency(getTimeLeftAsPercentage(), 0));
    const std::vector<GridBlock*> blocks = currentGridInfo->blocks();
    if (blocks.empty())
        return;
    shake_ = makeSequence(*this).onComplete([this] { doNumberShake(); });
    for (const GridBlock* block : blocks) {
        // One pass lasts 0.12 seconds: to one side by 0.03, across to the other by 0.09, and
        // straight again by 0.12. The middle swing covers twice the angle in twice the time, which
        // keeps the speed even. Ending at 0 lets passes follow each other without a jump.
        shake_.insert(0, tweenRotation(block->node(), -angle, SWING_SECONDS).ease(Ease::Linear))
            .insert(SWING_SECONDS, tweenRotation(block->node(), angle, 2 * SWING_SECONDS).ease(Ease::Linear))
            .insert(3 * SWING_SECONDS, tweenRotation(block->node(), 0, SWING_SECONDS).ease(Ease::Linear));
    }
}

void GameTimer::cueCharacter()
{
    if (!bristlowCharacterAnimationController)
        return;
    const float fractionLeft = getTimeLeftAsPercentage();
    // Each flag lets its cue run once until `triggerCharacterStartAnimation` clears it, even if
    // added time lifts the fraction over the mark and it falls again.
    if (!isNearEndAnimationTriggered_ && fractionLeft <= NEAR_END_FRACTION) {
        isNearEndAnimationTriggered_ = true;
        bristlowCharacterAnimationController->runMainGameCharacterAnimationsForTimerNearingEnd();
    } else if (!isNearWorryAnimationTriggered_ && fractionLeft <= minPercentageToStartNumberShaking) {
        isNearWorryAnimationTriggered_ = true;
        bristlowCharacterAnimationController->runMainGameCharacterAnimationsForTimerNearingWorry();
    }
}

void GameTimer::makeClockTickIfNecessary()
{
    if (!clockTickAudioSource || !isTimeLeftEnoughToStartGridBlockShakeAndClockTickTockAudio()) {
        stopClockTick();
        return;
    }
    // Loudest from 10% down. At 0.25 left the volume is 0.3 * 0.5 = 0.15. A long clock starts
    // louder: 20 of 100 seconds already gives 0.2.
    const float volume = LOUDEST_TICK * urgency(getTimeLeftAsPercentage(), LOUDEST_FRACTION);
    // A sound that is already playing only has its volume changed, since starting it again on each
    // update would keep cutting it off.
    if (clockTickAudioSource->isPlaying())
        clockTickAudioSource->setVolume(volume);
    else
        AudioManager::playClockTickingSound(clockTickAudioSource, volume);
}

} // namespace bristlow

// Keeps Mr. Bristlow alive: one loop draws expression after expression from his mood, another shakes his hat.
#pragma once

#include "character/face/face_animations.h"
#include "character/face/moods.h"
#include "character/rig/hat_animation_controller.h"
#include "engine/core/time.h"

namespace bristlow {

class BristlowCharacterOverallAnimationController : public Component {
public:
    /// The new mood starts at once, cutting off the expression in progress.
    void runCharacterAnimationWithProperties(Mood mood);
    void runStartScreenCharacterAnimations() { runCharacterAnimationWithProperties(moods::startScreen()); }
    void runMainGameCharacterAnimationsForTimerStart() { runCharacterAnimationWithProperties(moods::timerStart()); }
    void runMainGameCharacterAnimationsForTimerNearingWorry()
    {
        runCharacterAnimationWithProperties(moods::timerNearingWorry());
    }
    void runMainGameCharacterAnimationsForTimerNearingEnd()
    {
        runCharacterAnimationWithProperties(moods::timerNearingEnd());
    }
    void runGameOverScreenCharacterAnimations() { runCharacterAnimationWithProperties(moods::gameOver()); }
    void runCharacterAnimationsForContinueGameOptionsScreen()
    {
        runCharacterAnimationWithProperties(moods::continueGameOptions());
    }
    // Kept by design: nothing in the game calls it.
    void runCharacterAnimationsForIAPNotificationReminderScreens()
    {
        runCharacterAnimationWithProperties(moods::purchaseReminder());
    }
    /// A sad face first, then the game-over mood.
    void startGameOverCharacterAnimation();

    /// Starts both loops, as soon as the face and the hat are ready.
    void runAnimations();
    /// The face stays as it is; the hat is put straight.
    void stopAnimations();
    void pauseAnimations();
    /// Starts afresh, if the loops were running when they were paused.
    void attemptToResume();

    bool isInitialized() const;
    bool isRunningAnimations() const { return isRunningAnimations_; }
    const Mood& mood() const { return mood_; }

    Handle<FaceAnimations> faceAnimationsController;
    Handle<HatAnimationController> hatAnimationController;

private:
    void onEnable() override { attemptToResume(); }
    void onUpdate() override;
    void onDisable() override { pauseAnimations(); }
    void onDestroy() override { stopAnimations(); }

    void runFaceAnimations(float initialPauseDelay);
    void runHatAnimation();
    void startHatShake();

    Mood mood_;
    Sequence faceAnimationsSequence_;
    Sequence hatAnimationsSequence_;
    Routine nextHatShake_;
    bool isRunningAnimations_ = false;
    bool needsToStartAnimationRun_ = false;
    bool prevIsRunningAnimations_ = false;
};

} // namespace bristlow

/*
 * Drives two separate loops, one for the face and one for the hat, each renewed by the completion
 * action of its own sequence. Both draw their timings from the same mood, so a change of mood
 * stops them and starts them again. If the face or the hat is not ready, a flag makes the update
 * try until they are. Disabling the component notes whether the loops were running, and enabling
 * it uses that note.
 */
#include "character/face/bristlow_character_overall_animation_controller.h"

#include <utility>

namespace bristlow {

void BristlowCharacterOverallAnimationController::runCharacterAnimationWithProperties(Mood mood)
{
    mood_ = std::move(mood);
    runAnimations();
}

void BristlowCharacterOverallAnimationController::startGameOverCharacterAnimation()
{
    constexpr float FACE_FALLS_SECONDS = 0.5f;
    // Keeps the running face loop from working against the sad face.
    stopAnimations();
    whenDone(*this, faceAnimationsController->resetToDefault(FACE_FALLS_SECONDS, MouthExpressionType::NORMAL_SAD),
             [this] { runGameOverScreenCharacterAnimations(); });
}

void BristlowCharacterOverallAnimationController::runAnimations()
{
    // Clears the old loops first, so that repeated calls never leave two of a kind running.
    stopAnimations();
    needsToStartAnimationRun_ = !isInitialized();
    if (needsToStartAnimationRun_)
        return;
    isRunningAnimations_ = true;
    runFaceAnimations(0);
    runHatAnimation();
}

void BristlowCharacterOverallAnimationController::stopAnimations()
{
    isRunningAnimations_ = false;
    faceAnimationsSequence_.kill();
    // Stopping also happens on destruction and before the first start, so either part may be
    // missing.
    if (faceAnimationsController)
        faceAnimationsController->killAllSequences(false);

    // Between two shakes the hat loop exists only as this routine; killing the sequence alone
    // would let it carry on.
    nextHatShake_.cancel();
    hatAnimationsSequence_.kill();
    if (hatAnimationController && hatAnimationController->isInitialized())
        hatAnimationController->resetHat();
}

void BristlowCharacterOverallAnimationController::pauseAnimations()
{
    if (!isRunningAnimations_)
        return;
    // Noted before the stop, which clears the running flag. A second pause returns above and
    // leaves the note intact.
    prevIsRunningAnimations_ = true;
    stopAnimations();
}

void BristlowCharacterOverallAnimationController::attemptToResume()
{
    // Reading the note also clears it, so one pause leads to one restart at most.
    if (std::exchange(prevIsRunningAnimations_, false))
        runAnimations();
}

bool BristlowCharacterOverallAnimationController::isInitialized() const
{
    return faceAnimationsController && faceAnimationsController->isInitialized() && hatAnimationController &&
           hatAnimationController->isInitialized();
}

void BristlowCharacterOverallAnimationController::onUpdate()
{
    if (needsToStartAnimationRun_)
        runAnimations();
}

void BristlowCharacterOverallAnimationController::runFaceAnimations(float initialPauseDelay)
{
    // A mood without expressions ends the face loop here, while the hat goes on.
    if (!mood_.hasExpressions())
        return;
    FaceAnimations& face = *faceAnimationsController;
    const Expression expression = mood_.drawExpression();
    // Two draws from one range: the first holds the expression, the second is the pause before the
    // next one. The first round has no pause.
    const float hold = mood_.waitDurationBetweenAnimations.draw();
    const float nextPause = mood_.waitDurationBetweenAnimations.draw();
    faceAnimationsSequence_ = makeSequence(*this)
                                  .appendInterval(initialPauseDelay)
                                  .append(face.animateWithProperties(expression))
                                  .appendInterval(hold)
                                  .append(face.resetToDefault(mood_.resetToDefaultDuration))
                                  .onComplete([this, nextPause] { runFaceAnimations(nextPause); });
}

void BristlowCharacterOverallAnimationController::runHatAnimation()
{
    hatAnimationController->resetHat();
    nextHatShake_ = nextFrame(*this, [this] { startHatShake(); });
}

void BristlowCharacterOverallAnimationController::startHatShake()
{
    const float wait = mood_.durationOfWaitBetweenHatShakes.draw();
    const float duration = mood_.hatShakeDuration.draw();
    hatAnimationsSequence_ =
        makeSequence(*this).appendInterval(wait).append(hatAnimationController->shakeHat(duration)).onComplete([this] {
            runHatAnimation();
        });
}

} // namespace bristlow

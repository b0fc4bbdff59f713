/*
 * Builds the tween sequences that move the eye box, shift each eye within it and scale the eyes
 * for expressions and blinks. Moves are worked out from the rest pose, so recordRestPose() has to
 * run before them. The scaling methods share one remembered scale per eye, which lets a new blink
 * recover from one that was cut short. The methods for both eyes are put together from those for a
 * single eye.
 */
#include "character/rig/eye_controllers.h"

#include "engine/tween/node_tweens.h"

#include <algorithm>

namespace bristlow {

namespace {
// The ranges overlap between 0.4 and 0.6, so either eye may cross the middle of the box a little.
constexpr Anchors LEFT_EYE_RANGE{0, 0, 0.6f, 1};
constexpr Anchors RIGHT_EYE_RANGE{0.4f, 0, 1, 1};
constexpr Vec2 EYE_AT_REST{1, 1};
} // namespace

Sequence EyeboxMovementController::moveEyeboxContainer(Vec2 normalizedCenterPosition, float duration)
{
    // Centred from the rest pose rather than the present one, so repeated moves do not add up.
    return together({tweenAnchors(*eyeboxContainer, centeredOn(rest_, normalizedCenterPosition), duration)});
}

Sequence EyeboxMovementController::resetToDefault(float duration)
{
    return together({tweenAnchors(*eyeboxContainer, rest_, duration)});
}

Sequence IndividualEyeMovementController::moveLeftEyeContainer(Vec2 bottomLeftCorner, float duration)
{
    return moveContainer(*leftEyeContainer, bottomLeftCorner, LEFT_EYE_RANGE, duration);
}

Sequence IndividualEyeMovementController::moveRightEyeContainer(Vec2 bottomLeftCorner, float duration)
{
    return moveContainer(*rightEyeContainer, bottomLeftCorner, RIGHT_EYE_RANGE, duration);
}

Sequence IndividualEyeMovementController::moveBothEyeContainers(Vec2 bottomLeftCorner, float duration)
{
    return together(
        {moveLeftEyeContainer(bottomLeftCorner, duration), moveRightEyeContainer(bottomLeftCorner, duration)});
}

Sequence IndividualEyeMovementController::moveLeftEyeContainerRelative(Vec2 movement, float duration)
{
    // The same movement given twice leads to the same place, because it is added to the resting
    // corner and not to where the eye is now. The range still limits the result.
    return moveLeftEyeContainer(leftRest_.min + movement, duration);
}

Sequence IndividualEyeMovementController::moveRightEyeContainerRelative(Vec2 movement, float duration)
{
    return moveRightEyeContainer(rightRest_.min + movement, duration);
}

Sequence IndividualEyeMovementController::moveBothEyeContainersRelative(Vec2 movement, float duration)
{
    return together(
        {moveLeftEyeContainerRelative(movement, duration), moveRightEyeContainerRelative(movement, duration)});
}

Sequence IndividualEyeMovementController::resetToDefaultLeftEyeContainer(float duration)
{
    return together({tweenAnchors(*leftEyeContainer, leftRest_, duration)});
}

Sequence IndividualEyeMovementController::resetToDefaultRightEyeContainer(float duration)
{
    return together({tweenAnchors(*rightEyeContainer, rightRest_, duration)});
}

Sequence IndividualEyeMovementController::resetToDefaultBothEyeContainers(float duration)
{
    return together({resetToDefaultLeftEyeContainer(duration), resetToDefaultRightEyeContainer(duration)});
}

void IndividualEyeMovementController::recordRestPose()
{
    leftRest_ = leftEyeContainer->anchors();
    rightRest_ = rightEyeContainer->anchors();
}

Sequence IndividualEyeMovementController::moveContainer(Node& container, Vec2 bottomLeftCorner, const Anchors& range,
                                                        float duration)
{
    // The left eye's resting size serves both eyes, so the two containers must be equally large at
    // rest.
    const Vec2 size = leftRest_.max - leftRest_.min;
    // The corner is held back so that the whole container fits: a left eye 0.4 wide sent to x 0.5
    // stops at 0.6 - 0.4 = 0.2. The upper limit is applied last, so it wins if the container is
    // larger than its range.
    const Vec2 corner{std::min(std::max(bottomLeftCorner.x, range.min.x), range.max.x - size.x),
                      std::min(std::max(bottomLeftCorner.y, range.min.y), range.max.y - size.y)};
    return together({tweenAnchors(container, {corner, corner + size}, duration)});
}

Sequence IndividualEyeAnimationController::blinkBothEyes(int loops, const Blink& blink)
{
    // Each eye blinks once and the pair is looped as a whole, which starts both eyes together on
    // every round.
    return together({blinkRightEye(1, blink), blinkLeftEye(1, blink)}).loops(loops);
}

Sequence IndividualEyeAnimationController::scaleLeftEye(Vec2 scale, float duration, float startDelay, int loops)
{
    return scaleEye(*leftEye, scale, duration, startDelay, loops);
}

Sequence IndividualEyeAnimationController::scaleRightEye(Vec2 scale, float duration, float startDelay, int loops)
{
    return scaleEye(*rightEye, scale, duration, startDelay, loops);
}

Sequence IndividualEyeAnimationController::scaleBothEyes(Vec2 scale, float duration, float startDelay, int loops)
{
    // The delay sits inside the looped pair, so it is repeated with every loop.
    return together({scaleLeftEye(scale, duration, startDelay), scaleRightEye(scale, duration, startDelay)})
        .loops(loops);
}

Sequence IndividualEyeAnimationController::resetToDefaultLeftEye(float duration, float startDelay)
{
    // Going through scaleLeftEye() also clears the scale remembered from a blink that was cut
    // short.
    return scaleLeftEye(EYE_AT_REST, duration, startDelay);
}

Sequence IndividualEyeAnimationController::resetToDefaultRightEye(float duration, float startDelay)
{
    return scaleRightEye(EYE_AT_REST, duration, startDelay);
}

Sequence IndividualEyeAnimationController::resetToDefaultBothEyes(float duration, float startDelay)
{
    return together({resetToDefaultLeftEye(duration, startDelay), resetToDefaultRightEye(duration, startDelay)});
}

Sequence IndividualEyeAnimationController::scaleEye(Node& eye, Vec2 scale, float duration, float startDelay, int loops)
{
    // Once an expression sizes the eye, a blink cut short before is no longer what it opens to.
    std::optional<Vec2>& caught = caughtInBlink(eye);
    // The remembered scale is cleared when the tween starts, not when the sequence is built or
    // during the delay. The callback holds a reference to a member, so this controller has to
    // outlive the sequence.
    return makeSequence(*this)
        .appendInterval(startDelay)
        .append(tweenScale(eye, scale, duration).onStart([&caught] { caught.reset(); }))
        .loops(loops);
}

Sequence IndividualEyeAnimationController::blinkEye(Node& eye, int loops, const Blink& blink)
{
    // A narrowed eye keeps its narrowing; only an eye that a cut-short blink left part shut opens fully again.
    std::optional<Vec2>& caught = caughtInBlink(eye);
    // Read when the sequence is built, and used for all its loops. If an eye narrowed to 0.5 is
    // cut off at 0.3 during a blink, the remembered 0.5 is used, so the next blink does not leave
    // it at 0.3.
    const Vec2 openScale = caught.value_or(eye.scale());
    // The scale is remembered only after the wait, since until then the eye has not moved, and it
    // is forgotten once the eye is open again. With the default values one loop lasts 1.5 + 0.2 +
    // 0 + 0.2 = 1.9.
    return makeSequence(*this)
        .appendInterval(blink.blinkInterval)
        .appendCallback([&caught, openScale] { caught = openScale; })
        .append(tweenScale(eye, blink.closedScale, blink.blinkDuration))
        .appendInterval(blink.blinkPauseDelay)
        .append(tweenScale(eye, openScale, blink.blinkDuration))
        .appendCallback([&caught] { caught.reset(); })
        .loops(loops);
}

} // namespace bristlow

/*
 * Plays one random shake of the hat at a time, and returns the hat to its recorded rest pose
 * before the next begins.
 */
#include "character/rig/hat_animation_controller.h"

#include "engine/core/random.h"
#include "engine/tween/node_tweens.h"

namespace bristlow {

namespace {
constexpr float WOBBLE_DEGREES = 40;
constexpr Shake WOBBLE{.vibrato = 6, .randomness = 25};
constexpr Vec2 HOP_REACH{0, 20};
constexpr Shake HOP{.vibrato = 4, .randomness = 10};
} // namespace

Tween HatAnimationController::shakeHat(float duration)
{
    killCurrentRunningTween();
    // A draw of 50 or more wobbles, a lower one hops.
    const bool wobbles = Random::range(0, 101) > 49;
    currentRunningTween_ =
        wobbles ? shakeRotation(*hat, duration, WOBBLE_DEGREES, WOBBLE) : shakePosition(*hat, duration, HOP_REACH, HOP);
    return *currentRunningTween_;
}

// Does not stop a shake that is still running; killCurrentRunningTween() does both.
void HatAnimationController::resetHat()
{
    hat->setAnchors(rest_).setOffsets({}, {}).setPosition({}).setScale(1).setRotation(0);
}

void HatAnimationController::killCurrentRunningTween()
{
    // Only this method empties the optional, so a shake that has run its course still counts here.
    if (!currentRunningTween_)
        return;
    currentRunningTween_->kill();
    currentRunningTween_.reset();
    resetHat();
}

} // namespace bristlow

/*
 * Loops a sequence of anchor tweens on the rocket while the flag allows it and the component runs.
 * Every start first stops the old sequence and puts the rocket back, so repeated calls don't stack
 * up.
 */
#include "economy/displays/boost_icon_launching_animation.h"

#include "engine/tween/node_tweens.h"

namespace bristlow {
namespace {

// One cycle is up, down past the middle and back: 0.3125 + 0.625 + 0.3125 = 1.25 seconds.
constexpr float QUARTER_CYCLE_SECONDS = 1.25f / 4;
constexpr Vec2 LIFT{0, 0.03};

} // namespace

void BoostIconLaunchingAnimation::setIsAnimationRunAllowed(bool allowed)
{
    isAnimationRunAllowed_ = allowed;
    runAnimation();
}

// killAnimation must come before the anchors are read. Read in mid-bob, a rocket 0.02 too high
// would make that height its new rest, and it would drift with every restart.
void BoostIconLaunchingAnimation::runAnimation()
{
    killAnimation();
    if (!isAnimationRunAllowed_ || !isRunning())
        return;
    Node& rocket = *rocketBoostImageRectTransform;
    const Anchors rest = rocket.anchors();
    originalAnchorMinMax_ = rest;
    currentRunningSequence_ = makeSequence(*this)
                                  .append(tweenAnchors(rocket, rest.shifted(LIFT), QUARTER_CYCLE_SECONDS))
                                  .append(tweenAnchors(rocket, rest.shifted(-LIFT), 2 * QUARTER_CYCLE_SECONDS))
                                  .append(tweenAnchors(rocket, rest, QUARTER_CYCLE_SECONDS))
                                  .loops(FOREVER);
}

// Stops the tweens before restoring the anchors, so they can't move the rocket again. Before the
// first run there is nothing to restore.
void BoostIconLaunchingAnimation::killAnimation()
{
    currentRunningSequence_.kill();
    if (originalAnchorMinMax_ && rocketBoostImageRectTransform)
        rocketBoostImageRectTransform->setAnchors(*originalAnchorMinMax_);
}

} // namespace bristlow

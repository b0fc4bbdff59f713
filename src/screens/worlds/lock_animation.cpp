/*
 * Takes the shown pose from the layout, derives a hidden one from it and tweens the three parts
 * between them. Showing snaps to the hidden pose first, while hiding starts from the present one.
 * Both go through moveTo, which keeps one running sequence in move_.
 */
#include "screens/worlds/lock_animation.h"

#include "engine/tween/node_tweens.h"

namespace bristlow {

void LockAnimation::onCreate()
{
    const Anchors text = lockIconTextRT->anchors();
    const Anchors button = unlockButtonContainerRT->anchors();
    shown_ = {1, text, button};
    // One part ends with its upper bound at 0, the other with its lower bound at 1, so both lie
    // just outside the parent on opposite sides. A button spanning 0.2 to 0.4 shifts by 0.8 to 1
    // to 1.2.
    hidden_ = {0, text.shifted({0, -text.max.y}), button.shifted({0, 1 - button.min.y})};
    hideAtOnce();
}

Sequence LockAnimation::runLockShowAnimation(float duration)
{
    hideAtOnce();
    return moveTo(shown_, duration);
}

Sequence LockAnimation::runLockHideAnimation(float duration)
{
    return moveTo(hidden_, duration);
}

void LockAnimation::hideAtOnce() const
{
    fadeBackgroundRT->setScale({hidden_.shutterWidth, 1});
    lockIconTextRT->setAnchors(hidden_.lockIconText);
    unlockButtonContainerRT->setAnchors(hidden_.unlockButton);
}

Sequence LockAnimation::moveTo(const Pose& pose, float duration)
{
    // The player may browse on while the lock is still coming in.
    move_.kill();
    const float half = duration / 2;
    // The shutter has the first half to itself and the two parts share the second: 0.5 seconds
    // split into 0.25 and 0.25.
    return move_ = makeSequence(*this)
                       .append(tweenScaleX(*fadeBackgroundRT, pose.shutterWidth, half))
                       .append(tweenAnchors(*lockIconTextRT, pose.lockIconText, half))
                       .join(tweenAnchors(*unlockButtonContainerRT, pose.unlockButton, half));
}

} // namespace bristlow
